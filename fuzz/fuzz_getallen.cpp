// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the number texts: every input is used as a text, and
// its first ten bytes also as the bits of a long double.

#include "getallen.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale.h>
#include <string>
#include <string_view>

namespace {

using Limieten = std::numeric_limits<long double>;

void Eis(bool voorwaarde)
{
    if (!voorwaarde) __builtin_trap();
}

bool Leest(std::string_view tekst, long double& waarde)
{
    try {
        waarde = LeesGetal(tekst);
        return true;
    } catch (const GetalFout&) {
        return false;
    }
}

bool IsCijfer(char c) { return c >= '0' && c <= '9'; }

bool AlleenCijfers(std::string_view tekst)
{
    return std::all_of(tekst.begin(), tekst.end(), IsCijfer);
}

// The same text in the form the C library reads, by rules stated apart from
// the reader's: false when it is no number text.
bool CVorm(std::string_view tekst, std::string& uit)
{
    const std::size_t begin = tekst.find_first_not_of(' ');
    if (begin == std::string_view::npos) return false;
    std::string_view kern = tekst.substr(begin, tekst.find_last_not_of(' ') + 1 - begin);

    uit.clear();
    if (kern[0] == '+' || kern[0] == '-') {
        uit.push_back(kern[0]);
        kern.remove_prefix(1);
    }
    const std::size_t e = kern.find_first_of("Ee");
    std::string_view mantisse = kern.substr(0, e);
    if (mantisse.empty()) return false;
    const std::size_t komma = mantisse.find(',');
    if (komma != std::string_view::npos &&
        (!AlleenCijfers(mantisse.substr(0, komma)) || !AlleenCijfers(mantisse.substr(komma + 1))))
        return false;
    if (komma == std::string_view::npos && !AlleenCijfers(mantisse)) return false;
    uit.push_back('0');
    for (char c : mantisse) uit.push_back(c == ',' ? '.' : c);

    if (e == std::string_view::npos) return true;
    std::string_view exponent = kern.substr(e + 1);
    std::string teken;
    if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) {
        teken = exponent[0];
        exponent.remove_prefix(1);
    }
    if (!AlleenCijfers(exponent)) return false;
    if (exponent.empty()) return true;
    // Every digit but the last is taken while the exponent is below 500.
    std::string_view voor = exponent.substr(0, exponent.size() - 1);
    voor.remove_prefix(std::min(voor.size(), voor.find_first_not_of('0')));
    if (voor.size() > 3 || (!voor.empty() && std::atoi(std::string(voor).c_str()) >= 500)) return false;
    uit += 'e' + teken + std::string(exponent);
    return true;
}

locale_t CLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return c;
}

// Writing keeps 15 significant digits and is stable under a read back.
void ControleerSchrijven(long double waarde)
{
    const std::string tekst = SchrijfGetal(waarde);
    long double terug = 0.0L;
    Eis(Leest(tekst, terug));
    // Half a unit in the 15th digit (5e-15 relative), plus the rounding of the
    // reading: 2^-64 relative, or half the subnormal spacing.
    const long double grens = std::fabs(waarde) * 5.0001e-15L + Limieten::denorm_min();
    Eis(std::fabs(terug - waarde) <= grens);
    Eis(SchrijfGetal(terug) == tekst);
}

// A cut number text reads again, no larger and less than 10^-n smaller.
void ControleerAfkappen(std::string_view tekst, long double waarde, int n, bool exact)
{
    const std::string afgekapt = DecimalenAfkappen(tekst, n);
    long double kort = 0.0L;
    Eis(Leest(afgekapt, kort));
    const std::size_t komma = afgekapt.find(',');
    if (komma != std::string::npos) {
        const std::size_t decimalen = afgekapt.size() - komma - 1;
        Eis(exact ? decimalen == static_cast<std::size_t>(n) : decimalen <= static_cast<std::size_t>(n));
    }
    Eis(std::fabs(kort) <= std::fabs(waarde));
    const long double stap = n == 1 ? 0.1L : 0.001L;
    Eis(std::fabs(waarde) - std::fabs(kort) <= stap * 1.000001L + std::fabs(waarde) * 0x1p-62L + Limieten::denorm_min());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The window runs under the user's locale, which may use a decimal comma.
    std::setlocale(LC_ALL, "nl_NL.UTF-8");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view tekst(reinterpret_cast<const char*>(data), size);
    const bool heeftExponent = tekst.find_first_of("Ee") != std::string_view::npos;

    // Whole numbers.
    try {
        const std::int32_t geheel = LeesGeheelGetal(tekst);
        Eis(LeesGeheelGetal(SchrijfGeheelGetal(geheel)) == geheel);
        if (tekst.find_first_of("$xX") == std::string_view::npos) {
            long double alsGetal = 0.0L;
            Eis(Leest(tekst, alsGetal) && alsGetal == static_cast<long double>(geheel));
        }
    } catch (const GetalFout&) {
    }

    // Numbers, against the C library in the C locale.
    long double waarde = 0.0L;
    const bool leesbaar = Leest(tekst, waarde);
    std::string cVorm;
    if (CVorm(tekst, cVorm)) {
        char* eind = nullptr;
        const long double verwacht = strtold_l(cVorm.c_str(), &eind, CLocale());
        Eis(eind == cVorm.c_str() + cVorm.size());
        Eis(leesbaar != std::isinf(verwacht));
        if (leesbaar) Eis(waarde == verwacht && std::signbit(waarde) == std::signbit(verwacht));
    } else {
        Eis(!leesbaar);
    }

    // The text operations.
    const std::string bijgesneden = Bijsnijden(tekst);
    Eis(tekst.find(bijgesneden) != std::string_view::npos);
    Eis(bijgesneden.empty() || (static_cast<unsigned char>(bijgesneden.front()) > 32 &&
                                static_cast<unsigned char>(bijgesneden.back()) > 32));
    const std::string komma = PuntNaarKomma(tekst);
    Eis(komma.size() == tekst.size());
    const std::size_t punt = tekst.find('.');
    for (std::size_t i = 0; i < size; ++i) Eis(komma[i] == (i == punt ? ',' : tekst[i]));

    for (int n : {1, 3}) {
        const std::string afgekapt = DecimalenAfkappen(tekst, n);
        if (heeftExponent && !leesbaar) Eis(afgekapt == tekst);
        if (!leesbaar) continue;
        if (heeftExponent) ControleerAfkappen(tekst, waarde, n, false);
        // The callers trim first; a trimmed number text cuts to a number text.
        const std::string kern = Bijsnijden(tekst);
        ControleerAfkappen(kern, waarde, n, kern.find_first_of("Ee") == std::string::npos);
    }

    if (leesbaar) ControleerSchrijven(waarde);

    // Any value of the 80-bit format. The explicit integer bit is set from the
    // exponent: arithmetic never makes the other encodings, and printf and
    // the FPU disagree on what they are worth.
    unsigned char ruw[sizeof(long double)] = {};
    if (size > 0) std::memcpy(ruw, data, std::min<std::size_t>(size, 10));
    const bool exponentNul = ruw[8] == 0 && (ruw[9] & 0x7F) == 0;
    ruw[7] = static_cast<unsigned char>(exponentNul ? ruw[7] & 0x7F : ruw[7] | 0x80);
    long double bits = 0.0L;
    std::memcpy(&bits, ruw, sizeof ruw);
    const std::string geschreven = SchrijfGetal(bits);
    if (std::isfinite(bits)) ControleerSchrijven(bits);
    else Eis(!geschreven.empty());
    return 0;
}
