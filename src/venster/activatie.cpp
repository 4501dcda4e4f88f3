// SPDX-License-Identifier: GPL-3.0-or-later
#include "activatie.h"

#include <utility>

// Turns focus moves and dialog closes into activations by means of four flags. DialoogGesloten
// records a debt that both FocusNaar and NaDialoog can settle: whichever gets to it first with the
// main window focused clears it, so one close brings one activation.
Activatieregels::Gevolg Activatieregels::FocusNaar(Venster venster, bool dialoogOpen)
{
    // Updated before any return, so a move from EigenForm by way of Ander to Hoofdvenster is no
    // return from EigenForm.
    const bool terugVanEigenForm = std::exchange(VorigeWasEigenForm, venster == Venster::EigenForm);
    if (venster != Venster::Hoofdvenster)
        return Gevolg::Niets;
    if (dialoogOpen)
        return Gevolg::DialoogTerug;
    const bool verschuldigd = std::exchange(ActivatieVerschuldigd, false);
    if (EersteActivatieGeweest && !terugVanEigenForm && !verschuldigd)
        return Gevolg::Niets;
    EersteActivatieGeweest = true;
    return Gevolg::Activeer;
}

void Activatieregels::DialoogGesloten()
{
    ActivatieVerschuldigd = true;
}

Activatieregels::Gevolg Activatieregels::NaDialoog(bool hoofdvensterHeeftFocus)
{
    if (!ActivatieVerschuldigd)
        return Gevolg::Niets;
    if (!hoofdvensterHeeftFocus)
        return Gevolg::VraagFocus;
    ActivatieVerschuldigd = false;
    return Gevolg::Activeer;
}

bool Activatieregels::EersteTonen()
{
    return !std::exchange(Getoond, true);
}

Activatieregels::Gevolg Activatieregels::NiemandActiveerde()
{
    if (std::exchange(EersteActivatieGeweest, true))
        return Gevolg::Niets;
    return Gevolg::Activeer;
}
