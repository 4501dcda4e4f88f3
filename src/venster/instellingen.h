// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings panel: four number fields with their edit protocol and five
// options. The controls hold the settings; the values in force are handed
// out as a SomInstellingen. Every accepted change restarts the series with
// a fresh sheet.

#include "sommen.h"

#include <QKeyCombination>
#include <QObject>
#include <QString>

#include <cstdint>
#include <vector>

class Invoerveld;
class Plaatje;
class QCheckBox;
class QLabel;
class QWidget;

class Instellingenpaneel : public QObject {
    Q_OBJECT
public:
    // Makes the group box Instellingen with its fields and options.
    explicit Instellingenpaneel(QWidget* venster);
    void Verbind();

    // The settings a sum is drawn from: the values in force, never a text
    // that is being typed or was left unreadable.
    SomInstellingen HuidigeInstellingen() const;
    std::int32_t TimerMinuten() const;
    // Whether missed sums come back on the next sheets.
    bool HerhaalFouten() const;
    // RESET: the minutes back to "0", in force at once.
    void ZetTimerMinutenNul();
    // A timed run shuts the whole group box off, pictures included.
    void ZetBeschikbaar(bool beschikbaar);
    // Why a key cannot act now, in one sentence; empty when nothing of the
    // settings stands in its way. A control shut off is shut by a timed run.
    QString Waarom(const QWidget* besturing) const;
    // The key of START, which accepted minutes above 0 bring.
    void ZetStarttoets(QKeyCombination toets) { Starttoets = toets; }
    // The key of the minutes field, which START needs.
    QKeyCombination Minutentoets() const;

signals:
    // An accepted change: the series restarts with a new sheet.
    void gewijzigdeInstellingen();
    // A field was entered: VOLGENDE OEFENING hides until the next check.
    void veldBetreden();
    // Enter in a field: the pupil goes back to the first answer.
    void invoerBevestigd();
    // What became of an entry or an option, in words for a screen reader.
    // With focusErbij the field with the focus is named too: it may have
    // come there unsaid. An option clicked with the mouse sent the focus to
    // the box and back to where a screen reader still had it; a setting left
    // with a new value refilled som 1 while the focus was on its way there,
    // and a screen reader that saw its caret move first took it silently.
    void gemeld(const QString& tekst, bool focusErbij = false);
    // The printer picture was clicked: the print dialog is asked for.
    void printenGevraagd();
    // The info picture was clicked: the About panel is asked for.
    void infoGevraagd();
    // TimerMinuten was left with an accepted entry: START shows for a
    // number above 0.
    void timerMinutenAanvaard(std::int32_t minuten);

private:
    enum class Aanvaarding { Bereik, Decimalen, Timer };
    struct Getalveld {
        Invoerveld* Veld = nullptr;
        QString Oud;            // the text saved by the click, put back for an entry that reads as no number
        QString InKracht;       // the last accepted text, the value in force
        bool Bewerkt = false;   // clicked and not yet left
        bool Afgewezen = false; // Enter put a typed entry back
        Aanvaarding Regel = Aanvaarding::Bereik;
        QString Spreeknaam;     // the field's accessible name from its row
    };

    std::int32_t Instelling(const Getalveld& veld) const;
    void NoemInKracht(Getalveld& veld);
    void GetalveldClick(Getalveld& veld);
    void GetalveldKeyPress(Getalveld& veld);
    void GetalveldExit(Getalveld& veld);
    void AanvaardInvoer(Getalveld& veld, bool afgewezen);
    void MeldKeuze(QCheckBox* vak);
    void TekenKeuzeClick(QCheckBox* vak);
    void GeheleGetallenClick();
    void VermenigvuldigtalGroterDanVermenigvuldigerClick();
    void MaakPlaatjes();
    void MaakTafelkeuze(QWidget* venster);
    void TafelsEnter();
    void TafelsExit();
    QString TafelsInWoorden() const;

    QWidget* Venster;
    QWidget* Groep = nullptr;    // Instellingen
    QWidget* Groep1 = nullptr;
    QCheckBox* Positief = nullptr;
    QCheckBox* Negatief = nullptr;
    QCheckBox* PositiefNegatief = nullptr;
    QCheckBox* GeheleGetallen = nullptr;
    QCheckBox* VermenigvuldigtalGroterDanVermenigvuldiger = nullptr;
    QLabel* NaDeKomma = nullptr;
    Plaatje* Printerplaatje = nullptr;   // Image3
    Plaatje* Infoplaatje = nullptr;      // Image1
    Getalveld MaxTerm1;
    Getalveld MaxTerm2;
    Getalveld CijfersNaDeKomma;
    Getalveld TimerMinutenVeld;
    // The chosen tables and returning sums sit beside the series number,
    // where no control of the group box has to move.
    QLabel* TafelsLabel = nullptr;
    Invoerveld* Tafels = nullptr;
    QCheckBox* HerhaalFoutenVak = nullptr;
    std::vector<std::int32_t> TafelsInKracht;   // empty: every table
    QString TafelsSpreeknaam;
    bool TafelsNetBinnen = false;
    QKeyCombination Starttoets = QKeyCombination::fromCombined(0);   // the click that brings the focus selects the list
};
