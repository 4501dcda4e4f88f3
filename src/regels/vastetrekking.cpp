// SPDX-License-Identifier: GPL-3.0-or-later
#include "vastetrekking.h"

#include <algorithm>

std::uint64_t VasteTrekking::Volgende()
{
    // Stand is all that carries over between draws, so the same starting value replays the same
    // sequence.
    Stand += 0x9E3779B97F4A7C15u;
    std::uint64_t z = Stand;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

std::int32_t VasteTrekking::operator()(std::int32_t n)
{
    // Returns before Volgende, so this draw leaves Stand unmoved.
    if (n == 0)
        return 0;
    if (n > 0)
        return static_cast<std::int32_t>(Volgende() % static_cast<std::uint64_t>(n));
    // For n = -3 laagste is -4 and aantal 5, giving -4 to 0.
    const std::int64_t laagste = std::max<std::int64_t>(std::int64_t{n} - 1, -2147483647);
    const auto aantal = static_cast<std::uint64_t>(-laagste) + 1;
    return static_cast<std::int32_t>(laagste + static_cast<std::int64_t>(Volgende() % aantal));
}
