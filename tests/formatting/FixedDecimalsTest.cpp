// SPDX-License-Identifier: GPL-3.0-or-later
// Fixed decimals rounded from the exact binary value, halves away from zero,
// against the exact expansion that glibc's printf writes.
#include "formatting/FixedDecimals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace jupiter::formatting {
namespace {

// printf("%.60f") writes the exact decimal expansion far enough for every
// double used here (a tie at 5 decimals and a double at least 1e-6 apart
// differ before the 30th decimal); the rounding is done on its digits.
std::string byPrintf(double value, int decimals) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.60f", std::fabs(value));
    std::string digits(buffer);
    const std::size_t point = digits.find('.');
    std::string kept = digits.substr(0, point) + digits.substr(point + 1, static_cast<std::size_t>(decimals));
    if (digits[point + 1 + static_cast<std::size_t>(decimals)] >= '5') {
        int k = static_cast<int>(kept.size()) - 1;
        while (k >= 0 && kept[static_cast<std::size_t>(k)] == '9') kept[static_cast<std::size_t>(k--)] = '0';
        if (k >= 0) ++kept[static_cast<std::size_t>(k)];
        else kept.insert(kept.begin(), '1');
    }
    const std::size_t integerLength = kept.size() - static_cast<std::size_t>(decimals);
    std::string out = std::signbit(value) && value != 0 ? "-" : "";
    out += kept.substr(0, integerLength);
    if (decimals > 0) out += "." + kept.substr(integerLength);
    return out;
}

TEST(FixedDecimals, RoundTheExactValueHalvesAwayFromZero) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {12.125, 2, "12.13"},   {-2.25, 1, "-2.3"},     {0.125, 2, "0.13"},  {2.5, 0, "3"},
        {0.005, 2, "0.01"},     {0.015, 2, "0.01"},     // 0.015 is 0.01499999... in binary
        {359.995, 2, "360.00"}, {359.9949999999, 2, "359.99"}, {-0.001, 2, "-0.00"}, {0.0, 2, "0.00"},
        {-0.0, 2, "0.00"},      {1e13, 1, "10000000000000.0"}, {9.9999, 3, "10.000"},
    };
    for (const Case& c : cases) {
        std::string out;
        appendFixed(out, c.value, c.decimals);
        EXPECT_EQ(out, c.text) << c.value;
    }
}

// The fast integer path and the exact expansion over many magnitudes.
TEST(FixedDecimals, AgreeWithTheExactExpansionEverywhere) {
    std::mt19937_64 random(1979);
    std::uniform_real_distribution<double> exponent(-6, 14), mantissa(-1, 1);
    std::vector<double> values;
    for (int i = 0; i < 100000; ++i) values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
    for (int i = 0; i < 2000; ++i) values.push_back((i + 0.5) / 1000);  // ties and near-ties at 3 decimals
    for (double value : values) {
        for (int decimals = 0; decimals <= 5; ++decimals) {
            std::string out;
            appendFixed(out, value, decimals);
            ASSERT_EQ(out, byPrintf(value, decimals)) << value << " to " << decimals;
        }
    }
}

}  // namespace
}  // namespace jupiter::formatting
