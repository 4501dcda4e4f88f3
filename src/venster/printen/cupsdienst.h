// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Questions to the print service (CUPS), each with a bounded wait: a
// service that hangs costs the window a few seconds, never more.

#include <QHash>
#include <QList>
#include <QPageSize>
#include <QString>

#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <thread>
#include <type_traits>

namespace Cupsdienst {

// libcups does not always keep to a connection's timeout (a service that
// took the connection and stopped): runs taak on a thread of its own and
// waits for it at most limiet. nullopt when it did not finish in time; the
// thread then ends on its own, later.
template <typename Taak>
auto MetTijdslimiet(std::chrono::milliseconds limiet, Taak taak) -> std::optional<std::invoke_result_t<Taak>>
{
    using Uitkomst = std::invoke_result_t<Taak>;
    auto werk = std::make_shared<std::packaged_task<Uitkomst()>>(std::move(taak));
    std::future<Uitkomst> uitkomst = werk->get_future();
    std::thread([werk] { (*werk)(); }).detach();
    if (uitkomst.wait_for(limiet) != std::future_status::ready)
        return std::nullopt;
    return uitkomst.get();
}

// Whether the service answers a plain question within a few seconds. Qt's
// print dialog and printer ask it without a time limit, on the window's
// thread. True too where no service runs at all: the connection is refused
// at once, and Qt's questions fail as fast.
bool DienstAntwoordt();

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
    // What an instance sets apart from its queue, by the options' names in
    // lpoptions ("media" = "A5", "copies" = "2"); Qt's dialog neither shows
    // nor sends them, sides excepted.
    QHash<QString, QString> Instantieopties;
};

// A paper as CUPS names it: "A5", "Letter" or "iso_a5_148x210mm".
std::optional<QPageSize> PapierVan(const QString& media);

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
// Whether the job is cancelled now or had already ended; false when the
// service did not answer.
bool Annuleer(const QString& wachtrij, int opdracht);

// Whether the device behind a network queue answers on its port (ipp, ipps,
// http, https, socket); true for other devices, which CUPS reaches itself.
bool ApparaatBereikbaar(const QString& apparaat);

} // namespace Cupsdienst
