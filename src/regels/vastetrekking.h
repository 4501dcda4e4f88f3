// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A random source that gives the same draws on every compiler and in every
// later version: a sheet code names its seed, and the sheet must come back
// from it. The standard library's distributions are free to differ.

#include <cstdint>

class VasteTrekking {
public:
    explicit VasteTrekking(std::uint64_t zaad) : Stand(zaad) {}

    // A draw as Willekeurig gives it: 0 to n - 1; 0 for n = 0; for a
    // negative n (a negative largest value M, n = M + 1) from M to 0, never
    // below -2147483647. Reduced by the remainder, small bias and all: it
    // is frozen, not fair to the last bit.
    std::int32_t operator()(std::int32_t n);

private:
    std::uint64_t Volgende();   // splitmix64
    std::uint64_t Stand;
};
