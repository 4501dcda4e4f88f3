// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// After a print run is handed to CUPS: its jobs are watched for a while, so
// a printer that cannot be reached, or a job that stops, is aborted or held,
// is said at once instead of printing later, unattended. Polled by a timer:
// the window goes on meanwhile.

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

class Opdrachtwacht : public QObject {
    Q_OBJECT
public:
    explicit Opdrachtwacht(QObject* ouder = nullptr);

    // The jobs of one run on a queue; wasGepauzeerd: the queue was paused
    // when they were handed over, so their waiting is no failure.
    void Volg(const QString& wachtrij, const QList<int>& opdrachten, bool wasGepauzeerd);
    bool Bezig() const { return Klok.isActive(); }

    // How long a run is watched; a job still printing after that is no failure.
    static constexpr int DuurMs = 60000;

signals:
    // Every job of the run not yet printed was cancelled; reden says why.
    void mislukt(const QString& reden);

private:
    void Kijk();
    void Faal(const QString& reden);

    QTimer Klok;
    QElapsedTimer Sinds;
    qint64 LaatstBereikt = -1;
    QString Wachtrij;
    QList<int> Opdrachten;
    bool WasGepauzeerd = false;
};
