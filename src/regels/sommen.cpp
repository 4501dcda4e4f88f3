// SPDX-License-Identifier: GPL-3.0-or-later
#include "sommen.h"

#include "getallen.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// One number: a whole part from 0 to the largest value (or from the
// tables), its sign, and with decimals on, 1 to D digits after the comma,
// each its own draw of ten.
std::string TrekGetal(std::int32_t grootste, bool uitTafels, const SomInstellingen& s, const Trekking& trek)
{
    const std::int64_t aantal = std::min<std::int64_t>(std::int64_t{grootste} + 1,
                                                       std::numeric_limits<std::int32_t>::max());
    std::int32_t geheel = uitTafels
        ? s.Tafels[static_cast<std::size_t>(trek(static_cast<std::int32_t>(s.Tafels.size())))]
        : trek(static_cast<std::int32_t>(aantal));
    // Willekeurig never returns the lowest whole number, so negating is safe.
    if (s.Negatief)
        geheel = -geheel;
    if (s.PositiefNegatief && trek(2) == 1)
        geheel = -geheel;
    std::string tekst = SchrijfGeheelGetal(geheel);

    if (!s.GeheleGetallen && s.CijfersNaDeKomma > 0 && trek(10) < 6) {
        tekst += ',';
        for (std::int32_t k = trek(s.CijfersNaDeKomma) + 1; k > 0; --k)
            tekst += SchrijfGeheelGetal(trek(10));
    }
    return tekst;
}

} // namespace

SomTeksten TrekSom(const SomInstellingen& instellingen, const Trekking& trek)
{
    const bool tafels = instellingen.GeheleGetallen && !instellingen.Tafels.empty();
    const std::int32_t tafelfactor = tafels ? trek(2) : -1;
    SomTeksten som;
    som.Term1 = TrekGetal(instellingen.MaxTerm1, tafelfactor == 0, instellingen, trek);
    som.Term2 = TrekGetal(instellingen.MaxTerm2, tafelfactor == 1, instellingen, trek);
    if (instellingen.VermenigvuldigtalGroter && LeesGetal(som.Term1) < LeesGetal(som.Term2))
        std::swap(som.Term1, som.Term2);
    return som;
}

SomTeksten TrekSom(const SomInstellingen& instellingen)
{
    return TrekSom(instellingen, Willekeurig);
}
