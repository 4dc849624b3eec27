// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A listing computed on several threads and written in order.
//
// The listing is a sequence of blocks, each a function of its number alone
// (a run of a table's instants, a few days of a search, a few nights). A
// worker thread takes the next block, computes and formats its rows with a
// context of its own and hands it back; the main thread writes the blocks in
// order as they are done, and computes blocks itself while the next one to
// write is not done, so that N threads are the main thread and N - 1
// workers, and none waits for a core that another holds. Why so:
// - plain threads, each building its own sources on itself: the Swiss
//   Ephemeris keeps its state per thread (ephemeris/swisseph/Library.h), and
//   the sources keep the fits of the days they were last asked about, so
//   nothing that computes is shared between threads;
// - at most twice as many blocks in flight as there are workers: memory is
//   bounded by the blocks, however long the listing;
// - only the main thread writes and looks at the signals, between rows, so
//   that an interrupt still ends the listing after a whole row; the ending
//   signals are blocked in the workers, so that they come to the main thread;
// - with one thread the blocks are computed on the main thread with its own
//   context, one after another, and give the same bytes.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "tables/Block.h"
#include "tables/ListingOutput.h"
#include "tables/TablesProgram.h"

namespace jupiter::tables {

// The thread a producer works on.
enum class ThreadKind { main, worker };

// What computes the blocks of one listing on one thread.
class BlockProducer {
public:
    virtual ~BlockProducer() = default;
    // Appends the rows of block `index` (0 first) to `block`, which is empty.
    virtual void produce(std::int64_t index, Block& block) = 0;
};

// Makes a producer; called on the thread that will use it.
using MakeProducer = std::function<std::unique_ptr<BlockProducer>(ThreadKind)>;

// Writes blocks 0 to count - 1 to `output` in order, computed on `threads`
// threads, the main thread among them (alone when 1). Returns the signal that ended the
// listing after a whole row, or 0; a failure in a block is thrown after the
// rows before it are written.
int writeBlocks(std::int64_t count, unsigned threads, const MakeProducer& makeProducer, ListingOutput& output,
                const PendingSignal& pendingSignal);

struct TablesRequest;

// A whole listing of the request in the request's format: the lines above a
// text table, the header of `headings`, blocks 0 to count - 1 as writeBlocks
// writes them, and the end. Returns the signal that ended it after a whole
// row, and then writes no end, or 0.
int writeListingInBlocks(const TablesRequest& request, std::vector<Heading> headings, OutputSink& out,
                         std::int64_t count, unsigned threads, const MakeProducer& makeProducer,
                         const PendingSignal& pendingSignal);

}  // namespace jupiter::tables
