// SPDX-License-Identifier: GPL-3.0-or-later
// Counts the calls a program makes into the maths library, for the floors of
// the benchmarks: loaded with LD_PRELOAD, it stands in front of libm's
// functions, counts each call and passes it on, and at the program's end
// writes the counts to the file that JUPITER_MATHS_CALLS_OUT names as
// "name=count" lines. Calls the compiler turns into instructions (sqrt into
// sqrtsd, fabs, floor with SSE4.1) are not calls and are not counted.
#include <dlfcn.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

enum Function { sinCall, cosCall, sincosCall, tanCall, atanCall, atan2Call, asinCall, acosCall, logCall, log10Call,
                expCall, powCall, sqrtCall, hypotCall, functionCount };
constexpr const char* names[functionCount] = {"sin",  "cos",   "sincos", "tan", "atan", "atan2", "asin",
                                              "acos", "log",   "log10",  "exp", "pow",  "sqrt",  "hypot"};
std::atomic<long> counts[functionCount];

template <class Pointer>
Pointer next(const char* name) {
    return reinterpret_cast<Pointer>(dlsym(RTLD_NEXT, name));
}

struct Report {
    ~Report() {
        const char* path = std::getenv("JUPITER_MATHS_CALLS_OUT");
        if (!path) return;
        if (std::FILE* out = std::fopen(path, "w")) {
            for (int i = 0; i < functionCount; ++i) std::fprintf(out, "%s=%ld\n", names[i], counts[i].load());
            std::fclose(out);
        }
    }
} report;

}  // namespace

#define COUNT_ONE(name, which)                                            \
    extern "C" double name(double x) {                                    \
        static const auto real = next<double (*)(double)>(#name);         \
        counts[which].fetch_add(1, std::memory_order_relaxed);            \
        return real(x);                                                   \
    }
#define COUNT_TWO(name, which)                                            \
    extern "C" double name(double x, double y) {                          \
        static const auto real = next<double (*)(double, double)>(#name); \
        counts[which].fetch_add(1, std::memory_order_relaxed);            \
        return real(x, y);                                                \
    }

COUNT_ONE(sin, sinCall)
COUNT_ONE(cos, cosCall)
COUNT_ONE(tan, tanCall)
COUNT_ONE(atan, atanCall)
COUNT_ONE(asin, asinCall)
COUNT_ONE(acos, acosCall)
COUNT_ONE(log, logCall)
COUNT_ONE(log10, log10Call)
COUNT_ONE(exp, expCall)
COUNT_ONE(sqrt, sqrtCall)
COUNT_TWO(atan2, atan2Call)
COUNT_TWO(pow, powCall)
COUNT_TWO(hypot, hypotCall)

extern "C" void sincos(double x, double* s, double* c) {
    static const auto real = next<void (*)(double, double*, double*)>("sincos");
    counts[sincosCall].fetch_add(1, std::memory_order_relaxed);
    real(x, s, c);
}
