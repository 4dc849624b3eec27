// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/StandardStreams.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <istream>
#include <thread>

namespace jupiter::console {
namespace {

TEST(DescriptorInput, AFailedWaitEndsTheInputRatherThanABlockingRead) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    DescriptorInput input(ends[0]);
    std::istream stream(&input);
    // One byte read as usual first: the sanitizers' checks of these calls are
    // then done, which themselves need descriptors.
    ASSERT_EQ(write(ends[1], "a", 1), 1);
    ASSERT_EQ(stream.get(), 'a');
    // A byte that comes later, which a read would wait for.
    std::thread late([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        (void)write(ends[1], "x", 1);
    });
    // poll fails (EINVAL) when it is given more descriptors than RLIMIT_NOFILE
    // allows, here none.
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &previous), 0);
    rlimit none = previous;
    none.rlim_cur = 0;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &none), 0);
    const int got = stream.get();
    setrlimit(RLIMIT_NOFILE, &previous);
    late.join();
    EXPECT_EQ(got, std::istream::traits_type::eof());
    close(ends[0]);
    close(ends[1]);
}

}  // namespace
}  // namespace jupiter::console
