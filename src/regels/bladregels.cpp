// SPDX-License-Identifier: GPL-3.0-or-later
#include "bladregels.h"

namespace {

const std::string Vier = "    ";
const std::string Antwoordpunten = ".  .  .  .  .  .  .  .  .  .";

// Every missing character of a number is made up by two blanks, the width
// of a digit in the worksheet's font.
std::string Vulling(int ontbrekend)
{
    return ontbrekend > 0 ? std::string(2 * static_cast<std::size_t>(ontbrekend), ' ') : std::string();
}

int Lengte(const std::string& tekst)
{
    int tekens = 0;
    for (const char byte : tekst)
        tekens += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
    return tekens;
}

std::string Naamregel()
{
    std::string regel = Vier + "Naam : ";
    for (int punt = 0; punt < 85; ++punt)
        regel += punt == 0 ? "." : " .";
    return regel;
}

// One sum of a row line: the multiplicand right-aligned and the multiplier
// left-aligned around the sign, then the answer dots or the product. The
// left column ends in a tab and the bar that divides the columns.
std::string Helft(const Opgave& opgave, Blad blad, bool links)
{
    std::string helft = links ? Vier : std::string();
    helft += Vulling(12 - Lengte(opgave.Vermenigvuldigtal)) + opgave.Vermenigvuldigtal;
    helft += "  " + opgave.Teken + "  ";
    helft += opgave.Vermenigvuldiger + Vulling(12 - Lengte(opgave.Vermenigvuldiger));
    helft += "=  ";
    if (blad == Blad::Werkblad)
        helft += Antwoordpunten;
    else
        helft += opgave.Product + (links ? Vulling(14 - Lengte(opgave.Product)) : std::string());
    if (links)
        helft += "\t|";
    return helft;
}

} // namespace

std::vector<std::string> BladRegels(const Opgaventabel& opgaven, Blad blad, const std::string& titel,
                                    const std::string& scheidingsregel, const std::string& bladcode)
{
    // Each text adds a line, and one more for every line break in it.
    std::vector<std::string> regels;
    const auto voeg = [&regels](const std::string& tekst) {
        std::size_t begin = 0;
        for (std::size_t einde; (einde = tekst.find_first_of("\r\n", begin)) != std::string::npos;) {
            regels.push_back(tekst.substr(begin, einde - begin));
            begin = einde + (tekst.compare(einde, 2, "\r\n") == 0 ? 2 : 1);
        }
        regels.push_back(tekst.substr(begin));
    };
    const std::string lijn = Vier + std::string(91, '_');

    voeg(bladcode.empty() ? std::string("\n") : Vier + "Bladcode: " + bladcode + "\n");
    voeg(Vier + titel + "\n\n");
    voeg(blad == Blad::Werkblad ? Naamregel() : Vier + "Oplossingen. ");
    voeg("\n");
    voeg(lijn);
    voeg("\n");
    constexpr std::size_t Rijen = 20;
    for (std::size_t k = 0; k < Rijen; ++k) {
        voeg(Helft(opgaven[k], blad, true) + Helft(opgaven[k + Rijen], blad, false));
        voeg(k == 9 || k == 19 ? lijn + "\n\n" : scheidingsregel);
    }
    if (blad == Blad::Werkblad)
        voeg("  Punten :");
    return regels;
}
