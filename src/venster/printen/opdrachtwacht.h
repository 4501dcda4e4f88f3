// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// After a print run is handed to CUPS: every job the program handed over is
// watched until it has printed, is cancelled or the program ends, so a
// printer that cannot be reached, or a job that stops, is aborted or held,
// is said at once instead of printing later, unattended. A second print adds
// its jobs; a long queue ahead of them changes nothing. Each look at CUPS
// runs on a thread of its own: a print service that hangs never holds up
// the window.

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class Opdrachtwacht : public QObject {
    Q_OBJECT
public:
    explicit Opdrachtwacht(QObject* ouder = nullptr);
    ~Opdrachtwacht() override;

    // The jobs of one run on a queue. A queue paused (before the run or
    // during it) keeps them, and a job held until a chosen time waits for
    // it: neither is a failure.
    void Volg(const QString& wachtrij, const QList<int>& opdrachten);
    // Jobs handed over that have not yet printed or been cancelled.
    bool Bezig() const { return !Opdrachten.isEmpty(); }
    qsizetype AantalOpen() const { return Opdrachten.size(); }

    // Cancels every job not yet printed, waiting for CUPS at most a few
    // seconds; false when some could not be cancelled (the service did not
    // answer): those are still watched.
    bool AnnuleerAlles();

    // How often CUPS is asked, and how long cancelling may wait for it.
    static constexpr int TussenpozeMs = 500;
    static constexpr int AnnuleerS = 5;
    // A look takes a few seconds at most where a printer's host is gone;
    // one that takes longer is a print service that stopped answering.
    static constexpr int StilteMs = 6000;

    struct Opdracht {
        QString Wachtrij;
        int Nummer = 0;
        QString Reden;   // set: to be cancelled, and then said with this reason
        bool Gezegd = false;   // its end has been said already
    };
    struct Blik;

signals:
    // Every job on a queue not yet printed was cancelled (or will be as soon
    // as the service answers again); reden says why.
    void mislukt(const QString& reden);

private:
    void Kijk();
    void Verwerk(const Blik& blik);
    void Stop(const QString& wachtrij, const QString& reden);
    void ZegStilte();

    QTimer Klok;
    QList<Opdracht> Opdrachten;
    bool Kijkend = false;          // a look is under way on its thread
    QElapsedTimer Kijktijd;        // since it began
    bool DienstZweeg = false;      // the service's silence has been said
    struct Brug;
    std::shared_ptr<Brug> Terug;   // how a look's thread hands its answer back
};
