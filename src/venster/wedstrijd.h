// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The timed run: START, the one-second tick with the countdown, the end
// with the results panel, and RESET. Moments are milliseconds (klok.h).

#include "wedstrijdbaan.h"

#include <QKeyCombination>
#include <QObject>

#include <cstdint>

class QKeyEvent;
class QLabel;
class QPushButton;
class QTimer;
class QWidget;

class Wedstrijd : public QObject {
    Q_OBJECT
public:
    // Makes the clock, START, RESET and the results panel Panel3; the run
    // commands the sheet and the settings through baan.
    Wedstrijd(Wedstrijdbaan& baan, QWidget* venster);
    void Verbind();

    // The timer minutes were accepted: START shows for a number above 0.
    void TimerMinutenAanvaard(std::int32_t minuten);

    // Escape presses RESET while it is shown, as a cancel button does.
    bool Toets(const QKeyEvent& toets);

    // The results in words, and the way back.
    QString Uitslagtekst() const;
    bool UitslagGetoond() const;
    // The key of START, and of the settings' minutes field that brings it.
    QKeyCombination Starttoets() const;
    void ZetMinutentoets(QKeyCombination toets) { Minutentoets = toets; }
    // Why a key of this part does nothing now; empty when it is not ours.
    QString Waarom(const QWidget* besturing) const;

signals:
    // The time is up: the sheet is checked and the results are shown.
    void afgelopen();
    // What the run says to a screen reader as it goes.
    void gemeld(const QString& tekst);
    // To be said at once, in answer to a key.
    void uitgesproken(const QString& tekst);

private:
    void StartknopClick();
    void TimerTik();
    void EindeWedstrijd();
    void ZetKloktekst(const QString& tekst);
    void OKKnop1Click();

    Wedstrijdbaan& Baan;
    QWidget* Venster;
    QTimer* Timer1;
    QLabel* KlokVenster = nullptr;
    QPushButton* Startknop = nullptr;
    QPushButton* ResetKnop = nullptr;  // OKKnop1
    QWidget* Uitslag = nullptr;        // Panel3
    QLabel* UitslagPunten = nullptr;   // Label48
    QLabel* UitslagMaximum = nullptr;  // Label49
    QLabel* UitslagPercentage = nullptr;   // Label51
    QString Resterend() const;
    bool TimerLoopt = false;
    bool Gewaarschuwd = false;
    std::int64_t EindTijd = 0;
    QKeyCombination Minutentoets = QKeyCombination::fromCombined(0);
};
