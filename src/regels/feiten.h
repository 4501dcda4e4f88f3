// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a pupil did with each whole-number fact since the program started:
// how often "7 x 8" was judged right and wrong. The sign plays no part
// ("-7 x 8" is the fact 7 x 8); sums with decimals are no facts. No Qt.

#include "sommen.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

struct Feitstand {
    std::int32_t Goed = 0;
    std::int32_t Fout = 0;
    bool LaatsteGoed = false;
};

// At a glance: never met, only right, last judged wrong, right again after
// a wrong answer.
enum class Feitsoort { NietGemaakt, Goed, Fout, FoutDanGoed };

Feitsoort SoortVan(const Feitstand& stand);

// "7 keer 8: 2 keer goed, 1 keer fout", "7 keer 8: nog niet gemaakt".
std::string Voorlezing(std::int32_t vermenigvuldigtal, std::int32_t vermenigvuldiger, const Feitstand& stand);

class Feitenboek {
public:
    using Feit = std::pair<std::int32_t, std::int32_t>;   // multiplicand, multiplier

    // The fact of a sum, or none for a sum with decimals or too large a
    // number to count as a fact.
    static std::optional<Feit> FeitVan(const SomTeksten& som);

    void Noteer(const SomTeksten& som, bool goed);
    Feitstand Stand(std::int32_t vermenigvuldigtal, std::int32_t vermenigvuldiger) const;
    // The facts within both ranges together: their counts added, and last
    // right only when none of them was last wrong.
    Feitstand Samen(Feit van, Feit tot) const;
    // The largest multiplicand and multiplier met; 0 and 0 before any.
    Feit Grootste() const;
    const std::map<Feit, Feitstand>& Alle() const { return Feiten; }

private:
    std::map<Feit, Feitstand> Feiten;
};
