// SPDX-License-Identifier: GPL-3.0-or-later
#include "controle.h"

#include "getallen.h"

#include <algorithm>
#include <vector>

// Judges answers against a product worked out on the digits of the term texts, so binary rounding
// stays out of it. ProductTekst takes the result of ExactProduct when both terms are plain
// decimals, falls back on multiplying the values from LeesGetal when one is not, and cuts to three
// decimals. AntwoordGoed compares with that text for decimal sums, but multiplies the values
// directly for whole numbers.
bool GeenGeheelGetal(std::string_view tekst)
{
    return !ProbeerGeheelGetal(tekst);
}

bool GeenGetal(std::string_view tekst)
{
    return !ProbeerGetal(PuntNaarKomma(tekst));
}

namespace {

struct Decimaal {
    bool negatief = false;
    std::string cijfers;     // all digits, the fraction included
    std::size_t decimalen = 0;
};

// Takes an optional sign, digits and at most one comma: "-3,25" gives negatief, "325" and
// decimalen 2. A full stop, a blank or a text without digits gives nothing.
std::optional<Decimaal> LeesDecimaal(std::string_view tekst)
{
    Decimaal getal;
    std::size_t i = 0;
    if (i < tekst.size() && (tekst[i] == '-' || tekst[i] == '+'))
        getal.negatief = tekst[i++] == '-';
    bool komma = false;
    for (; i < tekst.size(); ++i) {
        const char teken = tekst[i];
        if (teken >= '0' && teken <= '9') {
            getal.cijfers += teken;
            getal.decimalen += komma ? 1 : 0;
        } else if (teken == ',' && !komma) {
            komma = true;
        } else {
            return std::nullopt;
        }
    }
    if (getal.cijfers.empty())
        return std::nullopt;
    return getal;
}

} // namespace

std::optional<std::string> ExactProduct(std::string_view term1, std::string_view term2)
{
    const auto a = LeesDecimaal(term1);
    const auto b = LeesDecimaal(term2);
    if (!a || !b)
        return std::nullopt;

    // Schoolbook multiplication, least significant digit first.
    std::vector<int> som(a->cijfers.size() + b->cijfers.size(), 0);
    for (std::size_t i = a->cijfers.size(); i-- > 0;) {
        for (std::size_t j = b->cijfers.size(); j-- > 0;) {
            const std::size_t plaats = (a->cijfers.size() - 1 - i) + (b->cijfers.size() - 1 - j);
            som[plaats] += (a->cijfers[i] - '0') * (b->cijfers[j] - '0');
        }
    }
    // The columns hold raw sums until this pass. The top one passes no carry on, since a product
    // never has more digits than both terms together.
    for (std::size_t k = 0; k + 1 < som.size(); ++k) {
        som[k + 1] += som[k] / 10;
        som[k] %= 10;
    }

    const std::size_t decimalen = a->decimalen + b->decimalen;
    std::string cijfers;
    for (auto cijfer = som.rbegin(); cijfer != som.rend(); ++cijfer)
        cijfers += static_cast<char>('0' + *cijfer);
    // Keep at least one digit before the comma.
    const std::size_t geheel = cijfers.size() - decimalen;
    // For 0,5 x 0,5 the digits are "0025" with two decimals: two leading zeros, but only one may
    // go, which leaves "0,25".
    const std::size_t overbodig = std::min(cijfers.find_first_not_of('0'), geheel == 0 ? 0 : geheel - 1);
    cijfers.erase(0, std::min(overbodig, cijfers.size()));

    // Zero has no sign: -9 x 0 is 0.
    const bool nul = cijfers.find_first_not_of('0') == std::string::npos;
    std::string tekst = (a->negatief != b->negatief && !nul) ? "-" : "";
    if (decimalen == 0)
        return tekst + cijfers;
    return tekst + cijfers.substr(0, cijfers.size() - decimalen) + "," + cijfers.substr(cijfers.size() - decimalen);
}

std::string ProductTekst(std::string_view term1, std::string_view term2)
{
    // The exact product keeps every digit; writing it with 15 significant
    // digits first would round away the third decimal of a large product.
    std::string tekst;
    if (const auto exact = ExactProduct(term1, term2)) {
        tekst = *exact;
        // Zeros at the end of the fraction say nothing about the value.
        if (tekst.find(',') != std::string::npos) {
            // The comma stops the trimming, so zeros of the whole part stay: 2,5 x 4 goes from
            // "10,0" to "10," and then "10".
            tekst.erase(tekst.find_last_not_of('0') + 1);
            if (tekst.back() == ',')
                tekst.pop_back();
        }
    } else {
        tekst = SchrijfGetal(LeesGetal(term1) * LeesGetal(term2));
    }
    tekst = DecimalenAfkappen(tekst, 3);
    // Cutting can turn a product that was not zero into zero, as with -0,0001, so the sign is
    // checked again here.
    if (tekst.front() == '-' && tekst.find_first_not_of("-0,") == std::string::npos)
        tekst.erase(0, 1);
    return tekst;
}

bool AntwoordGoed(std::string_view antwoord, std::string_view term1, std::string_view term2,
                  bool geheleGetallen)
{
    const std::string bijgesneden = Bijsnijden(antwoord);
    if (GeenGetal(bijgesneden))
        return false;
    const std::string metKomma = PuntNaarKomma(bijgesneden);

    // The answer is not cut here: 12,0004 is wrong for 3 x 4 with whole numbers, but passes below
    // with decimals.
    if (geheleGetallen)
        return LeesGetal(metKomma) == LeesGetal(term1) * LeesGetal(term2);
    return LeesGetal(DecimalenAfkappen(metKomma, 3)) == LeesGetal(ProductTekst(term1, term2));
}
