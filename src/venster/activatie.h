// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When the main window counts as activated, which renews the sheet and
// prints: at its first showing, when it takes over from another form of
// ours, and when the print dialog has closed. Switching back from another
// program, a message box or a system dialog is no activation. While the
// print dialog is open a window manager may still hand the focus to the
// disabled main window: the dialog gets it back, so that its close brings
// the one activation. The rules alone, without any window.

class Activatieregels {
public:
    enum class Gevolg {
        Niets,
        Activeer,       // the main window's activation: a new sheet, the print step
        DialoogTerug,   // give the focus back to the open print dialog
        VraagFocus,     // ask for the focus; the activation comes with it
    };
    // Where the focus went.
    enum class Venster { Geen, Hoofdvenster, EigenForm, Ander };

    Gevolg FocusNaar(Venster venster, bool dialoogOpen);
    // The print dialog closed: the main window is owed one activation.
    void DialoogGesloten();
    // Right after the close: the owed activation comes now when the main
    // window has the focus already.
    Gevolg NaDialoog(bool hoofdvensterHeeftFocus);
    // True only at the window's first showing.
    bool EersteTonen();
    // Shortly after the first showing: a compositor that never activates
    // the window still brings the first sheet.
    Gevolg NiemandActiveerde();

private:
    bool Getoond = false;
    bool EersteActivatieGeweest = false;
    bool VorigeWasEigenForm = false;
    bool ActivatieVerschuldigd = false;
};
