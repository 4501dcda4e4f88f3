// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Number texts: how Maalvink reads and writes numbers, always with a decimal
// comma and never through the user's locale, plus the program's random source.
// Texts are UTF-8; the window converts at its boundary. No Qt in here.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// Thrown by the two readers; what() is the message the error box shows.
class GetalFout : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Whole number: optional blanks, one sign, decimal digits or a hex prefix
// ($, x, X, 0x, 0X) with hex digits; nothing after the last digit.
std::int32_t LeesGeheelGetal(std::string_view tekst);

// The same reading without the error: nothing when the text is no whole
// number, for callers that only ask whether it is one.
std::optional<std::int32_t> ProbeerGeheelGetal(std::string_view tekst);

// Number: digits with an optional comma and exponent, rounded once to the
// nearest long double (80-bit extended on x86-64).
long double LeesGetal(std::string_view tekst);
std::optional<long double> ProbeerGetal(std::string_view tekst);

std::string SchrijfGeheelGetal(std::int32_t getal);

// 15 significant digits, ties away from zero; fixed form from 0,0001 up to
// below 1E15, exponent form otherwise.
std::string SchrijfGetal(long double getal);

// Strips characters 0 to 32 from both ends.
std::string Bijsnijden(std::string_view tekst);

// The first full stop becomes a comma.
std::string PuntNaarKomma(std::string_view tekst);

// Exactly n digits after the comma, cut (never rounded); a text without a
// comma stays as it is. A text in exponent form is cut from its plain
// decimal expansion.
std::string DecimalenAfkappen(std::string_view tekst, int n);

// Uniform draw from 0 to n - 1; 0 for n = 0. For a negative n see getallen.cpp.
std::int32_t Willekeurig(std::int32_t n);

// Seeds the random source from a high-resolution clock.
void ZaaiWillekeurig();

// Seeds the random source with a fixed value, for reproducible draws in tests.
void ZaaiWillekeurigMet(std::uint64_t zaad);

// Where ZaaiWillekeurig takes its seed; nullptr restores the clock. Tests
// fix it so that a whole run of the window replays.
using ZaadBron = std::uint64_t (*)();
void ZetZaadBron(ZaadBron bron);
