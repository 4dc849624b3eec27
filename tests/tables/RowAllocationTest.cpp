// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of a listing go straight into its block's buffer: once a block
// has grown to its size, formatting another block of rows allocates nothing,
// in any format. Every allocation of this test program is counted.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "ephemeris/orientation/RotationModels.h"
#include "ephemeris/positions/ShortSeries.h"
#include "tables/Columns.h"
#include "tables/TableWriter.h"
#include "timekeeping/zones/Zone.h"

namespace {

// Counts for the whole process, gtest's own allocations included, so only the difference between
// two readings means anything.
std::atomic<long> allocations{0};

void* counted(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like exhausted memory here; asking for one byte
    // keeps null for real failure.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

}  // namespace

// These replace the global operators for the whole program. Since the memory comes from malloc,
// each matching delete, sized or not, must hand it to free.
void* operator new(std::size_t size) { return counted(size); }
void* operator new[](std::size_t size) { return counted(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

namespace jupiter::tables {
namespace {

constexpr int rowsPerBlock = 500;
constexpr std::int64_t minute = 60'000;

// Rows of a table from 2026-12-24 at one-minute steps, computed beforehand.
std::vector<EphemerisRow> rows(const TimeWriting& times) {
    static const ephemeris::positions::ShortSeries series;
    const Ephemeris ephemeris{series, ephemeris::orientation::meanEquatorOfDateRotation(), std::nullopt};
    std::vector<EphemerisRow> computed;
    for (int i = 0; i < rowsPerBlock; ++i) {
        computed.push_back(computeEphemerisRow(UtcInstant{1'798'070'400'000 + i * minute}, ephemeris));
        // The row keeps a pointer, not a copy, so the caller's TimeWriting must outlive the
        // returned rows.
        computed.back().times = &times;
    }
    return computed;
}

// Only the writeRow calls lie between the two readings: clearing the block and starting it are not
// counted, and the rows were computed earlier.
long allocationsForABlock(RowWriter<EphemerisRow>& writer, Block& block, const std::vector<EphemerisRow>& computed) {
    block.clear();
    writer.startBlock();
    const long before = allocations.load();
    for (const EphemerisRow& row : computed) writer.writeRow(block, row);
    return allocations.load() - before;
}

TEST(RowWriter, FormatsABlockWithoutAllocatingOnceItsBufferHasGrown) {
    TimeWriting utc, berlin;
    berlin.zone = timekeeping::zones::findZone("Europe/Berlin", std::nullopt);
    for (const TimeWriting* times : {&utc, &berlin}) {
        const std::vector<EphemerisRow> computed = rows(*times);
        for (OutputFormat format : {OutputFormat::text, OutputFormat::csv, OutputFormat::json}) {
            const auto every = ephemerisColumns();
            RowWriter<EphemerisRow> writer(format, {every.begin(), every.end()});
            Block block;
            // A new block must allocate, which also shows that the counter works; otherwise the
            // zero expected next would prove nothing. The second call reuses the same writer and
            // block.
            EXPECT_GT(allocationsForABlock(writer, block, computed), 0);  // the buffer grows
            EXPECT_EQ(allocationsForABlock(writer, block, computed), 0)
                << "format " << static_cast<int>(format) << (times->zone ? " in Europe/Berlin" : " in UTC");
            // 500 and not 1000 after two passes: clear() has dropped the first pass's row ends.
            EXPECT_EQ(block.rowEnds.size(), static_cast<std::size_t>(rowsPerBlock));
        }
    }
}

}  // namespace
}  // namespace jupiter::tables
