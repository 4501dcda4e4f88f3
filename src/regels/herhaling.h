// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Missed sums that come back: every sum whose last verdict on a sheet was
// wrong returns at a random row of a later sheet of the series, until it
// is judged right. No Qt.

#include "sommen.h"

#include <array>
#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

class Herhaling {
public:
    static constexpr std::size_t Rijen = 10;
    // At least half of every sheet stays new.
    static constexpr std::size_t HoogstensTerug = Rijen / 2;

    using Plan = std::array<std::optional<SomTeksten>, Rijen>;

    // The sheet that is left, with the last verdict of each row, or none
    // when it was never checked. Missed sums wait, oldest first; a sum judged
    // right no longer waits. A returning sum that did not stay on the sheet
    // (drawn over, or the sheet never checked) waits in front again.
    void BladAf(const std::vector<SomTeksten>& sommen, const std::optional<std::vector<bool>>& goed);

    // The rows of the next sheet that get a returning sum: the oldest
    // waiting ones, up to half a sheet, at rows drawn with trek. No draw is
    // made while nothing waits. The rest of the rows are drawn anew.
    Plan VolgendBlad(const Trekking& trek);

    // A new series forgets the sums of the old one.
    void Leeg();

    std::size_t Wachtend() const { return Wachtrij.size(); }

private:
    void Wacht(const SomTeksten& som, bool vooraan);
    void Vergeet(const SomTeksten& som);

    std::deque<SomTeksten> Wachtrij;
    std::vector<SomTeksten> OpBlad;   // returning sums put on the current sheet
};

bool operator==(const SomTeksten& a, const SomTeksten& b);
