// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fonts, colours and the palette of the classic look, and the arithmetic of
// the window's scale. The controls are made by the factory
// (besturingsfabriek.h), the pictures drawn in plaatjes.h.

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

namespace Vormgeving {

// A classic face by its metric-compatible Liberation twin, the classic
// name as the second family: "MS Sans Serif", "Arial" and "@Arial Unicode MS"
// are Liberation Sans, "Times New Roman" is Liberation Serif.
QFont Lettertype(const char* klassiek);
QFont Lettertype(const Letter& letter);

QString Tekst(const char* utf8);

// A label that grows with its text; the given edge stays where it is.
void ZetGroeiendeTekst(QLabel* label, const QString& tekst, int minimaleBreedte, bool rechtsVast = false);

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
