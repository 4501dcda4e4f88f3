// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sheet code: everything needed to draw one worksheet again (a format
// version, the settings and a seed) in a short text a teacher can type from
// paper. Nothing is stored: the code is the sheet. No Qt.
//
// The code is the version symbol, the settings and seed as one mixed-radix
// number written in base 31 (most significant first), and a check symbol;
// hyphens group it by four. Ten symbols for settings like the defaults
// (largest values up to 30, no chosen tables), more for large or negative
// largest values and for chosen tables.

#include "sommen.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// One sheet: the settings it is drawn from and its seed.
struct Bladgegevens {
    SomInstellingen Instellingen;
    std::uint32_t Zaad = 0;
};

// 31 symbols, a prime, so the weighted check catches every single changed
// symbol and every swap of two neighbours. No 0/O, 1/I/L; case-insensitive.
inline constexpr std::string_view BladcodeAlfabet = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";

inline constexpr int BladcodeVersie = 1;
inline constexpr std::uint32_t BladcodeZaden = 31u * 31u * 31u * 31u;   // seeds 0 to this - 1
inline constexpr std::int32_t KleinsteMaxTerm = -99999;
inline constexpr std::int32_t GrootsteMaxTerm = 999999;

// The code, grouped by hyphens. Throws std::invalid_argument for what a
// code cannot carry: a largest value outside KleinsteMaxTerm to
// GrootsteMaxTerm, digits after the comma outside 0 to 3, both sign
// options at once, tables not ascending or outside KleinsteTafel to GrootsteTafel (tafels.h), a
// seed of BladcodeZaden or more.
std::string MaakBladcode(const Bladgegevens& blad);

// The sheet a code names; blanks, hyphens and case do not matter. None for
// a text that is no code of a known version: a symbol outside the alphabet,
// a failed check, or symbols beyond what the version reads.
std::optional<Bladgegevens> LeesBladcode(std::string_view code);
