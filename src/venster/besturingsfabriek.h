// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table-driven factory that creates, names and places the controls of a
// region from their rows, and the facts the rows give beyond the look, kept
// by control for the help, the screen reader support, the keys and the
// stacking.

#include "besturingen.h"
#include "vormgeving.h"

#include <QKeyCombination>
#include <QRgb>
#include <QString>

#include <functional>
#include <initializer_list>
#include <optional>

class QWidget;

enum class Soort { Label, Veld, Regel, Getalveld, Vinkje, LinksVinkje, Knop, Paneel, Groep, Plaatje, Tekstvak, Tabel };

enum Eigenschap : unsigned {
    Verborgen = 1,
    Rechts = 2,        // text aligned right
    Midden = 4,        // text centred
    Afbreken = 8,      // long text wraps at the width
    Verboden = 16,     // no-drop cursor (arrow with a barred circle)
    Aangevinkt = 32,   // check box checked from the start
    Cirkel = 64,       // barred-circle cursor
};

struct Plek {
    int Links = 0;
    int Boven = 0;
    int Breedte = 0;
    int Hoogte = 0;
};

// The stacking of the window's regions, bottom to top. Each part puts its
// regions in a layer; the main window raises the layers in this order once
// every part has made its controls, so creation order carries no meaning.
// Regions of one layer keep their parts' order.
enum class Laag {
    Geen,          // inside a region: stacked by its own parent
    Kop,           // series number and its caption
    Stop,          // the stop picture
    Klok,          // the countdown
    Instellingen,
    Blad,          // the sheet, the points and their buttons
    Help,
    Document,      // the hidden worksheet
    Wedstrijdknoppen,   // START and RESET, above the countdown
    Uitslag,       // the results cover the sheet
    Melding,
    Info,          // the About panel covers everything
};

// Where a part keeps a control made from its table: one of its typed
// members. Rows without one make controls nobody needs to reach again.
class Bewaar {
public:
    Bewaar() = default;
    // Implicit, so a row reads `.In = Reeksteller`.
    template <class T>
    Bewaar(T*& plek)
        : Zet([&plek](QWidget* widget) { plek = static_cast<T*>(widget); })
    {
    }
    void operator()(QWidget* widget) const
    {
        if (Zet)
            Zet(widget);
    }

private:
    std::function<void(QWidget*)> Zet;
};

// One row of a part's table: every fact about one control, written with
// designated initializers so each value names its field. What a row leaves
// out keeps the default: no text, the parent's font and colours, no help.
struct Besturing {
    const char* Naam = nullptr;
    Soort Aard = Soort::Label;
    Plek Plaats = {};
    const char* Tekst = nullptr;
    Letter Lettertype = {};
    QRgb Voorgrond = 0;
    QRgb Achtergrond = 0;
    unsigned Eigenschappen = 0;
    const char* Hulp = nullptr;          // the help box's text under the mouse; "" empties the box
    const char* Tip = nullptr;           // tooltip
    const char* Spreeknaam = nullptr;    // what a screen reader calls it, where the caption says too little
    const char* Voorvoegsel = nullptr;   // a label read as "Voorvoegsel: caption", renewed with the caption
    const char* Beschrijving = nullptr;  // spoken after the name in place of a long help text
    QKeyCombination Toets = QKeyCombination::fromCombined(0);   // does what a click does
    const char* Toetsdoel = nullptr;     // what the key does, in the About panel's list of keys
    Laag Stapel = Laag::Geen;            // regions of the window only
    Paneel::Stijl Rand = {};             // panels only: bevels and border line
    Bewaar In = {};
};

namespace Fabriek {

QWidget* Maak(const Besturing& rij, QWidget* ouder);
void MaakAlle(std::initializer_list<Besturing> tabel, QWidget* ouder);

// What the rows said beyond the look, read back by the help, the screen
// reader support and the keys; they walk the window and name nobody.
void ZetHulp(QWidget* widget, const char* tekst);
std::optional<QString> Hulp(const QWidget* widget);   // none: not bound to the help box
QString Voorvoegsel(const QWidget* widget);
QString Beschrijving(const QWidget* widget);
// For a description that names other controls' keys, set once they exist.
void ZetBeschrijving(QWidget* widget, const QString& tekst);
QKeyCombination Toets(const QWidget* widget);
QString Toetsdoel(const QWidget* widget);
// A key as a pupil reads it ("F3", "Shift+F8"); the second form gives the
// key of the control's row. Every text that names a key writes it so.
QString Toetsnaam(QKeyCombination toets);
QString Toetsnaam(const QWidget* widget);
void ZetLaag(QWidget* widget, Laag laag);
// Raises the window's regions layer by layer.
void Stapel(QWidget* venster);

// The program's own forms (the main window, the print dialog) are marked,
// so that closing any other window never counts as coming back from one.
void MarkeerEigenForm(QWidget* venster);
bool IsEigenForm(const QWidget* venster);

// Sets the tooltip and its five-second display time.
void ZetTip(QWidget* widget, const char* tip);

} // namespace Fabriek
