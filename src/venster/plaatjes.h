// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures the window shows at start, rendered from their SVG sources
// at build time (maalvink_iconen --pixels) at one and two device pixels per
// logical pixel: premultiplied ARGB, row by row.

#include <cstdint>
#include <span>

namespace Plaatjes {

struct Getekend {
    const char* Naam;
    int Breedte;
    int Hoogte;
    int Verhouding;
    const std::uint32_t* Pixels;
};

extern const std::span<const Getekend> Getekende;

} // namespace Plaatjes
