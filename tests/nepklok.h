// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tests' one fake clock: while a test holds it, the timed run reads
// NepKlok::Nu instead of the system clock, and the test moves time by hand.

#include "klok.h"

#include <cstdint>

namespace NepKlok {

// 12 June 2024, 10:00 UTC.
inline constexpr std::int64_t Begin = 1718186400000;
inline constexpr qint64 Minuut = 60 * 1000;   // qint64: it stands in QTest tables
inline std::int64_t Nu = Begin;

inline std::int64_t Lees()
{
    return Nu;
}

// Takes the clock over, standing at the moment given.
inline void Neem(std::int64_t moment = Begin)
{
    Nu = moment;
    ZetKlokBron(Lees);
}

// Gives the system clock back.
inline void Los()
{
    ZetKlokBron(nullptr);
}

} // namespace NepKlok
