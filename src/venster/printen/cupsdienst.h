// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Questions to the print service (CUPS), each with a bounded wait: a
// service that hangs costs the window a few seconds, never more.

#include <QList>
#include <QString>

#include <optional>

namespace Cupsdienst {

// A queue as Qt's print dialog names it: "Klas7", or "Klas7/dubbel" for an
// instance of it with options of its own.
struct Wachtrij {
    QString Naam;
    QString Instantie;
    static Wachtrij Van(const QString& printernaam);
};

struct Printerstand {
    bool NeemtAan = true;
    bool Gepauzeerd = false;   // stopped by hand (cupsdisable): jobs wait, no failure
    QString Bericht;           // printer-state-message
    QString Redenen;           // printer-state-reasons
    QString Apparaat;          // device-uri, where CUPS says it
};

// Why a question could not be answered; empty when it was.
struct Antwoord {
    QString Fout;
    bool Onbereikbaar = false;   // the service itself did not answer
};

// The queue's state; nullopt with the reason when it is gone or CUPS does
// not answer.
std::optional<Printerstand> LeesPrinter(const Wachtrij& wachtrij, Antwoord& antwoord);

// The highest job number the service has given out; 0 when it has none or
// does not answer.
int HoogsteOpdracht();

// Our jobs on the queue numbered above na, oldest first.
QList<int> NieuweOpdrachten(const QString& wachtrij, int na);

enum class Opdrachtfase { Wacht, Vastgehouden, Bezig, Gestopt, Geannuleerd, Afgebroken, Klaar, Onbekend };

struct Opdrachtstand {
    Opdrachtfase Fase = Opdrachtfase::Onbekend;
    QString Redenen;   // job-state-reasons
    QString Bericht;   // job-printer-state-message
};

Opdrachtstand LeesOpdracht(int opdracht);
void Annuleer(const QString& wachtrij, int opdracht);

// Whether the device behind a network queue answers on its port (ipp, ipps,
// http, https, socket); true for other devices, which CUPS reaches itself.
bool ApparaatBereikbaar(const QString& apparaat);

} // namespace Cupsdienst
