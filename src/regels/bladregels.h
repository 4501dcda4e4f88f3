// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lines of the written worksheet and of its solutions sheet: forty sums
// in two columns of twenty under a title, a name line and a rule. No Qt.

#include <array>
#include <string>
#include <vector>

// One sum of the worksheet, as its four texts.
struct Opgave {
    std::string Vermenigvuldigtal;
    std::string Teken;
    std::string Vermenigvuldiger;
    std::string Product;
};

// Records 1 to 20 make the left column, 21 to 40 the right one.
using Opgaventabel = std::array<Opgave, 40>;

// Which sheet a print pass makes.
enum class Blad { Werkblad = 1, Oplossingen = 2 };

// The line of the title among a sheet's lines, for a title without line
// breaks: the one line that may be wider than the page.
inline constexpr int Titelregel = 2;

// The lines of one sheet, top to bottom: 56 for the worksheet, 55 for the
// solutions sheet. Tabs stay in the text; the document's tab stops line up
// the bars of the row lines and of the separator line. A sheet of a class
// set carries its code on the first line, which is empty otherwise.
std::vector<std::string> BladRegels(const Opgaventabel& opgaven, Blad blad, const std::string& titel,
                                    const std::string& scheidingsregel, const std::string& bladcode = {});
