// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The points of a series as values: what the last check of the sheet on
// screen adds to the points the earlier sheets fixed, the maximum the
// sheets so far allow, and the sheet's number in the series. Whole numbers
// wrap around past their range instead of overflowing.

#include <cstdint>

class Puntenstand {
public:
    static constexpr std::int32_t SommenPerBlad = 10;

    // Sheet 1 of a new series: 0 points of 10.
    void NieuweReeks();
    // A check of the sheet on screen with this many right: it replaces what
    // an earlier check of the same sheet gave.
    void Gecontroleerd(std::int32_t goed);
    // The next sheet: the points so far are fixed and its sums join the maximum.
    void VolgendBlad();
    // Sums the time left no room for leave the maximum.
    void NietGeprobeerd(std::int32_t sommen);

    std::int32_t Reeksnummer() const { return Nummer; }
    std::int32_t Behaald() const { return BehaaldNu; }
    std::int32_t Maximum() const { return MaximumNu; }

private:
    std::int32_t Nummer = 1;
    std::int32_t BehaaldNu = 0;
    std::int32_t Vastgelegd = 0;
    std::int32_t MaximumNu = SommenPerBlad;
};
