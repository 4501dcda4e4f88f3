// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's pictures, glyphs and cursor, drawn from their SVG sources.

#include <QCursor>
#include <QIcon>
#include <QPixmap>

#include <cstdint>
#include <span>

namespace Plaatjes {

// Pictures are drawn at the screen's pixel ratio, so they stay sharp on a
// scaled screen; sizes are in logical pixels.
QPixmap StopPlaatje(int breedte, int hoogte);
QPixmap PrinterPlaatje();
QPixmap ProgrammaIcoon(int grootte = 32);

// Button glyphs: a green tick for OK, a red cross for Cancel.
QIcon VinkGlyph();
QIcon KruisGlyph();

// The arrow with a barred circle, its hot spot at the arrow's tip.
QCursor GeenDropCursor();

// The pictures the window shows at start, rendered at build time
// (maalvink_iconen --pixels) at one and two device pixels per logical
// pixel: premultiplied ARGB, row by row.

struct Getekend {
    const char* Naam;
    int Breedte;
    int Hoogte;
    int Verhouding;
    const std::uint32_t* Pixels;
};

extern const std::span<const Getekend> Getekende;

} // namespace Plaatjes
