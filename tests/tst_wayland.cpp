// SPDX-License-Identifier: GPL-3.0-or-later
// The program as a native Wayland client of a real weston (run through
// onder-weston.sh): the first sheet also where the compositor never
// activates the window, a maximise from Qt's own title bar, and the print
// dialog kept above the main window, with the keys, after real clicks on it.

#include "dialoogwachter.h"
#include "venster.h"

#include <QImage>
#include <QProcess>
#include <QWindow>

namespace {

bool OpWayland()
{
    return QGuiApplication::platformName() == QLatin1String("wayland");
}

// The virtual X screen weston shows its output on.
QImage Scherm()
{
    QProcess import;
    import.start(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
    if (!import.waitForFinished(15000))
        return {};
    return QImage::fromData(import.readAllStandardOutput(), "PNG");
}

int Tel(const QImage& beeld, QRgb kleur)
{
    int aantal = 0;
    for (int y = 0; y < beeld.height(); ++y) {
        for (int x = 0; x < beeld.width(); ++x)
            aantal += (beeld.pixel(x, y) & 0xffffff) == (kleur & 0xffffff);
    }
    return aantal;
}

// The top-left corner of the main window's client area on the screen,
// found by the teal settings box at (24, 9).
std::optional<QPoint> Hoofdvensterplek(const QImage& beeld)
{
    for (int y = 0; y < beeld.height(); ++y) {
        for (int x = 0; x < beeld.width(); ++x) {
            if ((beeld.pixel(x, y) & 0xffffff) == (qRgb(0, 128, 128) & 0xffffff))
                return QPoint(x - 24, y - 9);
        }
    }
    return std::nullopt;
}

bool Xdotool(const QStringList& argumenten)
{
    return QProcess::execute(QStringLiteral("xdotool"), argumenten) == 0;
}

bool KlikOp(QPoint punt)
{
    return Xdotool({QStringLiteral("mousemove"), QString::number(punt.x()), QString::number(punt.y()),
                    QStringLiteral("click"), QStringLiteral("1")});
}

} // namespace

class TstWayland : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void eersteBlad();
    void vergroten_data();
    void vergroten();
    void printdialoogBovenNaKlik();
};

void TstWayland::initTestCase()
{
    QVERIFY2(OpWayland(), "run through onder-weston.sh: the program must be a Wayland client here");
    Programmastijl();
}

// weston without a seat never activates a window: the sheet comes anyway.
void TstWayland::eersteBlad()
{
    TForm1 venster;
    venster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&venster, 5000));
    auto* term = venster.findChild<QLabel*>(Naam::Term1(1));
    QVERIFY(term);
    QTRY_VERIFY_WITH_TIMEOUT(term->text() != QLatin1String("00000000000"), 5000);
    QCOMPARE(venster.findChild<QLabel*>(Naam::Label8)->text(), QStringLiteral("10"));
}

void TstWayland::vergroten_data()
{
    RijPerVergroting();
}

// What the title bar's maximise button does: ask the window for the state.
// weston then configures the window at the output's size; a reply at
// another size is a fatal protocol error that ends the process.
void TstWayland::vergroten()
{
    QFETCH(int, stand);
    Venster v;
    v.form()->show();
    QVERIFY(QTest::qWaitForWindowExposed(v.form(), 5000));
    QTRY_VERIFY_WITH_TIMEOUT(v.term1(1)->text() != QLatin1String("00000000000"), 5000);
    const QStringList sommen = v.sommen();
    v.form()->windowHandle()->setWindowStates(Qt::WindowStates(stand));
    // Long enough for weston's configure, Qt's reply and the way back.
    QTest::qWait(1500);
    QTRY_COMPARE_WITH_TIMEOUT(v.form()->windowHandle()->windowStates(), Qt::WindowStates(Qt::WindowNoState), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(v.form()->size(), QSize(888, 647), 5000);
    QCOMPARE(v.form()->maximumSize(), QSize(888, 647));
    QCOMPARE(v.sommen(), sommen);
}

// A real click on the main window's title bar and on its body: the dialog
// stays on screen above it and the typed title reaches the dialog's field.
void TstWayland::printdialoogBovenNaKlik()
{
    Venster v;
    v.form()->show();
    QVERIFY(QTest::qWaitForWindowActive(v.form(), 5000));
    QTest::qWait(500);
    const std::optional<QPoint> plek = Hoofdvensterplek(Scherm());
    QVERIFY2(plek, "the main window is not on weston's screen");
    // The printer picture, clicked for real.
    QVERIFY(KlikOp(*plek + QPoint(758, 55)));
    QTRY_VERIFY_WITH_TIMEOUT(OpenDialoog() != nullptr, 5000);
    TPrintDialoog1* dialoog = OpenDialoog();
    QTRY_VERIFY_WITH_TIMEOUT(dialoog->isActiveWindow(), 5000);
    QTest::qWait(500);
    const int groen = Tel(Scherm(), qRgb(0, 128, 0));
    // The dialog's green frame around its grey panel: 658x333 less 597x249.
    QVERIFY2(groen >= 60000, qPrintable(QStringLiteral("%1 green pixels before the clicks").arg(groen)));

    const QPoint klikken[] = {*plek + QPoint(444, -15), *plek + QPoint(860, 620), *plek + QPoint(5, 5)};
    for (const QPoint& punt : klikken) {
        QVERIFY(KlikOp(punt));
        QTest::qWait(400);
    }
    QTest::qWait(500);
    const int groenNa = Tel(Scherm(), qRgb(0, 128, 0));
    QVERIFY2(groenNa >= 60000, qPrintable(QStringLiteral("%1 green pixels after the clicks").arg(groenNa)));
    QVERIFY(!v.form()->isEnabled());

    auto* titel = dialoog->findChild<QLineEdit*>(Naam::Edit1);
    titel->selectAll();
    QVERIFY(Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), QStringLiteral("Proef")}));
    QTRY_COMPARE_WITH_TIMEOUT(titel->text(), QStringLiteral("Proef"), 5000);
    QVERIFY(Xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
    QTRY_VERIFY_WITH_TIMEOUT(v.form()->isEnabled(), 5000);
    QVERIFY(v.form()->Printstand().PrintGeannuleerd);
}

QTEST_MAIN(TstWayland)
#include "tst_wayland.moc"
