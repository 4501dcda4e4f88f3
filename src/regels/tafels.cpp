// SPDX-License-Identifier: GPL-3.0-or-later
#include "tafels.h"

#include <algorithm>
#include <cctype>

namespace {

// A cursor over text it does not own. Plek only moves forward, and a Neem that fails leaves it in
// place, so another word can be tried at the same spot.
class Lezer {
public:
    explicit Lezer(std::string_view tekst) : Tekst(tekst) {}

    void SlaOver(std::string_view tekens)
    {
        while (Plek < Tekst.size() && tekens.find(Tekst[Plek]) != std::string_view::npos)
            ++Plek;
    }
    bool Klaar() const { return Plek >= Tekst.size(); }
    bool Neem(std::string_view woord)
    {
        // Plek never passes the end, so substr cannot throw; too short a remainder simply differs
        // from woord.
        if (Tekst.substr(Plek).substr(0, woord.size()) != woord)
            return false;
        Plek += woord.size();
        return true;
    }
    // At most three digits, so no number can overflow.
    std::optional<std::int32_t> Getal()
    {
        std::int32_t getal = 0;
        std::size_t cijfers = 0;
        for (; Plek < Tekst.size() && std::isdigit(static_cast<unsigned char>(Tekst[Plek])); ++Plek, ++cijfers) {
            // A fourth digit refuses the number whatever its value, so "0007" fails too.
            if (cijfers == 3)
                return std::nullopt;
            getal = getal * 10 + (Tekst[Plek] - '0');
        }
        if (cijfers == 0 || getal < KleinsteTafel || getal > GrootsteTafel)
            return std::nullopt;
        return getal;
    }

private:
    std::string_view Tekst;
    std::size_t Plek = 0;
};

constexpr std::string_view Blanco = " \t";
constexpr std::string_view Scheiding = " \t,;";

} // namespace

std::optional<std::vector<std::int32_t>> LeesTafels(std::string_view tekst)
{
    std::vector<std::int32_t> tafels;
    Lezer lezer(tekst);
    lezer.SlaOver(Scheiding);
    // Each round takes at least one digit or returns, so the loop ends.
    while (!lezer.Klaar()) {
        const std::optional<std::int32_t> van = lezer.Getal();
        if (!van)
            return std::nullopt;
        std::int32_t tot = *van;
        lezer.SlaOver(Blanco);
        // A dash counts only after a number: "-5" fails in Getal for lack of digits, and so does
        // the second dash of "2-5-7".
        if (lezer.Neem("-") || lezer.Neem("t/m") || lezer.Neem("T/M")) {
            lezer.SlaOver(Blanco);
            const std::optional<std::int32_t> einde = lezer.Getal();
            if (!einde)
                return std::nullopt;
            tot = *einde;
        }
        // A single number is a range of one, and "5-2" gives the same tables as "2-5".
        for (std::int32_t tafel = std::min(*van, tot); tafel <= std::max(*van, tot); ++tafel)
            tafels.push_back(tafel);
        lezer.SlaOver(Scheiding);
    }
    // unique drops only neighbouring repeats, hence the sort first: "2-4, 3" becomes 2, 3, 3, 4
    // and then 2, 3, 4.
    std::sort(tafels.begin(), tafels.end());
    tafels.erase(std::unique(tafels.begin(), tafels.end()), tafels.end());
    return tafels;
}

std::string SchrijfTafels(const std::vector<std::int32_t>& tafels)
{
    std::string tekst;
    for (std::size_t begin = 0; begin < tafels.size();) {
        std::size_t einde = begin;
        // Finds the end of a run of consecutive numbers, which relies on tafels being ascending
        // without repeats.
        while (einde + 1 < tafels.size() && tafels[einde + 1] == tafels[einde] + 1)
            ++einde;
        if (!tekst.empty())
            tekst += ", ";
        tekst += std::to_string(tafels[begin]);
        if (einde - begin >= 2) {
            tekst += '-' + std::to_string(tafels[einde]);
            begin = einde + 1;
        } else {
            // In a run of two only the first is written here; the next round writes the second, so
            // 3 and 4 give "3, 4".
            ++begin;
        }
    }
    return tekst;
}
