// SPDX-License-Identifier: GPL-3.0-or-later
#include "opdrachtwacht.h"

#include "cupsdienst.h"
#include "cupswoorden.h"

#include <QHash>
#include <QSet>

#include <mutex>
#include <optional>
#include <thread>

using namespace Cupsdienst;

namespace {

// Each queue once, in the order of its first job, so that Bekijk asks about a queue a single time
// however many jobs wait on it.
QStringList Wachtrijen(const QList<Opdrachtwacht::Opdracht>& opdrachten)
{
    QStringList namen;
    for (const auto& opdracht : opdrachten) {
        if (!namen.contains(opdracht.Wachtrij))
            namen << opdracht.Wachtrij;
    }
    return namen;
}

} // namespace

// What one look at CUPS saw.
struct Opdrachtwacht::Blik {
    // When false the look broke off early and the rest is incomplete; Verwerk then reads none of
    // it.
    bool DienstAntwoordt = true;
    struct Wachtrijstand {
        std::optional<Printerstand> Stand;
        QString Fout;
        // Stays true for a queue that is paused or not found, as its device is not asked for.
        bool Bereikbaar = true;
    };
    QHash<QString, Wachtrijstand> Wachtrijen;
    QHash<int, Opdrachtstand> Standen;
    QSet<int> Geannuleerd;   // cancelled in this look, or already ended
};

// Shared by the watcher and the threads of its looks, so it lives on when the watcher is destroyed
// first. Slot guards Wacht, which is null from that moment.
struct Opdrachtwacht::Brug {
    std::mutex Slot;
    Opdrachtwacht* Wacht = nullptr;
};

namespace {

// Runs on a thread of its own: every question may wait for CUPS.
Opdrachtwacht::Blik Bekijk(const QList<Opdrachtwacht::Opdracht>& opdrachten)
{
    Opdrachtwacht::Blik blik;
    for (const QString& naam : Wachtrijen(opdrachten)) {
        Antwoord antwoord;
        Opdrachtwacht::Blik::Wachtrijstand wachtrij;
        wachtrij.Stand = LeesPrinter(Wachtrij::Van(naam), antwoord);
        // One question without an answer ends the look, rather than letting each following
        // question wait as well.
        if (antwoord.Onbereikbaar) {
            blik.DienstAntwoordt = false;
            return blik;
        }
        wachtrij.Fout = antwoord.Fout;
        // A paused queue does not reach for its device.
        if (wachtrij.Stand && !wachtrij.Stand->Gepauzeerd)
            wachtrij.Bereikbaar = !wachtrij.Stand->Redenen.contains(QLatin1String("offline-report"))
                && ApparaatBereikbaar(wachtrij.Stand->Apparaat);
        blik.Wachtrijen.insert(naam, wachtrij);
    }
    for (const auto& opdracht : opdrachten) {
        // A job with a reason is cancelled here, not where the reason was set: Verwerk marks it
        // and the next look carries it out. If cancelling fails the job stays in the list and is
        // tried again at the look after that.
        if (!opdracht.Reden.isEmpty()) {
            if (Annuleer(opdracht.Wachtrij, opdracht.Nummer))
                blik.Geannuleerd.insert(opdracht.Nummer);
        } else {
            blik.Standen.insert(opdracht.Nummer, LeesOpdracht(opdracht.Nummer));
        }
    }
    return blik;
}

} // namespace

Opdrachtwacht::Opdrachtwacht(QObject* ouder) : QObject(ouder), Terug(std::make_shared<Brug>())
{
    Terug->Wacht = this;
    Klok.setInterval(TussenpozeMs);
    connect(&Klok, &QTimer::timeout, this, &Opdrachtwacht::Kijk);
}

Opdrachtwacht::~Opdrachtwacht()
{
    // Waits for a thread that is just posting its answer; a thread that comes later finds null and
    // drops its own. Qt discards calls already queued for a destroyed object.
    const std::lock_guard slot(Terug->Slot);
    Terug->Wacht = nullptr;
}

void Opdrachtwacht::Volg(const QString& wachtrij, const QList<int>& opdrachten)
{
    for (const int nummer : opdrachten)
        Opdrachten.append({wachtrij, nummer, {}, false});
    // Jobs of an earlier run may still be open, so the whole list is tested and not only the new
    // numbers.
    if (!Opdrachten.isEmpty())
        Klok.start();
}

void Opdrachtwacht::Kijk()
{
    if (Opdrachten.isEmpty()) {
        Klok.stop();
        return;
    }
    // One look at a time. The clock ticks on meanwhile, which is how a hanging look is noticed: at
    // 500 ms a tick, about twelve ticks pass before StilteMs is exceeded.
    if (Kijkend) {
        // A look that takes this long is a service that stopped answering.
        if (Kijktijd.elapsed() > StilteMs)
            ZegStilte();
        return;
    }
    Kijkend = true;
    Kijktijd.start();
    // The thread works on copies of the list and of the shared pointer and touches no member. It
    // is detached, so neither the window nor the destructor waits for CUPS.
    std::thread([brug = Terug, opdrachten = Opdrachten] {
        const Blik blik = Bekijk(opdrachten);
        // Taken only after the look is done; held during it, the destructor would have to wait for
        // CUPS.
        const std::lock_guard slot(brug->Slot);
        if (Opdrachtwacht* wacht = brug->Wacht)
            QMetaObject::invokeMethod(wacht, [wacht, blik] { wacht->Verwerk(blik); }, Qt::QueuedConnection);
    }).detach();
}

// Marks every open job on the queue, so one failed job takes the others with it. A job that
// already has a reason keeps the first one, and nothing leaves the list here.
void Opdrachtwacht::Stop(const QString& wachtrij, const QString& reden)
{
    for (Opdracht& opdracht : Opdrachten) {
        if (opdracht.Wachtrij == wachtrij && opdracht.Reden.isEmpty())
            opdracht.Reden = reden;
    }
}

void Opdrachtwacht::ZegStilte()
{
    // Nothing can be cancelled now; it will be as soon as CUPS answers.
    if (std::exchange(DienstZweeg, true) || Opdrachten.isEmpty())
        return;
    const QString zin = QStringLiteral("De afdrukdienst (CUPS) antwoordt niet meer");
    for (Opdracht& opdracht : Opdrachten) {
        if (opdracht.Reden.isEmpty())
            opdracht.Reden = zin;
        // Keeps Verwerk from reporting these jobs a second time once they are really cancelled.
        opdracht.Gezegd = true;
    }
    emit mislukt(zin + QStringLiteral("; wat nog niet gedrukt was, wordt geannuleerd zodra hij weer antwoordt"));
}

// Runs on the watcher's own thread through the queued call. Cancelled jobs leave first, then each
// job's state is judged, then the queues, which need the set of printing queues that the second
// pass fills.
void Opdrachtwacht::Verwerk(const Blik& blik)
{
    // Before the early return: otherwise Kijk would never start another look after a silence.
    Kijkend = false;
    if (!blik.DienstAntwoordt)
        return ZegStilte();
    DienstZweeg = false;

    // The jobs this look cancelled, said once for each queue and reason.
    QStringList gezegd;
    for (qsizetype i = 0; i < Opdrachten.size();) {
        // A copy, since its reason is still needed after removeAt. The index stays put on a
        // removal because the next job slides into its place.
        const Opdracht opdracht = Opdrachten[i];
        if (!blik.Geannuleerd.contains(opdracht.Nummer)) {
            ++i;
            continue;
        }
        Opdrachten.removeAt(i);
        const QString zin = opdracht.Reden + QStringLiteral("; wat nog niet gedrukt was, is geannuleerd");
        // Three jobs stopped for the same reason on one queue give one message.
        if (!opdracht.Gezegd && !gezegd.contains(zin))
            gezegd << zin;
    }

    // Queues with a job that waits to print now: their printer must be there.
    QSet<QString> drukken;
    for (qsizetype i = 0; i < Opdrachten.size();) {
        const Opdracht& opdracht = Opdrachten[i];
        const auto stand = blik.Standen.constFind(opdracht.Nummer);
        // Skips a job that Volg added after the look began, which has no state yet, and one that
        // already has a reason, also when Stop set it earlier in this same pass.
        if (stand == blik.Standen.cend() || !opdracht.Reden.isEmpty()) {
            ++i;
            continue;
        }
        switch (stand->Fase) {
        case Opdrachtfase::Klaar:
            Opdrachten.removeAt(i);
            continue;
        case Opdrachtfase::Geannuleerd:
        case Opdrachtfase::Afgebroken:
        case Opdrachtfase::Gestopt:
            Stop(opdracht.Wachtrij,
                 MetWoorden(QStringLiteral("De afdrukopdracht op '%1' is afgebroken").arg(opdracht.Wachtrij), stand->Bericht));
            break;
        case Opdrachtfase::Vastgehouden:
            // Held until a time the teacher chose (Qt's scheduled printing):
            // it waits, as asked.
            if (!stand->Redenen.split(QLatin1Char(',')).contains(QLatin1String("job-hold-until-specified")))
                Stop(opdracht.Wachtrij, MetWoorden(QStringLiteral("De afdrukopdracht op '%1' wordt vastgehouden")
                                                    .arg(opdracht.Wachtrij),
                                                stand->Bericht));
            break;
        case Opdrachtfase::Wacht:
        case Opdrachtfase::Bezig:
        case Opdrachtfase::Onbekend:
            // An unknown state counts as waiting: the job stays watched and its printer must be
            // reachable.
            drukken.insert(opdracht.Wachtrij);
            break;
        }
        ++i;
    }

    for (auto wachtrij = blik.Wachtrijen.cbegin(); wachtrij != blik.Wachtrijen.cend(); ++wachtrij) {
        const QString& naam = wachtrij.key();
        if (!wachtrij->Stand) {
            Stop(naam, MetWoorden(QStringLiteral("De printer '%1' bestaat niet (meer)").arg(naam), wachtrij->Fout));
            continue;
        }
        // A paused queue keeps its jobs until it is resumed, paused before the
        // run or during it, and is not asked for its device.
        if (!wachtrij->Bereikbaar && drukken.contains(naam))
            Stop(naam, QStringLiteral("De printer '%1' is niet te bereiken").arg(naam));
    }
    if (Opdrachten.isEmpty())
        Klok.stop();
    // Emitted after all the loops, because a directly connected slot may call Volg or
    // AnnuleerAlles and change the list.
    for (const QString& zin : std::as_const(gezegd))
        emit mislukt(zin);
}

bool Opdrachtwacht::AnnuleerAlles()
{
    const auto geannuleerd = MetTijdslimiet(std::chrono::seconds(AnnuleerS), [opdrachten = Opdrachten] {
        QSet<int> nummers;
        for (const auto& opdracht : opdrachten) {
            if (Annuleer(opdracht.Wachtrij, opdracht.Nummer))
                nummers.insert(opdracht.Nummer);
        }
        return nummers;
    });
    // Without an answer in time nothing is removed, so every job stays watched and the result is
    // false. A look still under way may report jobs removed here; Verwerk walks its own list, so
    // those entries match nothing.
    if (geannuleerd)
        Opdrachten.removeIf([&geannuleerd](const Opdracht& opdracht) { return geannuleerd->contains(opdracht.Nummer); });
    if (!Opdrachten.isEmpty())
        return false;
    Klok.stop();
    return true;
}
