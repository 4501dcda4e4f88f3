// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Judging one answer, without any window: the rules behind "GOED" and "FOUT".

#include <optional>
#include <string>
#include <string_view>

// True when the text is no whole-number text (the text is taken as it is).
bool GeenGeheelGetal(std::string_view tekst);

// True when the text, with its first full stop read as a comma, is no number.
bool GeenGetal(std::string_view tekst);

// The exact product of two plain decimal texts ("-3,25", "12"), written as
// a decimal text with all its digits; nothing when a term is not plain.
std::optional<std::string> ExactProduct(std::string_view term1, std::string_view term2);

// The product as the solutions sheet shows it and as judging compares it:
// the exact product cut (never rounded) at three digits after the comma.
// A whole product keeps no comma ('2,5' x '4' gives '10'), and a product
// that cuts to zero carries no sign.
std::string ProductTekst(std::string_view term1, std::string_view term2);

// True when the answer is right for term1 x term2. With whole numbers the
// values must be equal; with decimals both are cut (never rounded) to three
// digits after the comma before they are compared.
bool AntwoordGoed(std::string_view antwoord, std::string_view term1, std::string_view term2,
                  bool geheleGetallen);
