// SPDX-License-Identifier: GPL-3.0-or-later
#include "punten.h"

namespace {

std::int32_t Omslaan(std::int64_t waarde)
{
    // Keeps only the low 32 bits of the 64-bit sum, so 2147483647 + 1 comes back as -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(waarde));
}

} // namespace

void Puntenstand::NieuweReeks()
{
    *this = Puntenstand{};
}

void Puntenstand::Gecontroleerd(std::int32_t goed)
{
    BehaaldNu = Omslaan(std::int64_t{Vastgelegd} + goed);
}

void Puntenstand::VolgendBlad()
{
    Vastgelegd = BehaaldNu;
    Nummer = Omslaan(std::int64_t{Nummer} + 1);
    // Computed from Nummer, so the increment must come first: leaving sheet 1 gives 2 * 10 = 20.
    MaximumNu = Omslaan(std::int64_t{SommenPerBlad} * Nummer);
}

void Puntenstand::NietGeprobeerd(std::int32_t sommen)
{
    MaximumNu = Omslaan(std::int64_t{MaximumNu} - sommen);
}
