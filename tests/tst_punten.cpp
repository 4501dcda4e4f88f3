// SPDX-License-Identifier: GPL-3.0-or-later
// The points of a series as values, without any window.

#include "punten.h"

#include <QtTest>

class TstPunten : public QObject {
    Q_OBJECT

private slots:
    void stand_data();
    void stand();
};

// Steps, separated by blanks: "c7" a check with 7 right, "v" the next sheet,
// "n3" three sums not tried, "r" a new series.
void TstPunten::stand_data()
{
    QTest::addColumn<QString>("stappen");
    QTest::addColumn<int>("nummer");
    QTest::addColumn<int>("behaald");
    QTest::addColumn<int>("maximum");

    QTest::newRow("new series") << "" << 1 << 0 << 10;
    QTest::newRow("one check") << "c7" << 1 << 7 << 10;
    QTest::newRow("checking again replaces") << "c7 c4" << 1 << 4 << 10;
    QTest::newRow("next sheet fixes the points") << "c7 v" << 2 << 7 << 20;
    QTest::newRow("next sheet adds to the fixed") << "c7 v c9" << 2 << 16 << 20;
    QTest::newRow("next sheet without a check") << "v v c2" << 3 << 2 << 30;
    QTest::newRow("sums not tried leave the maximum") << "c6 v c3 n4" << 2 << 9 << 16;
    QTest::newRow("a new series starts over") << "c7 v c9 r" << 1 << 0 << 10;
}

void TstPunten::stand()
{
    QFETCH(QString, stappen);
    Puntenstand punten;
    for (const QString& stap : stappen.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int getal = stap.mid(1).toInt();
        switch (stap.front().toLatin1()) {
        case 'c': punten.Gecontroleerd(getal); break;
        case 'v': punten.VolgendBlad(); break;
        case 'n': punten.NietGeprobeerd(getal); break;
        case 'r': punten.NieuweReeks(); break;
        default: QFAIL("unknown step");
        }
    }
    QTEST(int(punten.Reeksnummer()), "nummer");
    QTEST(int(punten.Behaald()), "behaald");
    QTEST(int(punten.Maximum()), "maximum");
}

QTEST_MAIN(TstPunten)
#include "tst_punten.moc"
