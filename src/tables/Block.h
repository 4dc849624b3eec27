// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A block of a listing: a run of its rows, formatted by the thread that
// computed them, with where each row ends, so that the rows can be written
// whole, and what ended the block early, if anything did.
#include <cstddef>
#include <exception>
#include <string>
#include <vector>

namespace jupiter::tables {

struct Block {
    std::string bytes;                 // whole rows, one after another
    std::vector<std::size_t> rowEnds;  // the end of each row in `bytes`
    std::exception_ptr failure;        // what stopped the block after its rows, if anything

    // Empties the block for the next one, keeping the memory it has.
    void clear() {
        bytes.clear();
        rowEnds.clear();
        failure = nullptr;
    }
};

}  // namespace jupiter::tables
