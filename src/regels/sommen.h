// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing one sum from the settings in force, without any window: the
// sheet, the worksheet and the tests share this one generator.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The settings a sum is drawn from, read from the controls once per sum.
struct SomInstellingen {
    std::int32_t MaxTerm1 = 10;
    std::int32_t MaxTerm2 = 10;
    bool Negatief = false;           // every whole part negated
    bool PositiefNegatief = false;   // each whole part negated with chance one half
    bool GeheleGetallen = true;
    std::int32_t CijfersNaDeKomma = 0;
    bool VermenigvuldigtalGroter = true;   // the larger number is the multiplicand
    // The chosen tables, ascending and without repeats; empty: every table.
    // They count for whole numbers only.
    std::vector<std::int32_t> Tafels;
};

struct SomTeksten {
    std::string Term1;
    std::string Term2;
};

// A draw from 0 to n - 1, as Willekeurig gives it.
using Trekking = std::function<std::int32_t(std::int32_t)>;

// Draws multiplicand then multiplier: whole part, sign, then with decimals
// the 6-in-10 draw, the count and the digits; then orders the two. With
// tables chosen, a first draw of two picks the factor that comes from the
// tables (0: the multiplicand), whose whole part is then a draw from the
// list; the other factor is drawn from its range as before.
SomTeksten TrekSom(const SomInstellingen& instellingen, const Trekking& trek);

// The same with the program's random source.
SomTeksten TrekSom(const SomInstellingen& instellingen);
