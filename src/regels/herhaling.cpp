// SPDX-License-Identifier: GPL-3.0-or-later
#include "herhaling.h"

#include <algorithm>
#include <numeric>

bool operator==(const SomTeksten& a, const SomTeksten& b)
{
    return a.Term1 == b.Term1 && a.Term2 == b.Term2;
}

void Herhaling::Wacht(const SomTeksten& som, bool vooraan)
{
    if (std::find(Wachtrij.begin(), Wachtrij.end(), som) != Wachtrij.end())
        return;
    if (vooraan)
        Wachtrij.push_front(som);
    else
        Wachtrij.push_back(som);
}

void Herhaling::Vergeet(const SomTeksten& som)
{
    Wachtrij.erase(std::remove(Wachtrij.begin(), Wachtrij.end(), som), Wachtrij.end());
}

void Herhaling::BladAf(const std::vector<SomTeksten>& sommen, const std::optional<std::vector<bool>>& goed)
{
    // Back in front, in their old order, so none of them loses its turn.
    for (auto som = OpBlad.rbegin(); som != OpBlad.rend(); ++som) {
        const bool gebleven = std::find(sommen.begin(), sommen.end(), *som) != sommen.end();
        if (!goed || !gebleven)
            Wacht(*som, true);
    }
    OpBlad.clear();
    if (!goed)
        return;
    // A sum missed twice on one sheet waits once; right in another row of
    // the same sheet, it is known after all.
    const std::size_t rijen = std::min(sommen.size(), goed->size());
    for (std::size_t rij = 0; rij < rijen; ++rij) {
        if (!(*goed)[rij])
            Wacht(sommen[rij], false);
    }
    for (std::size_t rij = 0; rij < rijen; ++rij) {
        if ((*goed)[rij])
            Vergeet(sommen[rij]);
    }
}

Herhaling::Plan Herhaling::VolgendBlad(const Trekking& trek)
{
    Plan plan;
    const std::size_t aantal = std::min(Wachtrij.size(), HoogstensTerug);
    if (aantal == 0)
        return plan;
    // The first rows of a shuffled order, shuffled as far as needed.
    std::array<std::size_t, Rijen> rijen{};
    std::iota(rijen.begin(), rijen.end(), std::size_t{0});
    for (std::size_t k = 0; k < aantal; ++k) {
        const auto keuze = k + static_cast<std::size_t>(trek(static_cast<std::int32_t>(Rijen - k)));
        std::swap(rijen[k], rijen[std::min(keuze, Rijen - 1)]);
        plan[rijen[k]] = Wachtrij.front();
        OpBlad.push_back(Wachtrij.front());
        Wachtrij.pop_front();
    }
    return plan;
}

void Herhaling::Leeg()
{
    Wachtrij.clear();
    OpBlad.clear();
}
