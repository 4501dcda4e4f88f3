// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The worksheets of a class set, each drawn from its sheet code alone, so
// that a code typed in later gives the same forty sums in the same places.

#include "bladcode.h"
#include "bladregels.h"
#include "sommen.h"

#include <vector>

// One sum of the worksheet with its product, as the sheets print it.
Opgave MaakOpgave(const SomTeksten& som);

// The forty sums of a sheet: TrekSom forty times on the fixed random source
// seeded with the sheet's seed.
Opgaventabel TrekBlad(const Bladgegevens& blad);

// The sheets of a set of aantal: the settings with consecutive seeds from
// beginzaad on, wrapping at BladcodeZaden, so no two are alike.
std::vector<Bladgegevens> Klasset(const SomInstellingen& instellingen, int aantal, std::uint32_t beginzaad);
