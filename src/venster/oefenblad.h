// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sheet: ten sums with their answer fields and verdicts, the checking,
// and the points of the series with the series number.

#include "feiten.h"
#include "herhaling.h"
#include "punten.h"
#include "sommen.h"
#include "wedstrijdbaan.h"

#include <QObject>

#include <array>
#include <optional>

#include <QString>

class Instellingenpaneel;
class Invoerveld;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

class Oefenblad : public QObject {
    Q_OBJECT
public:
    static constexpr int AantalRijen = 10;

    struct Rij {
        QLabel* Term1 = nullptr;
        QLabel* Term2 = nullptr;
        Invoerveld* Result = nullptr;
        QLabel* Kontrol = nullptr;
    };

    // Makes the sheet Panel1 with its rows, the points Panel2, the series
    // number and the two buttons. The settings in force are asked for at
    // every sum.
    Oefenblad(const Instellingenpaneel& instellingen, QWidget* venster);
    void Verbind();

    // One sum drawn into row i (0 to 9), its answer and verdict emptied.
    SomTeksten MaakSom(int rij);
    // A sum drawn elsewhere (a returning sum, a class set's sheet) into
    // row i, the same way.
    void ZetSom(int rij, const SomTeksten& som);
    // The settings in force, as the sums are drawn from them.
    SomInstellingen HuidigeInstellingen() const;
    void NieuweOefening();
    void KontroleerOefening();
    void NieuweReeks();
    // A new series with a new sheet: what every change of the settings,
    // START and RESET do.
    void Herstart();
    void ToonPunten();
    // Entering any answer or settings field hides VOLGENDE OEFENING.
    void VerbergVolgendeOefening();
    void FocusEersteAntwoord();

    // The end of a timed run locks the sheet, hides CONTROLEER, checks it
    // and takes the empty answers at its foot off the maximum; RESET opens
    // it again.
    Eindstand SluitBlad();
    void Ontgrendel();

    // The last check in words, for the pupil who does not see the verdicts:
    // "7 van de 10 goed; fout: som 3 en som 8; behaalde punten 7 op 10".
    QString Uitkomst() const;
    // A sheet renewed without the pupil asking (the print dialog closed):
    // "Een nieuw blad; som 1: 7 keer 6."
    QString NieuwBlad() const;
    // The whole sheet as the rows read: "som 1: 7 keer 6, antwoord 42, GOED; ...".
    QString Bladtekst() const;
    // Why a key of this part does nothing now; empty when it is not ours.
    QString Waarom(const QWidget* besturing) const;

    // Every whole-number fact judged since the program started.
    const Feitenboek& Feiten() const { return Boek; }

signals:
    // CONTROLEER was pressed: every row is judged and the points counted.
    void gecontroleerd();
    // VOLGENDE OEFENING brought the next sheet of the series.
    void volgendeOefening(const QString& stand);
    // A check changed what the fact book knows.
    void feitenBijgewerkt();

private:
    // The sheet on screen is left: its last verdicts decide which sums
    // come back.
    void BladVerlaten();
    using Verdicten = std::array<bool, AantalRijen>;
    // Judges every row and counts the points, without noting any fact.
    Verdicten Beoordeel();
    // Notes the facts of the first rijen rows in the fact book; the
    // verdicts of every row become the sheet's last.
    void NoteerFeiten(int rijen, const Verdicten& goed);
    void OefResultClick(int rij);
    void OefResultExit(int rij);
    void OefResultKeyPress(int rij);
    void KontroleerClick();
    bool KontroleerSom(const QString& antwoord, const QString& term1, QLabel* kontrol, const QString& term2);
    void ToonReeksnummer();
    void VolgendeOefeningClick();
    void Vergrendel();
    // The empty answer fields at the foot of the sheet, up to the first
    // answered one.
    int OnbeantwoordAanEinde() const;

    QWidget* Venster;
    const Instellingenpaneel& Instellingen;
    std::array<Rij, AantalRijen> Rijen;
    QWidget* BladPaneel = nullptr;           // Panel1
    QWidget* PuntenPaneel = nullptr;         // Panel2
    QLabel* Reeksteller = nullptr;
    QLabel* BehaaldePuntenLabel = nullptr;   // Label6
    QLabel* MaximumPuntenLabel = nullptr;    // Label8
    QPushButton* VolgendeOefening = nullptr;
    QPushButton* Kontroleer = nullptr;

    // The sheet as values, which the labels show: its sums, the answers as
    // they were judged, the last verdict of each row (none before the first
    // check of the sheet), the points and the series number.
    std::array<SomTeksten, AantalRijen> Sommen;
    std::array<QString, AantalRijen> Antwoorden;
    std::array<std::optional<bool>, AantalRijen> Oordelen;
    Puntenstand Punten;
    Herhaling Terugkomers;
    Feitenboek Boek;
};
