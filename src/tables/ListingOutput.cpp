// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/ListingOutput.h"

#include <exception>
#include <utility>

namespace jupiter::tables {

// Gathers a listing's bytes and hands them to the sink in order. writeHeader comes first, then
// writeBlock for the blocks in sequence, then writeEnd. Rows arrive already formatted, so format_
// adds only the header, the joins and the end.
ListingOutput::ListingOutput(OutputSink& sink, OutputFormat format, std::vector<Heading> headings,
                             std::string_view heading)
    : sink_(sink),
      formatName_(format),
      format_(makeFormat(format)),
      headings_(std::move(headings)),
      heading_(heading) {}

void ListingOutput::writeHeader() {
    if (formatName_ == OutputFormat::text) pending_ += heading_;
    format_->header(pending_, headings_);
}

int ListingOutput::writeBlock(const Block& block, const PendingSignal& pendingSignal) {
    int signal = 0;
    std::size_t end = block.bytes.size();
    for (std::size_t row = 0; row < block.rowEnds.size() && signal == 0; ++row) {
        // With rows ending at 40 and 80, a signal seen at the first look keeps 40 bytes.
        if ((signal = pendingSignal())) end = block.rowEnds[row];
    }
    if (block.rowEnds.empty() && !block.failure) signal = pendingSignal();
    if (end > 0) {
        if (anyRow_) format_->joinBlocks(pending_);
        anyRow_ = true;
        const std::string_view rows = std::string_view(block.bytes).substr(0, end);
        if (pending_.size() + rows.size() <= gatheredBytes) {
            pending_ += rows;
        } else {
            // What was gathered precedes these rows, so it must go out first.
            flush();
            sink_.write(rows);
        }
    }
    // Flushed before returning or throwing, so that finished rows are not lost; a signal takes
    // precedence over the block's failure.
    if (signal != 0 || block.failure) flush();
    if (signal != 0) return signal;
    if (block.failure) std::rethrow_exception(block.failure);
    return 0;
}

void ListingOutput::writeEnd() {
    format_->end(pending_, anyRow_);
    flush();
}

void ListingOutput::flush() {
    if (!pending_.empty()) sink_.write(pending_);
    pending_.clear();
}

}  // namespace jupiter::tables
