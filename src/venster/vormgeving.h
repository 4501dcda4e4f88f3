// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fonts, colours, cursors and pictures of the classic look, and the
// table-driven helper that creates, names and places the controls of a region.

#include "besturingen.h"

#include <QFont>
#include <QCursor>
#include <QIcon>
#include <QKeyCombination>
#include <QPalette>
#include <QPixmap>
#include <QSize>
#include <QRgb>
#include <QString>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <optional>

class QLabel;
class QWidget;

namespace Kleur {
// The classic system colours, so the look does not follow the desktop theme.
constexpr QRgb Knopschaduw = qRgb(160, 160, 160);
constexpr QRgb ActieveRand = qRgb(180, 180, 180);
constexpr QRgb InactiefOpschrift = qRgb(191, 205, 219);
constexpr QRgb Venster = qRgb(255, 255, 255);
constexpr QRgb GrijzeTekst = qRgb(109, 109, 109);
constexpr QRgb Bureaublad = qRgb(58, 110, 165);
constexpr QRgb Knoptekst = qRgb(0, 0, 0);
// Named colours.
constexpr QRgb Zwart = qRgb(0, 0, 0);
constexpr QRgb Wit = qRgb(255, 255, 255);
constexpr QRgb Grijs = qRgb(128, 128, 128);
constexpr QRgb Blauwgroen = qRgb(0, 128, 128);
constexpr QRgb Marineblauw = qRgb(0, 0, 128);
constexpr QRgb Kastanje = qRgb(128, 0, 0);
constexpr QRgb Paars = qRgb(128, 0, 128);
constexpr QRgb Limoen = qRgb(0, 255, 0);
constexpr QRgb Geel = qRgb(255, 255, 0);
constexpr QRgb Blauw = qRgb(0, 0, 255);
constexpr QRgb Groen = qRgb(0, 128, 0);
constexpr QRgb Rood = qRgb(255, 0, 0);
} // namespace Kleur

enum LetterStijl : unsigned { Gewoon = 0, Vet = 1, Schuin = 2, Onderlijnd = 4 };

struct Letter {
    const char* Familie = nullptr;   // nullptr: the parent's font
    int Pixels = 0;
    unsigned Stijl = Gewoon;
};

inline constexpr Letter SansSerif13{"MS Sans Serif", 13, Vet};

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
    Laag Stapel = Laag::Geen;            // regions of the window only
    Paneel::Stijl Rand = {};             // panels only: bevels and border line
    Bewaar In = {};
};

namespace Vormgeving {

// A classic face by its metric-compatible Liberation twin, the classic
// name as the second family: "MS Sans Serif", "Arial" and "@Arial Unicode MS"
// are Liberation Sans, "Times New Roman" is Liberation Serif.
QFont Lettertype(const char* klassiek);
QFont Lettertype(const Letter& letter);

QWidget* Maak(const Besturing& rij, QWidget* ouder);
void MaakAlle(std::initializer_list<Besturing> tabel, QWidget* ouder);

// What the rows said beyond the look, read back by the help, the screen
// reader support and the keys; they walk the window and name nobody.
void ZetHulp(QWidget* widget, const char* tekst);
std::optional<QString> Hulp(const QWidget* widget);   // none: not bound to the help box
QString Voorvoegsel(const QWidget* widget);
QString Beschrijving(const QWidget* widget);
QKeyCombination Toets(const QWidget* widget);
void ZetLaag(QWidget* widget, Laag laag);
// Raises the window's regions layer by layer.
void Stapel(QWidget* venster);

QString Tekst(const char* utf8);

// The program's own forms (the main window, the print dialog) are marked,
// so that closing any other window never counts as coming back from one.
void MarkeerEigenForm(QWidget* venster);
bool IsEigenForm(const QWidget* venster);

// Sets the tooltip and its five-second display time.
void ZetTip(QWidget* widget, const char* tip);

// A label that grows with its text; the given edge stays where it is.
void ZetGroeiendeTekst(QLabel* label, const QString& tekst, int minimaleBreedte, bool rechtsVast = false);

// Pictures are drawn from their SVG sources at the screen's pixel ratio, so
// they stay sharp on a scaled screen; sizes are in logical pixels.
QPixmap StopPlaatje(int breedte, int hoogte);
QPixmap PrinterPlaatje();
QPixmap ProgrammaIcoon(int grootte = 32);

// Button glyphs: a green tick for OK, a red cross for Cancel.
QIcon VinkGlyph();
QIcon KruisGlyph();

// The arrow with a barred circle, its hot spot at the arrow's tip.
QCursor GeenDropCursor();

// Every colour role in every colour group, as the program's own light look,
// set on the application: a desktop theme (a dark or high-contrast one)
// then changes no colour of ours, not even where a control leaves a role
// to its parent or to the application.
QPalette Programmapalet();
void ZetProgrammapalet();

// The scale at which a window of the given size (logical pixels at scale
// 1, title bar included) fits the available screen area (device pixels),
// given the scale the desktop asks for: that scale where it fits, else the
// largest that fits, never below 1.
qreal PassendeSchaal(QSize venster, QSize beschikbaar, qreal gevraagd);

} // namespace Vormgeving
