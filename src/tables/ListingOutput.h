// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The output of one listing as the main thread writes it: the lines above a
// text table, the header, the blocks of rows in order, and the end. Between
// rows it looks whether a signal asked the program to end, so that the
// listing then ends after a whole row, and whatever it has gathered is
// written before it returns.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tables/Block.h"
#include "tables/Formats.h"
#include "tables/OutputSink.h"
#include "tables/TablesProgram.h"

namespace jupiter::tables {

class ListingOutput {
public:
    // `heading`: lines above a text table, or none.
    ListingOutput(OutputSink& sink, OutputFormat format, std::vector<Heading> headings, std::string_view heading);

    void writeHeader();

    // Writes the block's rows, looking after each at `pendingSignal`: returns
    // the signal that came, after the row during which it came, or 0. Then
    // throws what stopped the block, if anything did.
    int writeBlock(const Block& block, const PendingSignal& pendingSignal);

    void writeEnd();

private:
    OutputSink& sink_;
    OutputFormat formatName_;
    std::unique_ptr<RowFormat> format_;
    std::vector<Heading> headings_;
    std::string heading_;
    // Small blocks are gathered up to this many bytes and written together,
    // with the header and the end: a short listing is one write.
    static constexpr std::size_t gatheredBytes = 1 << 16;

    void flush();

    std::string pending_;  // whole rows, or what goes before and after them
    bool anyRow_ = false;
};

}  // namespace jupiter::tables
