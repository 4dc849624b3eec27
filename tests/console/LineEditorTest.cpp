// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/LineEditor.h"

#include <gtest/gtest.h>

#include <string>

#include "console/Limits.h"

namespace jupiter::console {
namespace {

TEST(LineEditor, APasteNeverGrowsTheLinePastTheCapNorCutsACharacter) {
    LineEditor editor;
    editor.type(std::string(maximumAnswerLength - 1, 'a'));
    editor.paste("\xC3\xA9xyz");  // "é" would end one byte past the cap
    EXPECT_EQ(editor.text(), std::string(maximumAnswerLength - 1, 'a'));
    editor.type("b");
    editor.type("c");
    EXPECT_EQ(editor.text(), std::string(maximumAnswerLength - 1, 'a') + "b");
}

}  // namespace
}  // namespace jupiter::console
