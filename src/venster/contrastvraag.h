// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the program learns that the desktop asks for high contrast. GTK_THEME
// names the theme for every GTK program and wins over the desktop's own
// setting, as it does in GTK; it is read before the window shows, for free.
// Without it GNOME's settings are asked (the gtk-theme key, and the
// high-contrast switch of the accessibility settings with the colour scheme
// for its dark form) through the gsettings program, once the window shows:
// the start waits for nothing, and the look changes when the answers come.

#include "hoogcontrast.h"

#include <QObject>
#include <QString>

#include <array>

class QProcess;
class QWidget;

namespace Contrastvraag {

// A GTK theme name as GTK_THEME or the gtk-theme key gives it, with an
// optional variant after a colon ("HighContrast", "HighContrast:dark").
Contrastvorm UitThemanaam(const QString& naam);

// GNOME's three settings as gsettings prints them ("'HighContrast'",
// "true", "'prefer-dark'"); a key that could not be read is empty.
Contrastvorm UitInstellingen(const QString& gtkThema, const QString& hoogContrast, const QString& kleurenschema);

// Asks GNOME's settings; reports once, when every answer is in.
class Bureaubladvraag : public QObject {
    Q_OBJECT
public:
    explicit Bureaubladvraag(QObject* ouder = nullptr);
    void Vraag();
    // Asks once the window has painted itself.
    void VraagNaSchilderen(QWidget* venster);

signals:
    void beantwoord(Contrastvorm vorm);

protected:
    bool eventFilter(QObject* doel, QEvent* gebeurtenis) override;

private:
    void Antwoord();
    std::array<QProcess*, 3> Sleutels{};
    int Open = 0;
};

// Puts the look the desktop asks for on the program: GTK_THEME at once;
// else GNOME's settings, asked once the window has painted itself. Gives
// that question (it ends itself once answered), or none.
Bureaubladvraag* Volg(QWidget* venster);

} // namespace Contrastvraag
