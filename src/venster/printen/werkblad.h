// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The written worksheet: the printer picture opens the print dialog, and
// the main window's activation after a confirmed dialog draws forty sums,
// composes the worksheet (and the solutions sheet) in the hidden document
// RichEdit1 and prints them.

#include "afdrukken.h"
#include "bladregels.h"
#include "opdrachtwacht.h"
#include "printdialoog.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <string>
#include <vector>

class Oefenblad;
class QPrinter;
class QTextEdit;
class QWidget;

class Werkblad : public QObject {
    Q_OBJECT
public:
    // Makes the hidden document RichEdit1; the forty sums are drawn on row 1
    // of the sheet.
    Werkblad(Oefenblad& blad, QWidget* venster);
    ~Werkblad() override;
    void Verbind();

    // The print step after every new sheet on activation: prints only when
    // the print dialog has just been confirmed.
    void PrintSchriftelijkeOefening();
    // What a click on the printer picture does: opens the print dialog.
    void OpenPrintdialoog();

    // Closing the program while jobs it handed over have not yet printed:
    // asks the teacher whether to cancel them or let them print unwatched.
    // False: the program stays open (the teacher went back, or CUPS did
    // not answer the cancel, which has been said).
    bool MagSluiten();

    bool DialoogOpen() const;
    void ActiveerDialoog();
    // What the print dialog last handed over, as the print step left it.
    const PrintOverdracht& Printstand() const { return Overdracht; }

signals:
    // The print dialog was answered and has closed; the main window owes
    // itself an activation.
    void dialoogGesloten();
    // Where a print run went, or why it failed, in one sentence.
    void gemeld(const QString& tekst);

private:
    // The sheets of this print into Opgaven and Bladcodes: drawn on row 1 as
    // ever for one sheet without a code; otherwise each from its code, and
    // row 1 shows the last sheet's last sum.
    void TrekBladen();
    void Print();
    Afdruk DrukBlad(Blad blad, const QString& bestand);
    QString Verslag(const Afdruk& werkblad, const Afdruk& sleutel, int exemplaren) const;

    Oefenblad& BladOpScherm;
    QWidget* Venster;
    QTextEdit* RichEdit1 = nullptr;
    QString Scheidingsregel;
    PrintOverdracht Overdracht;
    std::vector<Opgaventabel> Opgaven;
    std::vector<std::string> Bladcodes;   // one per sheet; empty strings: no code printed
    QPointer<TPrintDialoog1> PrintDialoog;
    std::unique_ptr<QPrinter> Printer;
    QString LaatsteBestand;   // the file last chosen in the printer setup; empty: a queue
    Opdrachtwacht Wacht;
};
