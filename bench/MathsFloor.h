// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The floor of a computation: the calls into the maths library that its
// optimised code makes, made alone on arguments like its own. The mix is
// counted, not written here: bench/maths_calls.py runs the computation a
// known number of times under MathsCallCounter.so and gives the floor the
// calls of one run in an environment variable, "sincos=18,sin=3,...".
#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

namespace jupiter::bench {

// The environment variable that gives a run's count of calls, and the one
// that asks a benchmark program to run its computation that many times and
// end, for the counter.
inline constexpr const char* countedRunsVariable = "JUPITER_COUNTED_RUNS";

// "name=count,..." into counts; an empty map where the variable is not set.
inline std::map<std::string, double, std::less<>> mathsCallsOf(const char* variable) {
    std::map<std::string, double, std::less<>> calls;
    const char* text = std::getenv(variable);
    if (!text) return calls;
    std::string_view rest(text);
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        const std::string_view item = rest.substr(0, comma);
        const std::size_t equals = item.find('=');
        double count = 0;
        if (equals != std::string_view::npos)
            std::from_chars(item.data() + equals + 1, item.data() + item.size(), count);
        calls[std::string(item.substr(0, equals))] = count;
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    return calls;
}

// Makes the calls of `variable`'s mix once per iteration (a fraction of a
// call as that share of iterations), on angles within a turn.
inline void mathsFloor(benchmark::State& state, const char* variable) {
    const auto calls = mathsCallsOf(variable);
    if (calls.empty()) {
        state.SkipWithError("no count of the maths calls (run bench/maths_calls.py)");
        return;
    }
    const auto count = [&](std::string_view name) {
        const auto found = calls.find(name);
        return found == calls.end() ? 0.0 : found->second;
    };
    // A fraction of a call per run is made in that share of the iterations.
    struct Kind {
        int whole;
        double fraction;
        double due = 0;
        explicit Kind(double perRun) : whole(static_cast<int>(perRun)), fraction(perRun - whole) {}
        int calls() {
            if (fraction == 0) return whole;
            due += fraction;
            if (due < 1) return whole;
            due -= 1;
            return whole + 1;
        }
    };
    Kind sincosCalls{count("sincos")}, sinCalls{count("sin")}, cosCalls{count("cos")}, tanCalls{count("tan")},
        atanCalls{count("atan")}, atan2Calls{count("atan2")}, asinCalls{count("asin")}, acosCalls{count("acos")},
        logCalls{count("log") + count("log10")}, expCalls{count("exp") + count("pow")},
        hypotCalls{count("hypot")};
    const auto due = [](Kind& kind) { return kind.calls(); };
    double x = 0.3;
    for (auto _ : state) {
        double sum = 0;
        for (int i = due(sincosCalls); i > 0; --i) {
            double s = 0, c = 0;
            ::sincos(x + 0.35 * i, &s, &c);
            sum += s * c;
        }
        for (int i = due(sinCalls); i > 0; --i) sum += std::sin(x + 1.1 * i);
        for (int i = due(cosCalls); i > 0; --i) sum += std::cos(x + 2.3 * i);
        for (int i = due(tanCalls); i > 0; --i) sum += std::tan(x + 0.7 * i);
        for (int i = due(atanCalls); i > 0; --i) sum += std::atan(x * i - 1.5);
        for (int i = due(atan2Calls); i > 0; --i) sum += std::atan2(x - 0.4 * i, 0.9);
        for (int i = due(asinCalls); i > 0; --i) sum += std::asin(x * 0.5 - 0.1 * i);
        for (int i = due(acosCalls); i > 0; --i) sum += std::acos(x * 0.5 + 0.1 * i);
        for (int i = due(logCalls); i > 0; --i) sum += std::log10(x + 5.2 * i);
        for (int i = due(expCalls); i > 0; --i) sum += std::exp(x - 0.2 * i);
        for (int i = due(hypotCalls); i > 0; --i) sum += std::hypot(x, 0.7 * i);
        benchmark::DoNotOptimize(sum);
        x += 1e-9;
    }
}

// Runs `computation` the number of times JUPITER_COUNTED_RUNS asks, for the
// counter, and says whether it did: the benchmark program then ends.
template <class Computation>
bool runCountedRuns(Computation&& computation) {
    const char* text = std::getenv(countedRunsVariable);
    if (!text) return false;
    const long runs = std::strtol(text, nullptr, 10);
    for (long i = 0; i < runs; ++i) computation(i);
    return true;
}

}  // namespace jupiter::bench
