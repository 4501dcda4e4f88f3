// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The high-contrast look, taken when the desktop asks for it (see
// contrastvraag.h): every text in one text colour on one ground colour,
// GOED and FOUT and the timed run's green and red in a shade of their own
// that keeps the contrast, a focus ring two pixels wide, and a selection
// drawn only in the field with the focus. Without it the classic look stays
// untouched: nothing here runs.

#include <QPalette>
#include <QRgb>
#include <QStyle>

enum class Contrastvorm {
    Gewoon,              // the classic look
    HoogContrast,        // dark text on a light ground (GTK's HighContrast)
    HoogContrastInvers,  // light text on a dark ground (GTK's HighContrastInverse)
};

namespace Hoogcontrast {

struct Kleuren {
    QRgb Grond;
    QRgb Tekst;
    QRgb Uitgeschakeld;   // the text of a control that is off
    QRgb Nadruk;          // the focus ring and the selection
    QRgb NadrukTekst;     // selected text
    QRgb Goed;
    QRgb Fout;
};

// The colours of a high-contrast look; none for Gewoon.
const Kleuren* KleurenVan(Contrastvorm vorm);

// Asked of the style: whether a field that loses the focus drops its
// selection from view, so only the field with the focus shows one.
constexpr auto SH_SelectieAlleenMetFocus = QStyle::StyleHint(QStyle::SH_CustomBase + 1);

// A palette with the look's colours in place of the given one's: every
// text role the text colour (the classic green and red their own shade),
// every ground role the ground colour.
QPalette Palet(const QPalette& oud, const Kleuren& kleuren);

// Puts the look on the application, its windows and every control made
// later. Gewoon, or a look already taken, changes nothing.
void Zet(Contrastvorm vorm);

// The look the application has taken.
Contrastvorm Huidig();

} // namespace Hoogcontrast
