// SPDX-License-Identifier: GPL-3.0-or-later
#include "bladcode.h"

#include "tafels.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace {

constexpr std::uint32_t Grondtal = 31;

// A natural number as base-31 digits, least significant first: the fields
// of a code multiply into it and divide out of it again.
class Getal {
public:
    void MaalPlus(std::uint32_t grondtal, std::uint32_t cijfer)
    {
        std::uint64_t over = cijfer;
        for (std::uint32_t& c : Cijfers) {
            const std::uint64_t t = std::uint64_t{c} * grondtal + over;
            c = static_cast<std::uint32_t>(t % Grondtal);
            over = t / Grondtal;
        }
        for (; over > 0; over /= Grondtal)
            Cijfers.push_back(static_cast<std::uint32_t>(over % Grondtal));
    }

    std::uint32_t DeelAf(std::uint32_t grondtal)
    {
        std::uint64_t rest = 0;
        for (auto c = Cijfers.rbegin(); c != Cijfers.rend(); ++c) {
            const std::uint64_t t = rest * Grondtal + *c;
            *c = static_cast<std::uint32_t>(t / grondtal);
            rest = t % grondtal;
        }
        while (!Cijfers.empty() && Cijfers.back() == 0)
            Cijfers.pop_back();
        return static_cast<std::uint32_t>(rest);
    }

    bool IsNul() const { return Cijfers.empty(); }
    std::vector<std::uint32_t> Cijfers;
};

// The fields in order, each a digit of its own radix; the first is the
// least significant. Writing folds them into one number, reading takes
// them out in the same order, so a later field's radix may depend on an
// earlier one.
struct Veld {
    std::uint32_t Cijfer;
    std::uint32_t Radix;
};

class Schrijver {
public:
    void Zet(std::uint32_t cijfer, std::uint32_t radix) { Velden.push_back({cijfer, radix}); }
    Getal Som() const
    {
        Getal getal;
        for (auto veld = Velden.rbegin(); veld != Velden.rend(); ++veld)
            getal.MaalPlus(veld->Radix, veld->Cijfer);
        return getal;
    }

private:
    std::vector<Veld> Velden;
};

// A largest value: 0 to 30 cheaply, the rest in two wider classes.
enum Klasse : std::uint32_t { Klein, Groot, Negatief, AantalKlassen };
constexpr std::int32_t Kleinst = 31;

void SchrijfMaxTerm(Schrijver& s, std::int32_t waarde)
{
    if (waarde < KleinsteMaxTerm || waarde > GrootsteMaxTerm)
        throw std::invalid_argument("largest value out of range");
    if (waarde >= 0 && waarde < Kleinst) {
        s.Zet(Klein, AantalKlassen);
        s.Zet(static_cast<std::uint32_t>(waarde), Kleinst);
    } else if (waarde >= Kleinst) {
        s.Zet(Groot, AantalKlassen);
        s.Zet(static_cast<std::uint32_t>(waarde - Kleinst), GrootsteMaxTerm - Kleinst + 1);
    } else {
        s.Zet(Negatief, AantalKlassen);
        s.Zet(static_cast<std::uint32_t>(-waarde - 1), -KleinsteMaxTerm);
    }
}

std::int32_t LeesMaxTerm(Getal& g)
{
    switch (g.DeelAf(AantalKlassen)) {
    case Klein: return static_cast<std::int32_t>(g.DeelAf(Kleinst));
    case Groot: return static_cast<std::int32_t>(g.DeelAf(GrootsteMaxTerm - Kleinst + 1)) + Kleinst;
    default: return -static_cast<std::int32_t>(g.DeelAf(-KleinsteMaxTerm)) - 1;
    }
}

// No tables chosen costs one bit; chosen ones are the highest and a bit for
// each table below it.
void SchrijfTafelkeuze(Schrijver& s, const std::vector<std::int32_t>& tafels)
{
    s.Zet(tafels.empty() ? 0 : 1, 2);
    if (tafels.empty())
        return;
    for (std::size_t i = 0; i < tafels.size(); ++i) {
        if (tafels[i] < KleinsteTafel || tafels[i] > GrootsteTafel || (i > 0 && tafels[i] <= tafels[i - 1]))
            throw std::invalid_argument("tables not ascending from 0 to 100");
    }
    const std::int32_t hoogste = tafels.back();
    s.Zet(static_cast<std::uint32_t>(hoogste), GrootsteTafel + 1);
    std::size_t volgende = 0;
    for (std::int32_t tafel = 0; tafel < hoogste; ++tafel) {
        const bool gekozen = tafels[volgende] == tafel;
        volgende += gekozen ? 1 : 0;
        s.Zet(gekozen ? 1 : 0, 2);
    }
}

std::vector<std::int32_t> LeesTafelkeuze(Getal& g)
{
    std::vector<std::int32_t> tafels;
    if (g.DeelAf(2) == 0)
        return tafels;
    const auto hoogste = static_cast<std::int32_t>(g.DeelAf(GrootsteTafel + 1));
    for (std::int32_t tafel = 0; tafel < hoogste; ++tafel) {
        if (g.DeelAf(2) == 1)
            tafels.push_back(tafel);
    }
    tafels.push_back(hoogste);
    return tafels;
}

// The weight of the symbol at a place: 1 to 30 and round again. No weight
// is 0 modulo 31, so one changed symbol changes the sum; neighbours differ
// by 1 (or 29 where the weights wrap), so a swap of two different symbols
// changes it too.
std::uint32_t Gewicht(std::size_t plaats)
{
    return static_cast<std::uint32_t>(plaats % (Grondtal - 1)) + 1;
}

std::uint32_t GewogenSom(const std::vector<std::uint32_t>& symbolen)
{
    std::uint32_t som = 0;
    for (std::size_t i = 0; i < symbolen.size(); ++i)
        som = (som + Gewicht(i) * symbolen[i]) % Grondtal;
    return som;
}

std::uint32_t Omgekeerde(std::uint32_t a)
{
    // Fermat: a^(p-2) is a's inverse modulo the prime p.
    std::uint32_t uitkomst = 1;
    for (std::uint32_t i = 0; i < Grondtal - 2; ++i)
        uitkomst = uitkomst * a % Grondtal;
    return uitkomst;
}

std::optional<std::uint32_t> Symboolwaarde(char teken)
{
    if (teken >= 'a' && teken <= 'z')
        teken = static_cast<char>(teken - 'a' + 'A');
    const std::size_t plaats = BladcodeAlfabet.find(teken);
    if (plaats == std::string_view::npos)
        return std::nullopt;
    return static_cast<std::uint32_t>(plaats);
}

} // namespace

std::string MaakBladcode(const Bladgegevens& blad)
{
    const SomInstellingen& i = blad.Instellingen;
    if (i.Negatief && i.PositiefNegatief)
        throw std::invalid_argument("both sign options");
    if (i.CijfersNaDeKomma < 0 || i.CijfersNaDeKomma > 3)
        throw std::invalid_argument("digits after the comma out of range");
    if (blad.Zaad >= BladcodeZaden)
        throw std::invalid_argument("seed out of range");
    // The seed first, the least significant: the length of a code follows
    // the settings alone, so every code of a set is as long.
    Schrijver s;
    s.Zet(blad.Zaad, BladcodeZaden);
    s.Zet(i.Negatief ? 1 : i.PositiefNegatief ? 2 : 0, 3);
    s.Zet(i.GeheleGetallen ? 1 : 0, 2);
    s.Zet(static_cast<std::uint32_t>(i.CijfersNaDeKomma), 4);
    s.Zet(i.VermenigvuldigtalGroter ? 1 : 0, 2);
    SchrijfMaxTerm(s, i.MaxTerm1);
    SchrijfMaxTerm(s, i.MaxTerm2);
    SchrijfTafelkeuze(s, i.Tafels);

    std::vector<std::uint32_t> symbolen{static_cast<std::uint32_t>(BladcodeVersie)};
    const Getal getal = s.Som();
    if (getal.IsNul())
        symbolen.push_back(0);
    symbolen.insert(symbolen.end(), getal.Cijfers.rbegin(), getal.Cijfers.rend());
    const std::uint32_t rest = GewogenSom(symbolen);
    symbolen.push_back((Grondtal - rest) % Grondtal * Omgekeerde(Gewicht(symbolen.size())) % Grondtal);

    std::string code;
    for (std::size_t k = 0; k < symbolen.size(); ++k) {
        if (k > 0 && k % 4 == 0)
            code += '-';
        code += BladcodeAlfabet[symbolen[k]];
    }
    return code;
}

std::optional<Bladgegevens> LeesBladcode(std::string_view code)
{
    std::vector<std::uint32_t> symbolen;
    for (const char teken : code) {
        if (teken == '-' || teken == ' ')
            continue;
        const auto waarde = Symboolwaarde(teken);
        if (!waarde)
            return std::nullopt;
        symbolen.push_back(*waarde);
    }
    if (symbolen.size() < 3 || GewogenSom(symbolen) != 0 || symbolen.front() != BladcodeVersie)
        return std::nullopt;
    // Written with no leading zero, so every sheet has one code.
    if (symbolen[1] == 0 && symbolen.size() > 3)
        return std::nullopt;

    Getal g;
    g.Cijfers.assign(symbolen.rbegin() + 1, symbolen.rend() - 1);
    while (!g.Cijfers.empty() && g.Cijfers.back() == 0)
        g.Cijfers.pop_back();
    Bladgegevens blad;
    SomInstellingen& i = blad.Instellingen;
    blad.Zaad = g.DeelAf(BladcodeZaden);
    const std::uint32_t teken = g.DeelAf(3);
    i.Negatief = teken == 1;
    i.PositiefNegatief = teken == 2;
    i.GeheleGetallen = g.DeelAf(2) == 1;
    i.CijfersNaDeKomma = static_cast<std::int32_t>(g.DeelAf(4));
    i.VermenigvuldigtalGroter = g.DeelAf(2) == 1;
    i.MaxTerm1 = LeesMaxTerm(g);
    i.MaxTerm2 = LeesMaxTerm(g);
    i.Tafels = LeesTafelkeuze(g);
    if (!g.IsNul())
        return std::nullopt;
    return blad;
}
