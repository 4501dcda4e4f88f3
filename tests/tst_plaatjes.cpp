// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures and the own cursor: drawn from their SVG sources at the
// screen's pixel ratio, so they stay sharp on a doubled screen.

#include "plaatjes.h"
#include "vormgeving.h"

#include <QApplication>
#include <QtTest>

#include <functional>

namespace {

// Opaque pixels of the picture, and how many of them lean to red or green.
struct Inkt {
    int dekkend = 0;
    int rood = 0;
    int groen = 0;
};

Inkt Tel(const QPixmap& plaatje)
{
    const QImage beeld = plaatje.toImage().convertToFormat(QImage::Format_ARGB32);
    Inkt inkt;
    for (int y = 0; y < beeld.height(); ++y) {
        for (int x = 0; x < beeld.width(); ++x) {
            const QColor kleur = beeld.pixelColor(x, y);
            if (kleur.alpha() < 128)
                continue;
            ++inkt.dekkend;
            inkt.rood += kleur.red() > kleur.green() + 64;
            inkt.groen += kleur.green() > kleur.red() + 64;
        }
    }
    return inkt;
}

} // namespace

using Plaatjesmaker = std::function<QPixmap()>;
Q_DECLARE_METATYPE(Plaatjesmaker)

class TstPlaatjes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void plaatje_data();
    void plaatje();
    void glyph_data();
    void glyph();
    void geenDropCursor();
};

// Run once more as on a machine without Qt's SVG image plugin (Debian 13
// keeps it in a package of its own): the pictures must still show.
void TstPlaatjes::initTestCase()
{
    if (qEnvironmentVariableIsSet("MAALVINK_ZONDER_PLUGINS"))
        QCoreApplication::setLibraryPaths({});
}

void TstPlaatjes::plaatje_data()
{
    QTest::addColumn<Plaatjesmaker>("maak");
    QTest::addColumn<QSize>("grootte");
    QTest::newRow("stop 57x25") << Plaatjesmaker([] { return Plaatjes::StopPlaatje(57, 25); }) << QSize(57, 25);
    QTest::newRow("stop 20x40") << Plaatjesmaker([] { return Plaatjes::StopPlaatje(20, 40); }) << QSize(20, 40);
    QTest::newRow("printer") << Plaatjesmaker(&Plaatjes::PrinterPlaatje) << QSize(32, 32);
    QTest::newRow("icon 32") << Plaatjesmaker([] { return Plaatjes::ProgrammaIcoon(); }) << QSize(32, 32);
    QTest::newRow("icon 48") << Plaatjesmaker([] { return Plaatjes::ProgrammaIcoon(48); }) << QSize(48, 48);
    QTest::newRow("tick") << Plaatjesmaker([] { return Plaatjes::VinkGlyph().pixmap(QSize(18, 18)); }) << QSize(18, 18);
    QTest::newRow("cross") << Plaatjesmaker([] { return Plaatjes::KruisGlyph().pixmap(QSize(18, 18)); }) << QSize(18, 18);
}

// Each picture has the asked logical size, twice as many device pixels on
// the doubled screen, and is drawn over most of its box (stretched, not
// left at its source size in a corner).
void TstPlaatjes::plaatje()
{
    QFETCH(Plaatjesmaker, maak);
    QFETCH(QSize, grootte);
    const QPixmap plaatje = maak();
    QCOMPARE(plaatje.devicePixelRatio(), 2.0);
    QCOMPARE(plaatje.size(), grootte * 2);
    QCOMPARE(plaatje.deviceIndependentSize().toSize(), grootte);
    const QImage beeld = plaatje.toImage();
    QRect inkt;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            if (qAlpha(beeld.pixel(x, y)) >= 128)
                inkt |= QRect(x, y, 1, 1);
    QVERIFY2(inkt.width() * 2 > beeld.width() && inkt.height() * 2 > beeld.height(), "drawn in a corner only");
}

void TstPlaatjes::glyph_data()
{
    QTest::addColumn<QIcon>("icoon");
    QTest::addColumn<bool>("groen");
    QTest::newRow("OK: green tick") << Plaatjes::VinkGlyph() << true;
    QTest::newRow("Cancel: red cross") << Plaatjes::KruisGlyph() << false;
}

// The button glyphs are sharp on ordinary and doubled screens, in their colour.
void TstPlaatjes::glyph()
{
    QFETCH(QIcon, icoon);
    QFETCH(bool, groen);
    for (qreal verhouding : {1.0, 2.0}) {
        const QPixmap plaatje = icoon.pixmap(QSize(18, 18), verhouding);
        QCOMPARE(plaatje.size(), QSize(18, 18) * verhouding);
        const Inkt inkt = Tel(plaatje);
        QVERIFY(inkt.dekkend > 0);
        QCOMPARE(inkt.groen > inkt.dekkend / 2, groen);
        QCOMPARE(inkt.rood > inkt.dekkend / 2, !groen);
    }
}

// Our own cursor: a bitmap whose hot spot lies on the arrow's tip.
void TstPlaatjes::geenDropCursor()
{
    const QCursor cursor = Plaatjes::GeenDropCursor();
    QCOMPARE(cursor.shape(), Qt::BitmapCursor);
    const QPixmap plaatje = cursor.pixmap();
    QCOMPARE(plaatje.deviceIndependentSize().toSize(), QSize(32, 32));
    const QImage beeld = plaatje.toImage();
    const QPoint tip = cursor.hotSpot() * plaatje.devicePixelRatio();
    QVERIFY(qAlpha(beeld.pixel(tip)) >= 128);
    // Nothing of the cursor lies above or left of the tip.
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            if (x < tip.x() - 1 || y < tip.y() - 1)
                QVERIFY(qAlpha(beeld.pixel(x, y)) < 128);
}

int main(int argc, char* argv[])
{
    // A doubled screen: the pictures must come in twice the pixels.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TstPlaatjes tst;
    return QTest::qExec(&tst, argc, argv);
}

#include "tst_plaatjes.moc"
