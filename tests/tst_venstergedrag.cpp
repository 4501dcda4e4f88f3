// SPDX-License-Identifier: GPL-3.0-or-later
// The main window among other windows on a real desktop: its close box
// while the print dialog has shut it off, a context menu left open when a
// timed run ends, and a window larger than the screen.

#include "dialoogwachter.h"
#include "klok.h"
#include "nepklok.h"
#include "venster.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QWindow>

class TstVenstergedrag : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void sluitknopTerwijlDialoogOpen();
    void menuSluitBijEindeWedstrijd();
    void titelbalkOpHetScherm();
};

namespace {

} // namespace

void TstVenstergedrag::initTestCase()
{
    Programmastijl();
    NepKlok::Neem();
}

void TstVenstergedrag::cleanupTestCase()
{
    NepKlok::Los();
}

// A window manager's close of the disabled main window is ignored, as every
// other click on it: the program goes on and the dialog keeps the focus.
void TstVenstergedrag::sluitknopTerwijlDialoogOpen()
{
    Dialoogwachter wachter;   // cancels the printer setup
    Venster v;
    QVERIFY(v.toon());
    TPrintDialoog1* dialoog = OpenPrintdialoog(v);
    QVERIFY(dialoog);

    QTimer::singleShot(0, v.form(), [&] {
        QCloseEvent sluiten;
        QCoreApplication::sendEvent(v.form()->windowHandle(), &sluiten);
    });
    // The program is still running when this ends the loop.
    QTimer::singleShot(500, [] { QCoreApplication::exit(7); });
    QCOMPARE(QCoreApplication::exec(), 7);
    QVERIFY(v.form()->isVisible());
    QCOMPARE(OpenDialoog(), dialoog);
    QTRY_VERIFY(dialoog->isActiveWindow());

    // Once the dialog is answered the close box ends the program again.
    QTest::keyClick(dialoog, Qt::Key_Escape);
    QTRY_VERIFY(v.form()->isEnabled());
    QTimer::singleShot(0, v.form(), [&] { v.form()->close(); });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
    QCOMPARE(QCoreApplication::exec(), 0);
}

// A context menu opened on an answer field during a run closes when the
// time is up; it would otherwise stay above the results and act on the
// locked sheet.
void TstVenstergedrag::menuSluitBijEindeWedstrijd()
{
    Venster v;
    QVERIFY(v.toon());
    QVERIFY(v.startWedstrijd(1));
    v.typ(1, "-1");   // never right with the default, positive sums

    QContextMenuEvent rechts(QContextMenuEvent::Mouse, v.antwoord(1)->rect().center(),
                             v.antwoord(1)->mapToGlobal(v.antwoord(1)->rect().center()));
    QCoreApplication::sendEvent(v.antwoord(1), &rechts);
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));

    NepKlok::Nu += 61 * 1000;
    QMetaObject::invokeMethod(v.zoek<QTimer>(Naam::Timer1), "timeout", Qt::DirectConnection);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    QVERIFY(v.zoek(Naam::Panel3)->isVisible());
    QCOMPARE(v.tekst(Naam::Label48), QStringLiteral("0"));
    QCOMPARE(v.tekst(Naam::Label49), QStringLiteral("1"));
}

// A window larger than the screen is not centred off it: its top-left, where
// the title bar is, stays on the screen, so it can be reached and moved.
void TstVenstergedrag::titelbalkOpHetScherm()
{
    Venster v;
    const QRect ruimte = v.form()->screen()->availableGeometry();
    if (ruimte.width() >= v.form()->width() && ruimte.height() >= v.form()->height())
        QSKIP("the screen holds the whole window");
    QVERIFY(ruimte.contains(v.form()->pos()));
}

QTEST_MAIN(TstVenstergedrag)
#include "tst_venstergedrag.moc"
