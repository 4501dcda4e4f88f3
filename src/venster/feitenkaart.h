// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fact map: a table of the whole-number facts met since the program
// started, a row per multiplicand and a column per multiplier, each cell
// marked and coloured by what happened to it. FEITENKAART (F10) opens it
// over the sheet; Escape or SLUITEN closes it and the focus goes back where
// it was. The map is built the first time it is opened.

#include <QObject>
#include <QPointer>

class Oefenblad;
class QKeyEvent;
class QLabel;
class QPushButton;
class QTableWidget;
class QWidget;

class Feitenoverzicht : public QObject {
    Q_OBJECT
public:
    Feitenoverzicht(Oefenblad& blad, QWidget* venster);
    void Verbind();

    // Escape closes the map while it is shown.
    bool Toets(const QKeyEvent& toets);
    bool IsOpen() const;

signals:
    // The map's controls exist now; their help and spoken texts are bound
    // by whoever binds the window's.
    void gebouwd(QWidget* gebied);

private:
    void KaartknopClick();
    void Bouw();
    void Vul();
    void Sluit(bool focusTerug);

    Oefenblad& Blad;
    QWidget* Venster;
    QPushButton* Kaartknop = nullptr;
    QWidget* KaartPaneel = nullptr;
    QTableWidget* Kaart = nullptr;
    QPushButton* Sluitknop = nullptr;
    QPointer<QWidget> VorigeFocus;
};
