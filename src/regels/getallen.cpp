// SPDX-License-Identifier: GPL-3.0-or-later
#include "getallen.h"

#include <algorithm>
#include <cerrno>
#include <cfenv>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <random>

namespace {

using Limieten = std::numeric_limits<long double>;

bool IsCijfer(char c) { return c >= '0' && c <= '9'; }

int CijferWaarde(char c) { return c - '0'; }

int HexCijferWaarde(char c)
{
    if (IsCijfer(c)) return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

[[noreturn]] void GeenGeheelGetal(std::string_view tekst)
{
    throw GetalFout("'" + std::string(tekst) + "' is not a valid integer value");
}

[[noreturn]] void GeenGetal(std::string_view tekst)
{
    throw GetalFout("'" + std::string(tekst) + "' is not a valid floating point value");
}

// Two's-complement reinterpretation without relying on implementation-defined
// narrowing.
std::int32_t AlsGetekend(std::uint32_t bits)
{
    if (bits <= 0x7FFFFFFFu) return static_cast<std::int32_t>(bits);
    return -static_cast<std::int32_t>(~bits) - 1;
}

// A number text taken apart; the value is D x 10^(exponent - breuk.size()).
struct Getaltekst {
    bool negatief = false;
    bool komma = false;
    std::string_view heel;   // digits before the comma
    std::string_view breuk;  // digits after the comma
    std::int32_t exponent = 0;
};

bool Ontleed(std::string_view t, Getaltekst& g)
{
    const std::size_t n = t.size();
    std::size_t i = 0;
    while (i < n && t[i] == ' ') ++i;
    if (i < n && (t[i] == '+' || t[i] == '-')) {
        g.negatief = t[i] == '-';
        ++i;
    }
    std::size_t begin = i;
    while (i < n && IsCijfer(t[i])) ++i;
    g.heel = t.substr(begin, i - begin);
    if (i < n && t[i] == ',') {
        g.komma = true;
        begin = ++i;
        while (i < n && IsCijfer(t[i])) ++i;
        g.breuk = t.substr(begin, i - begin);
    }
    if (g.heel.empty() && !g.komma) return false;
    if (i < n && (t[i] == 'E' || t[i] == 'e')) {
        ++i;
        bool negatief = false;
        if (i < n && (t[i] == '+' || t[i] == '-')) {
            negatief = t[i] == '-';
            ++i;
        }
        // Digits are taken only while the exponent is below 500; a digit left
        // over makes the text unreadable below.
        std::int32_t x = 0;
        while (i < n && IsCijfer(t[i]) && x < 500) {
            x = x * 10 + CijferWaarde(t[i]);
            ++i;
        }
        g.exponent = negatief ? -x : x;
    }
    while (i < n && t[i] == ' ') ++i;
    return i == n;
}

// Digits of the whole part and the fraction seen as one sequence.
class Cijferrij {
public:
    explicit Cijferrij(const Getaltekst& g) : heel_(g.heel), breuk_(g.breuk) {}
    std::size_t Lengte() const { return heel_.size() + breuk_.size(); }
    char operator[](std::size_t k) const
    {
        return k < heel_.size() ? heel_[k] : breuk_[k - heel_.size()];
    }

private:
    std::string_view heel_;
    std::string_view breuk_;
};

// More significant digits than any midpoint between two neighbouring long
// doubles has (about 11500 for the smallest subnormals), so cutting there and
// appending a nonzero digit keeps every rounding decision.
constexpr std::size_t kMaxCijfers = 12000;

// Beyond these decimal exponents of the leading digit the value certainly
// overflows or certainly rounds to zero.
constexpr std::int64_t kHoogsteLeidend = Limieten::max_exponent10;
constexpr std::int64_t kLaagsteLeidend = Limieten::min_exponent10 - Limieten::digits10 - 2;

// Powers of ten that a long double holds exactly (5^27 < 2^64).
constexpr int kExacteMacht = 27;
constexpr long double kMachten[kExacteMacht + 1] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
    1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
    1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
constexpr bool kSnellePad = Limieten::is_iec559 && Limieten::digits >= 64;

// The magnitude of a parsed text, rounded once; false when it overflows.
bool Grootte(const Getaltekst& g, long double& uitkomst)
{
    const Cijferrij cijfers(g);
    const std::size_t lengte = cijfers.Lengte();
    std::size_t eerste = 0;
    while (eerste < lengte && cijfers[eerste] == '0') ++eerste;
    if (eerste == lengte) {
        uitkomst = 0.0L;
        return true;
    }
    std::size_t laatste = lengte - 1;
    while (cijfers[laatste] == '0') --laatste;

    // Value: the digits eerste..laatste times 10^e10.
    std::size_t aantal = laatste - eerste + 1;
    std::int64_t e10 = std::int64_t{g.exponent} - static_cast<std::int64_t>(g.breuk.size()) +
                       static_cast<std::int64_t>(lengte - 1 - laatste);
    const std::int64_t leidend = static_cast<std::int64_t>(aantal) - 1 + e10;
    if (leidend > kHoogsteLeidend) return false;
    if (leidend < kLaagsteLeidend) {
        uitkomst = 0.0L;
        return true;
    }

    if (kSnellePad && aantal <= 19 && e10 >= -kExacteMacht && e10 <= kExacteMacht) {
        // Both operands are exact, so the one operation rounds correctly.
        std::uint64_t d = 0;
        for (std::size_t k = eerste; k <= laatste; ++k)
            d = d * 10 + static_cast<std::uint64_t>(CijferWaarde(cijfers[k]));
        const long double m = static_cast<long double>(d);
        const long double macht = kMachten[e10 < 0 ? -e10 : e10];
        uitkomst = e10 < 0 ? m / macht : m * macht;
        return true;
    }

    bool plakCijfer = false;
    if (aantal > kMaxCijfers) {
        // The last digit is nonzero, so something nonzero is cut off.
        e10 += static_cast<std::int64_t>(aantal - kMaxCijfers) - 1;
        aantal = kMaxCijfers;
        plakCijfer = true;
    }
    // Digits and exponent without a decimal point, so the locale plays no part.
    std::string tekst;
    tekst.reserve(aantal + 24);
    for (std::size_t k = eerste; k < eerste + aantal; ++k) tekst.push_back(cijfers[k]);
    if (plakCijfer) tekst.push_back('1');
    tekst.push_back('e');
    char exponent[24];
    const auto [eind, fout] = std::to_chars(exponent, exponent + sizeof exponent, e10);
    static_cast<void>(fout);
    tekst.append(exponent, eind);

    const int oudeErrno = errno;
    uitkomst = std::strtold(tekst.c_str(), nullptr);
    errno = oudeErrno;  // underflow is not an error here
    return !std::isinf(uitkomst);
}

}  // namespace

std::optional<std::int32_t> ProbeerGeheelGetal(std::string_view tekst)
{
    const std::size_t n = tekst.size();
    std::size_t i = 0;
    while (i < n && tekst[i] == ' ') ++i;
    bool negatief = false;
    if (i < n && (tekst[i] == '+' || tekst[i] == '-')) {
        negatief = tekst[i] == '-';
        ++i;
    }
    bool hex = false;
    if (i < n && (tekst[i] == '$' || tekst[i] == 'x' || tekst[i] == 'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < n && tekst[i] == '0' && (tekst[i + 1] == 'x' || tekst[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }

    const std::size_t begin = i;
    std::uint64_t waarde = 0;
    if (hex) {
        for (int c; i < n && (c = HexCijferWaarde(tekst[i])) >= 0; ++i) {
            waarde = waarde * 16 + static_cast<std::uint64_t>(c);
            if (waarde > 0xFFFFFFFFu) return std::nullopt;
        }
    } else {
        for (; i < n && IsCijfer(tekst[i]); ++i) {
            waarde = waarde * 10 + static_cast<std::uint64_t>(CijferWaarde(tekst[i]));
            if (waarde > 2147483648u) return std::nullopt;
        }
    }
    if (i == begin || i != n) return std::nullopt;

    if (hex) {
        auto bits = static_cast<std::uint32_t>(waarde);
        if (negatief) bits = static_cast<std::uint32_t>(0u - bits);
        return AlsGetekend(bits);
    }
    if (negatief) return AlsGetekend(static_cast<std::uint32_t>(0u - static_cast<std::uint32_t>(waarde)));
    if (waarde > 2147483647u) return std::nullopt;
    return static_cast<std::int32_t>(waarde);
}

std::int32_t LeesGeheelGetal(std::string_view tekst)
{
    const std::optional<std::int32_t> getal = ProbeerGeheelGetal(tekst);
    if (!getal) GeenGeheelGetal(tekst);
    return *getal;
}

std::optional<long double> ProbeerGetal(std::string_view tekst)
{
    Getaltekst g;
    long double grootte = 0.0L;
    if (!Ontleed(tekst, g) || !Grootte(g, grootte)) return std::nullopt;
    return g.negatief ? -grootte : grootte;
}

long double LeesGetal(std::string_view tekst)
{
    const std::optional<long double> getal = ProbeerGetal(tekst);
    if (!getal) GeenGetal(tekst);
    return *getal;
}

std::string SchrijfGeheelGetal(std::int32_t getal)
{
    char tekst[16];
    const auto [eind, fout] = std::to_chars(tekst, tekst + sizeof tekst, getal);
    static_cast<void>(fout);
    return std::string(tekst, eind);
}

std::string SchrijfGetal(long double getal)
{
    if (getal == 0.0L) return "0";
    if (std::isnan(getal)) return "NAN";
    if (std::isinf(getal)) return getal < 0.0L ? "-INF" : "INF";

    // printf rounds half to even on the binary value; truncating to 16 digits
    // gives the exact digit that decides our rounding.
    const long double grootte = std::fabs(getal);
    char uitvoer[64];
    const int modus = std::fegetround();
    std::fesetround(FE_TOWARDZERO);
    std::snprintf(uitvoer, sizeof uitvoer, "%.15Le", grootte);
    std::fesetround(modus);

    // The locale's decimal point may be anything but a digit, so just collect
    // the digits in front of the exponent letter.
    const char* e = std::strrchr(uitvoer, 'e');
    if (e == nullptr) return "0";
    char d[16];
    int k = 0;
    for (const char* p = uitvoer; p < e && k < 16; ++p)
        if (IsCijfer(*p)) d[k++] = *p;
    if (k < 16) return "0";
    int x = std::atoi(e + 1);

    if (d[15] >= '5') {
        int j = 14;
        while (j >= 0 && d[j] == '9') d[j--] = '0';
        if (j >= 0) {
            ++d[j];
        } else {
            d[0] = '1';
            ++x;
        }
    }
    k = 15;
    while (k > 1 && d[k - 1] == '0') --k;

    // Magnitude = 0.d1...dk x 10^E.
    const int E = x + 1;
    std::string tekst;
    tekst.reserve(32);
    if (getal < 0.0L) tekst.push_back('-');
    if (E >= -3 && E <= 15) {
        if (E >= 1) {
            tekst.append(d, static_cast<std::size_t>(std::min(k, E)));
            if (k < E) tekst.append(static_cast<std::size_t>(E - k), '0');
            if (k > E) {
                tekst.push_back(',');
                tekst.append(d + E, static_cast<std::size_t>(k - E));
            }
        } else {
            tekst.append("0,");
            tekst.append(static_cast<std::size_t>(-E), '0');
            tekst.append(d, static_cast<std::size_t>(k));
        }
    } else {
        tekst.push_back(d[0]);
        if (k > 1) {
            tekst.push_back(',');
            tekst.append(d + 1, static_cast<std::size_t>(k - 1));
        }
        tekst.push_back('E');
        tekst.append(SchrijfGeheelGetal(E - 1));
    }
    return tekst;
}

std::string Bijsnijden(std::string_view tekst)
{
    const auto isRand = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    std::size_t begin = 0;
    std::size_t eind = tekst.size();
    while (begin < eind && isRand(tekst[begin])) ++begin;
    while (eind > begin && isRand(tekst[eind - 1])) --eind;
    return std::string(tekst.substr(begin, eind - begin));
}

std::string PuntNaarKomma(std::string_view tekst)
{
    std::string uitkomst(tekst);
    const std::size_t punt = uitkomst.find('.');
    if (punt != std::string::npos) uitkomst[punt] = ',';
    return uitkomst;
}

std::string DecimalenAfkappen(std::string_view tekst, int n)
{
    // A negative count cuts as zero; the padding is five zeros, as many as a
    // caller ever asks for.
    const std::size_t decimalen = n > 0 ? static_cast<std::size_t>(n) : 0;
    constexpr std::size_t kOpvulling = 5;

    if (tekst.find_first_of("Ee") == std::string_view::npos) {
        const std::size_t komma = tekst.find(',');
        if (komma == std::string_view::npos) return std::string(tekst);
        std::string uitkomst(tekst);
        uitkomst.append(kOpvulling, '0');
        uitkomst.resize(std::min(uitkomst.size(), komma + 1 + decimalen));
        return uitkomst;
    }

    // Exponent form: cut the plain decimal expansion of the same value. Only
    // a text that reads can be expanded.
    Getaltekst g;
    long double grootte = 0.0L;
    if (!Ontleed(tekst, g) || !Grootte(g, grootte)) return std::string(tekst);

    const Cijferrij cijfers(g);
    const auto lengte = static_cast<std::int64_t>(cijfers.Lengte());
    const auto cijfer = [&](std::int64_t k) {
        return k < 0 || k >= lengte ? '0' : cijfers[static_cast<std::size_t>(k)];
    };
    // The comma moves by the exponent: 'heel' digits end at position wKomma.
    const std::int64_t wKomma = static_cast<std::int64_t>(g.heel.size()) + g.exponent;
    const std::int64_t breukCijfers = lengte - wKomma;
    const bool komma = breukCijfers > 0 || (g.komma && breukCijfers == 0);

    std::int64_t eerste = 0;
    while (eerste < lengte && cijfer(eerste) == '0') ++eerste;

    std::string uitkomst;
    if (g.negatief) uitkomst.push_back('-');
    if (eerste >= lengte || eerste >= wKomma) {
        uitkomst.push_back('0');
    } else {
        for (std::int64_t k = eerste; k < wKomma; ++k) uitkomst.push_back(cijfer(k));
    }
    if (komma) {
        uitkomst.push_back(',');
        const std::int64_t aantal =
            std::min(static_cast<std::int64_t>(decimalen),
                     breukCijfers + static_cast<std::int64_t>(kOpvulling));
        for (std::int64_t k = 0; k < aantal; ++k) uitkomst.push_back(cijfer(wKomma + k));
    }
    return uitkomst;
}

namespace {

std::uint64_t KlokZaad()
{
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

ZaadBron& HuidigeZaadBron()
{
    static ZaadBron bron = KlokZaad;
    return bron;
}

// The one random source of the program.
std::mt19937_64& Bron()
{
    static std::mt19937_64 bron(HuidigeZaadBron()());
    return bron;
}

}  // namespace

std::int32_t Willekeurig(std::int32_t n)
{
    if (n == 0) return 0;
    if (n > 0) return std::uniform_int_distribution<std::int32_t>(0, n - 1)(Bron());
    // A negative n is M + 1 for a negative largest value M: draw from M to 0,
    // never below -2147483647 so the result can always be negated.
    const auto laagste = static_cast<std::int32_t>(std::max<std::int64_t>(std::int64_t{n} - 1, -2147483647));
    return std::uniform_int_distribution<std::int32_t>(laagste, 0)(Bron());
}

void ZaaiWillekeurig() { Bron().seed(HuidigeZaadBron()()); }

void ZetZaadBron(ZaadBron bron) { HuidigeZaadBron() = bron ? bron : KlokZaad; }

void ZaaiWillekeurigMet(std::uint64_t zaad) { Bron().seed(zaad); }
