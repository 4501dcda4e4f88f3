#pragma once
// Fonts, colours, cursors and pictures of the classic look, and the
// table-driven helper that creates, names and places the controls of a region.

#include <QFont>
#include <QHash>
#include <QCursor>
#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <QSize>
#include <QRgb>
#include <QString>
#include <QWidget>

#include <initializer_list>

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

enum class Soort { Label, Veld, Vinkje, LinksVinkje, Knop, Paneel, Groep, Plaatje, Tekstvak };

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

// One row of a region table, written with designated initializers so each
// value names its field; what a row leaves out keeps the default: no text,
// the parent's font and colours. Tooltips and help texts are bound by name
// elsewhere.
struct Besturing {
    const char* Naam = nullptr;
    Soort Aard = Soort::Label;
    Plek Plaats = {};
    const char* Tekst = nullptr;
    Letter Lettertype = {};
    QRgb Voorgrond = 0;
    QRgb Achtergrond = 0;
    unsigned Eigenschappen = 0;
};

// The controls made from tables, by name. Asking for a name that was never
// made, or for the wrong kind, stops the program at once: a renamed control
// shows at start-up, not as a null pointer in some later handler.
class Besturingen {
public:
    void Voeg(QWidget* widget);
    void Voeg(const Besturingen& andere);

    template <class T = QWidget>
    T* Neem(const char* naam) const
    {
        T* widget = qobject_cast<T*>(Zoek(naam));
        if (!widget)
            Ontbreekt(naam, T::staticMetaObject.className());
        return widget;
    }

private:
    QWidget* Zoek(const char* naam) const;
    [[noreturn]] static void Ontbreekt(const char* naam, const char* soort);

    QHash<QString, QWidget*> Widgets;
};

namespace Vormgeving {

// A classic face by its metric-compatible Liberation twin, the classic
// name as the second family: "MS Sans Serif", "Arial" and "@Arial Unicode MS"
// are Liberation Sans, "Times New Roman" is Liberation Serif.
QFont Lettertype(const char* klassiek);
QFont Lettertype(const Letter& letter);

QWidget* Maak(const Besturing& rij, QWidget* ouder);
Besturingen MaakAlle(std::initializer_list<Besturing> tabel, QWidget* ouder);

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
