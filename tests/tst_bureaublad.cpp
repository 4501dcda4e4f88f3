// SPDX-License-Identifier: GPL-3.0-or-later
// What a desktop may do to the window: maximise it (Qt's own title bar on
// Wayland has the button) and scale it beyond the screen.

#include "dialoogwachter.h"
#include "venster.h"

#include <QWindow>

class TstBureaublad : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Programmastijl(); }
    void vergrotenKeertTerug_data();
    void vergrotenKeertTerug();
    void passendeSchaal_data();
    void passendeSchaal();
};

void TstBureaublad::vergrotenKeertTerug_data()
{
    RijPerVergroting();
}

// The title bar's button asks the window itself; the window comes back to
// its one size and state with the sheet, series and points as they were.
void TstBureaublad::vergrotenKeertTerug()
{
    QFETCH(int, stand);
    Venster v;
    QVERIFY(v.toon());
    v.typ(1, QStringLiteral("7"));
    const QStringList sommen = v.sommen();
    v.form()->windowHandle()->setWindowStates(Qt::WindowStates(stand));
    QTRY_COMPARE(v.form()->windowHandle()->windowStates(), Qt::WindowStates(Qt::WindowNoState));
    QTRY_COMPARE(v.form()->size(), QSize(888, 647));
    QCOMPARE(v.form()->minimumSize(), QSize(888, 647));
    QCOMPARE(v.form()->maximumSize(), QSize(888, 647));
    QCOMPARE(v.sommen(), sommen);
    QCOMPARE(v.antwoord(1)->text(), QStringLiteral("7"));
    QCOMPARE(v.stand(), (QStringList{"1", "0", "10"}));
}

void TstBureaublad::passendeSchaal_data()
{
    QTest::addColumn<QSize>("venster");
    QTest::addColumn<QSize>("beschikbaar");
    QTest::addColumn<qreal>("gevraagd");
    QTest::addColumn<qreal>("schaal");
    QTest::newRow("200 % on 1920x1080 with a panel") << QSize(896, 687) << QSize(1920, 1040) << 2.0 << 1.5;
    QTest::newRow("200 % on 3840x2160") << QSize(896, 687) << QSize(3840, 2120) << 2.0 << 2.0;
    QTest::newRow("150 % on 1366x768") << QSize(896, 687) << QSize(1366, 740) << 1.5 << 1.05;
    QTest::newRow("100 % on 1366x768") << QSize(896, 687) << QSize(1366, 740) << 1.0 << 1.0;
    QTest::newRow("125 % on 1280x720: never below 100 %") << QSize(896, 687) << QSize(1280, 690) << 1.25 << 1.0;
    QTest::newRow("wide but low screen") << QSize(896, 687) << QSize(2560, 1080) << 2.0 << 1.55;
}

void TstBureaublad::passendeSchaal()
{
    QFETCH(QSize, venster);
    QFETCH(QSize, beschikbaar);
    QFETCH(qreal, gevraagd);
    QFETCH(qreal, schaal);
    QCOMPARE(Vormgeving::PassendeSchaal(venster, beschikbaar, gevraagd), schaal);
}

QTEST_MAIN(TstBureaublad)
#include "tst_bureaublad.moc"
