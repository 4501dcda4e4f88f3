// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a timed run commands of the sheet and the settings, and nothing
// more: the run locks them, checks the sheet and opens them again. The main
// window hands the run the real sheet and settings; a test hands it its own.

#include <cstdint>

struct Eindstand {
    std::int32_t Behaald = 0;
    std::int32_t Maximum = 0;
};

class Wedstrijdbaan {
public:
    virtual ~Wedstrijdbaan() = default;

    // The timer minutes in force.
    virtual std::int32_t Minuten() const = 0;
    virtual void ZetMinutenNul() = 0;
    // A new sheet and a new series, the focus in the first answer.
    virtual void NieuweStart() = 0;
    virtual void ZetInstellingenBeschikbaar(bool beschikbaar) = 0;
    // Locks and checks the sheet; the empty answers at its foot leave the
    // maximum. Returns the points of the series.
    virtual Eindstand SluitBlad() = 0;
    virtual void OpenBlad() = 0;
    virtual void VerbergVolgendeOefening() = 0;
};
