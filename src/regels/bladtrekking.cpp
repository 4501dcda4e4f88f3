// SPDX-License-Identifier: GPL-3.0-or-later
#include "bladtrekking.h"

#include "controle.h"
#include "vastetrekking.h"

#include <functional>

// Turns a sheet's settings and seed into forty sums with their products, and lists the sheets of a
// set by consecutive seeds.
Opgave MaakOpgave(const SomTeksten& som)
{
    return {som.Term1, "x", som.Term2, ProductTekst(som.Term1, som.Term2)};
}

Opgaventabel TrekBlad(const Bladgegevens& blad)
{
    VasteTrekking trekking(blad.Zaad);
    Opgaventabel opgaven;
    for (Opgave& opgave : opgaven)
        opgave = MaakOpgave(TrekSom(blad.Instellingen, std::ref(trekking)));
    return opgaven;
}

std::vector<Bladgegevens> Klasset(const SomInstellingen& instellingen, int aantal, std::uint32_t beginzaad)
{
    std::vector<Bladgegevens> bladen;
    // Adding in 64 bits keeps a large beginzaad from wrapping before the modulo; seed 923520 is
    // followed by 0.
    for (int k = 0; k < aantal; ++k)
        bladen.push_back({instellingen, static_cast<std::uint32_t>((std::uint64_t{beginzaad} + static_cast<std::uint64_t>(k)) % BladcodeZaden)});
    return bladen;
}
