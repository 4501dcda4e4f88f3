// SPDX-License-Identifier: GPL-3.0-or-later
#include "feiten.h"

#include "getallen.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

// Counts stop at the largest whole number instead of wrapping round.
std::int32_t Opgeteld(std::int32_t a, std::int32_t b)
{
    // The sum is made in 64 bits because a 32-bit one would overflow before the minimum could cap
    // it.
    return static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{a} + b, std::numeric_limits<std::int32_t>::max()));
}

} // namespace

// LaatsteGoed counts only once there is a wrong answer: with 3 right and 1 wrong, it decides
// between FoutDanGoed and Fout.
Feitsoort SoortVan(const Feitstand& stand)
{
    if (stand.Goed == 0 && stand.Fout == 0)
        return Feitsoort::NietGemaakt;
    if (stand.Fout == 0)
        return Feitsoort::Goed;
    return stand.LaatsteGoed ? Feitsoort::FoutDanGoed : Feitsoort::Fout;
}

std::string Voorlezing(std::int32_t vermenigvuldigtal, std::int32_t vermenigvuldiger, const Feitstand& stand)
{
    std::string tekst = SchrijfGeheelGetal(vermenigvuldigtal) + " keer " + SchrijfGeheelGetal(vermenigvuldiger) + ": ";
    if (SoortVan(stand) == Feitsoort::NietGemaakt)
        return tekst + "nog niet gemaakt";
    return tekst + SchrijfGeheelGetal(stand.Goed) + " keer goed, " + SchrijfGeheelGetal(stand.Fout) + " keer fout";
}

std::optional<Feitenboek::Feit> Feitenboek::FeitVan(const SomTeksten& som)
{
    const std::optional<std::int32_t> a = ProbeerGeheelGetal(som.Term1);
    const std::optional<std::int32_t> b = ProbeerGeheelGetal(som.Term2);
    // The lowest whole number has no positive counterpart.
    constexpr std::int32_t Laagste = std::numeric_limits<std::int32_t>::min();
    // A comma rules a sum out by itself, whatever ProbeerGeheelGetal made of the text.
    if (!a || !b || *a == Laagste || *b == Laagste || som.Term1.find(',') != std::string::npos
        || som.Term2.find(',') != std::string::npos)
        return std::nullopt;
    // Only the signs are dropped, not the order: -7 x 8 and 7 x 8 share a fact, 8 x 7 is another.
    return Feit{std::abs(*a), std::abs(*b)};
}

void Feitenboek::Noteer(const SomTeksten& som, bool goed)
{
    const std::optional<Feit> feit = FeitVan(som);
    if (!feit)
        return;
    // A fact met for the first time gets its entry here, starting from zero counts.
    Feitstand& stand = Feiten[*feit];
    std::int32_t& teller = goed ? stand.Goed : stand.Fout;
    teller = Opgeteld(teller, 1);
    stand.LaatsteGoed = goed;
}

Feitstand Feitenboek::Stand(std::int32_t vermenigvuldigtal, std::int32_t vermenigvuldiger) const
{
    const auto gevonden = Feiten.find({vermenigvuldigtal, vermenigvuldiger});
    return gevonden == Feiten.end() ? Feitstand{} : gevonden->second;
}

Feitstand Feitenboek::Samen(Feit van, Feit tot) const
{
    Feitstand samen;
    // True is the neutral start for the "and" below. A range without facts keeps it, yet its zero
    // counts still make SoortVan answer NietGemaakt.
    samen.LaatsteGoed = true;
    for (const auto& [feit, stand] : Feiten) {
        if (feit.first < van.first || feit.first > tot.first || feit.second < van.second || feit.second > tot.second)
            continue;
        samen.Goed = Opgeteld(samen.Goed, stand.Goed);
        samen.Fout = Opgeteld(samen.Fout, stand.Fout);
        // One fact last judged wrong makes the whole range false, however many others were put
        // right.
        samen.LaatsteGoed = samen.LaatsteGoed && (stand.Fout == 0 || stand.LaatsteGoed);
    }
    return samen;
}

// The two maxima are found separately, so the pair need not be a fact that was met: 9 x 2 and 3 x
// 8 give 9 and 8.
Feitenboek::Feit Feitenboek::Grootste() const
{
    Feit grootste{0, 0};
    for (const auto& [feit, stand] : Feiten) {
        grootste.first = std::max(grootste.first, feit.first);
        grootste.second = std::max(grootste.second, feit.second);
    }
    return grootste;
}
