// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Following the symbolic links of a file name, as far as they can be
// trusted. A link is followed only when it belongs to the user running the
// program or to the superuser, the rule the kernel applies to links in
// sticky, world-writable folders (fs.protected_symlinks): in a folder that
// others may write, another user's link would otherwise lead the program to
// read and replace a file of that user's choosing with the runner's rights.
#include <string>

namespace jupiter::console {

struct LinkTarget {
    // The name the links lead to, or the name itself when it is no link
    // (it need not exist).
    std::string path;
    // 0, or why the links may not be followed: EACCES for a link of another
    // user's, ENOENT for a link to nothing, ELOOP for too many links, or the
    // error of looking at one of them.
    int error = 0;
};

LinkTarget followTrustedLinks(const std::string& name);

}  // namespace jupiter::console
