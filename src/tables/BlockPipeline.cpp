// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/BlockPipeline.h"

#include <pthread.h>

#include <algorithm>
#include <condition_variable>
#include <csignal>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "tables/Arguments.h"

namespace jupiter::tables {
namespace {

// The blocks in flight for each worker: one being computed, one done and
// waiting for its turn to be written.
constexpr std::int64_t blocksPerWorker = 2;

// The signals that end the program come to the main thread, which looks at
// them between rows.
void blockEndingSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (int signalNumber : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signalNumber);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

void produceInto(BlockProducer& producer, std::int64_t index, Block& block) {
    block.clear();
    try {
        producer.produce(index, block);
    } catch (...) {
        block.failure = std::current_exception();
    }
}

int writeInOrderHere(std::int64_t count, const MakeProducer& makeProducer, ListingOutput& output,
                     const PendingSignal& pendingSignal) {
    const std::unique_ptr<BlockProducer> producer = makeProducer(ThreadKind::main);
    Block block;
    for (std::int64_t index = 0; index < count; ++index) {
        produceInto(*producer, index, block);
        if (const int signal = output.writeBlock(block, pendingSignal)) return signal;
    }
    return 0;
}

// The workers and the blocks in flight: block k lives in slot k mod the
// number of slots, which a thread takes only once block k - slots is written.
// The main thread is one of the threads: while the block it is to write next
// is not done, it computes the next block that is free, if any.
class Workers {
public:
    // `threads` in all, the main thread among them.
    Workers(std::int64_t count, unsigned threads, const MakeProducer& makeProducer)
        : count_(count), slots_(static_cast<std::size_t>(blocksPerWorker * threads)), makeProducer_(makeProducer) {
        try {
            for (unsigned i = 1; i < threads; ++i) threads_.emplace_back([this] { work(); });
        } catch (...) {
            stop();
            throw;
        }
    }
    ~Workers() { stop(); }
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    // Block `index` once it is done, computing others meanwhile; the
    // blocks are asked for in order.
    const Block& waitFor(std::int64_t index) {
        std::unique_lock lock(mutex_);
        Slot& slot = slotOf(index);
        for (;;) {
            if (slot.done) return slot.block;
            if (startFailure_) std::rethrow_exception(startFailure_);
            if (claimable()) {
                const std::int64_t other = next_++;
                lock.unlock();
                if (!mainProducer_) mainProducer_ = makeProducer_(ThreadKind::main);
                Slot& computed = slotOf(other);
                produceInto(*mainProducer_, other, computed.block);
                lock.lock();
                computed.done = true;
                continue;
            }
            toMain_.wait(lock);
        }
    }

    // Block `index` is written: its slot takes a later block.
    void written(std::int64_t index) {
        {
            std::lock_guard lock(mutex_);
            slotOf(index).done = false;
            written_ = index + 1;
        }
        toWorkers_.notify_all();
    }

private:
    struct Slot {
        Block block;
        bool done = false;
    };

    Slot& slotOf(std::int64_t index) { return slots_[static_cast<std::size_t>(index) % slots_.size()]; }

    // Whether a block may be taken: one is left, and its slot is free.
    bool claimable() const {
        return next_ < count_ && next_ < written_ + static_cast<std::int64_t>(slots_.size());
    }

    void work() {
        blockEndingSignals();
        std::unique_ptr<BlockProducer> producer;
        try {
            producer = makeProducer_(ThreadKind::worker);
        } catch (...) {
            std::lock_guard lock(mutex_);
            if (!startFailure_) startFailure_ = std::current_exception();
            toMain_.notify_one();
            return;
        }
        for (;;) {
            std::int64_t index = 0;
            {
                std::unique_lock lock(mutex_);
                toWorkers_.wait(lock, [&] { return stopped_ || next_ >= count_ || claimable(); });
                if (stopped_ || next_ >= count_) return;
                index = next_++;
            }
            Slot& slot = slotOf(index);
            produceInto(*producer, index, slot.block);
            {
                std::lock_guard lock(mutex_);
                slot.done = true;
            }
            toMain_.notify_one();
        }
    }

    void stop() {
        {
            std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        toWorkers_.notify_all();
        for (std::thread& thread : threads_) thread.join();
        threads_.clear();
    }

    const std::int64_t count_;
    std::vector<Slot> slots_;
    const MakeProducer& makeProducer_;
    std::unique_ptr<BlockProducer> mainProducer_;  // made when the main thread first computes a block
    std::mutex mutex_;
    std::condition_variable toMain_, toWorkers_;
    std::int64_t next_ = 0, written_ = 0;  // the next block to take, the blocks written
    bool stopped_ = false;
    std::exception_ptr startFailure_;  // a worker that could not make its producer
    std::vector<std::thread> threads_;
};

}  // namespace

int writeBlocks(std::int64_t count, unsigned threads, const MakeProducer& makeProducer, ListingOutput& output,
                const PendingSignal& pendingSignal) {
    const auto workers = static_cast<unsigned>(std::min<std::int64_t>(threads, count));
    if (workers <= 1) return writeInOrderHere(count, makeProducer, output, pendingSignal);
    Workers pool(count, workers, makeProducer);
    for (std::int64_t index = 0; index < count; ++index) {
        const Block& block = pool.waitFor(index);
        if (const int signal = output.writeBlock(block, pendingSignal)) return signal;
        pool.written(index);
    }
    return 0;
}

int writeListingInBlocks(const TablesRequest& request, std::vector<Heading> headings, OutputSink& out,
                         std::int64_t count, unsigned threads, const MakeProducer& makeProducer,
                         const PendingSignal& pendingSignal) {
    ListingOutput output(out, request.format, std::move(headings), request.observer.heading);
    output.writeHeader();
    if (const int signal = writeBlocks(count, threads, makeProducer, output, pendingSignal)) return signal;
    output.writeEnd();
    return 0;
}

}  // namespace jupiter::tables
