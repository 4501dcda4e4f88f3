// SPDX-License-Identifier: GPL-3.0-or-later
#include "opdrachtwacht.h"

#include "cupsdienst.h"

using namespace Cupsdienst;

namespace {

QString MetCups(const QString& zin, const QString& cups)
{
    QString woorden = cups.trimmed();
    while (woorden.endsWith(QLatin1Char('.')))
        woorden.chop(1);
    return woorden.isEmpty() ? zin : zin + QStringLiteral(": ") + woorden;
}

} // namespace

Opdrachtwacht::Opdrachtwacht(QObject* ouder) : QObject(ouder)
{
    Klok.setInterval(500);
    connect(&Klok, &QTimer::timeout, this, &Opdrachtwacht::Kijk);
}

void Opdrachtwacht::Volg(const QString& wachtrij, const QList<int>& opdrachten, bool wasGepauzeerd)
{
    Wachtrij = wachtrij;
    Opdrachten = opdrachten;
    WasGepauzeerd = wasGepauzeerd;
    LaatstBereikt = -1;
    Sinds.start();
    if (!Opdrachten.isEmpty())
        Klok.start();
}

void Opdrachtwacht::Faal(const QString& reden)
{
    Klok.stop();
    for (const int opdracht : std::as_const(Opdrachten))
        Annuleer(Wachtrij, opdracht);
    Opdrachten.clear();
    emit mislukt(reden);
}

void Opdrachtwacht::Kijk()
{
    const QString geannuleerd = QStringLiteral("; wat nog niet gedrukt was, is geannuleerd");
    for (qsizetype i = 0; i < Opdrachten.size();) {
        const Opdrachtstand stand = LeesOpdracht(Opdrachten[i]);
        switch (stand.Fase) {
        case Opdrachtfase::Klaar:
            Opdrachten.removeAt(i);
            continue;
        case Opdrachtfase::Geannuleerd:
        case Opdrachtfase::Afgebroken:
        case Opdrachtfase::Gestopt:
            return Faal(MetCups(QStringLiteral("De afdrukopdracht op '%1' is afgebroken").arg(Wachtrij) + geannuleerd,
                                stand.Bericht));
        case Opdrachtfase::Vastgehouden:
            return Faal(MetCups(QStringLiteral("De afdrukopdracht op '%1' wordt vastgehouden").arg(Wachtrij)
                                    + geannuleerd,
                                stand.Bericht));
        case Opdrachtfase::Wacht:
        case Opdrachtfase::Bezig:
        case Opdrachtfase::Onbekend:
            break;
        }
        ++i;
    }
    if (Opdrachten.isEmpty() || Sinds.elapsed() > DuurMs) {
        Klok.stop();
        return;
    }

    Antwoord antwoord;
    const auto printer = LeesPrinter(Wachtrij::Van(Wachtrij), antwoord);
    if (!printer)
        return;
    if (printer->Gepauzeerd) {
        // Paused by hand before the run: the jobs wait for it, as they should.
        // Stopped during the run: CUPS stopped it on a failure.
        if (WasGepauzeerd)
            Klok.stop();
        else
            Faal(MetCups(QStringLiteral("De printer '%1' is gestopt").arg(Wachtrij) + geannuleerd, printer->Bericht));
        return;
    }
    // Asking the device takes up to a few seconds when it is gone: once a second.
    if (Sinds.elapsed() - LaatstBereikt < 1000)
        return;
    LaatstBereikt = Sinds.elapsed();
    if (printer->Redenen.contains(QLatin1String("offline-report")) || !ApparaatBereikbaar(printer->Apparaat)) {
        Faal(MetCups(QStringLiteral("De printer '%1' is niet te bereiken").arg(Wachtrij) + geannuleerd,
                     printer->Bericht));
    }
}
