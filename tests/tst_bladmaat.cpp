// SPDX-License-Identifier: GPL-3.0-or-later
// A printed sheet at its size: the sums stay close to their 12 points on A4
// and US Letter, a long title wraps rather than making them smaller, a page
// that cannot hold the sheet passes it on to the next page with every line
// once, and a print starts in portrait whatever the last one was. The size
// of the text is read back from the PDF.

#include "afdrukken.h"
#include "dialoogwachter.h"
#include "pdfhulp.h"
#include "venster.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>

#include <algorithm>
#include <optional>

using namespace pdfhulp;

namespace {

// 25 words, 199 characters.
QString LangeTitel()
{
    QStringList woorden;
    for (int i = 1; i <= 25; ++i)
        woorden << QStringLiteral("Woord%1").arg(i, 2, 10, QLatin1Char('0'));
    return woorden.join(QLatin1Char(' '));
}

// The middle of the heights of the words that are exactly tekst.
qreal Middelste(const QList<Woord>& woorden, const QString& tekst)
{
    QList<qreal> hoogten;
    for (const Woord& woord : woorden) {
        if (woord.Tekst == tekst)
            hoogten << woord.Hoogte;
    }
    if (hoogten.isEmpty())
        return 0;
    std::sort(hoogten.begin(), hoogten.end());
    return hoogten[hoogten.size() / 2];
}

// The height pdftotext gives a word in the worksheet's font at 12 points,
// from a PDF that a painter writes directly.
qreal HoogteBij12Punten()
{
    QTemporaryDir map;
    const QString pad = map.filePath("ijk.pdf");
    {
        QPdfWriter pdf(pad);
        pdf.setResolution(1200);
        QPainter schilder(&pdf);
        schilder.setFont(WerkbladLetter());
        schilder.drawText(QPointF(1000, 1000), QStringLiteral("7  x  8"));
    }
    return Middelste(Woorden(pad), QStringLiteral("x"));
}

// The size of the sums of a printed sheet, in points: the height of their
// signs against that of a sign at 12 points.
qreal Sommengrootte(const QString& pdf)
{
    return 12 * Middelste(Woorden(pdf), QStringLiteral("x")) / HoogteBij12Punten();
}

struct Papier {
    QPageSize::PageSizeId Formaat = QPageSize::A4;
    QPageLayout::Orientation Stand = QPageLayout::Portrait;
};

// Prints the worksheet from the window with this title to pdf, on the paper
// chosen in the printer setup (none: as it opened); the orientation the
// setup opened with goes to geopend. False when the dialog did not open.
bool PrintOp(Venster& v, Dialoogwachter& wachter, const QString& pdf, std::optional<Papier> papier,
             const QString& titel, QPageLayout::Orientation* geopend = nullptr)
{
    wachter.Pdf = pdf;
    wachter.BijPrinterSetup = [papier, geopend] {
        QPrinter* printer = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())->printer();
        if (geopend)
            *geopend = printer->pageLayout().orientation();
        if (papier) {
            printer->setPageSize(QPageSize(papier->Formaat));
            printer->setPageOrientation(papier->Stand);
        }
    };
    if (!v.form()->isActiveWindow()) {
        v.form()->activateWindow();
        if (!QTest::qWaitForWindowActive(v.form()))
            return false;
    }
    const int setups = wachter.PrinterSetups;
    if (!PrintVia(v, false, titel))
        return false;
    return QTest::qWaitFor([&] { return wachter.PrinterSetups > setups && Paginas(pdf) > 0; });
}

} // namespace

class TstBladmaat : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void grootte_data();
    void grootte();
    void staandNaLiggend();
};

void TstBladmaat::initTestCase()
{
    Programmastijl();
    for (const char* programma : {"pdftotext", "pdfinfo"})
        QVERIFY2(!QStandardPaths::findExecutable(programma).isEmpty(), "poppler-utils is needed");
    QVERIFY(HoogteBij12Punten() > 5);
}

void TstBladmaat::grootte_data()
{
    QTest::addColumn<QPageSize::PageSizeId>("formaat");
    QTest::addColumn<QPageLayout::Orientation>("stand");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<int>("paginas");
    QTest::addColumn<qreal>("minst");    // the sums' size in points, at least
    QTest::addColumn<qreal>("hoogst");   // and at most
    const auto staand = QPageLayout::Portrait;
    QTest::newRow("A4 portrait, short title") << QPageSize::A4 << staand << "Tafel van 7" << 1 << 11.5 << 12.05;
    QTest::newRow("A4 portrait, 199 characters of title")
        << QPageSize::A4 << staand << LangeTitel() << 1 << 11.5 << 12.05;
    QTest::newRow("A4 landscape") << QPageSize::A4 << QPageLayout::Landscape << "Tafel van 7" << 2 << 10.5 << 12.05;
    QTest::newRow("US Letter portrait") << QPageSize::Letter << staand << "Tafel van 7" << 1 << 10.5 << 12.05;
    // The title's second line takes room of its own: US Letter, which the
    // sheet fills, passes the last line on.
    QTest::newRow("US Letter portrait, 199 characters of title")
        << QPageSize::Letter << staand << LangeTitel() << 2 << 10.5 << 12.05;
    // A5 is the A4 sheet made smaller.
    QTest::newRow("A5 portrait") << QPageSize::A5 << staand << "Tafel van 7" << 1 << 7.0 << 9.0;
}

// The sheet on each paper: its pages, every line once in reading order,
// the sums' size; a long title wraps over more lines, each of its words
// once, and leaves the sums as large as a short one does.
void TstBladmaat::grootte()
{
    QFETCH(QPageSize::PageSizeId, formaat);
    QFETCH(QPageLayout::Orientation, stand);
    QFETCH(QString, titel);
    QFETCH(int, paginas);
    QFETCH(qreal, minst);
    QFETCH(qreal, hoogst);
    QTemporaryDir map;
    Dialoogwachter wachter;
    Venster v;
    QVERIFY(v.toon());
    const QString pdf = map.filePath("blad.pdf");
    QVERIFY(PrintOp(v, wachter, pdf, Papier{formaat, stand}, titel));
    QCOMPARE(wachter.Foutmeldingen, QStringList());

    QCOMPARE(Paginas(pdf), paginas);
    const QStringList document = v.zoek<QTextEdit>(Naam::RichEdit1)->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(Tekens(Tekstregels(pdf)), Tekens(document));
    QCOMPARE(Sommen(pdf).size(), 40);
    const qreal grootte = Sommengrootte(pdf);
    QVERIFY2(grootte >= minst && grootte <= hoogst, qPrintable(QString::number(grootte)));

    const QStringList woorden = titel.split(QLatin1Char(' '));
    if (woorden.size() < 10)
        return;
    QList<qreal> regels;
    for (const Woord& woord : Woorden(pdf)) {
        if (woorden.contains(woord.Tekst) && !regels.contains(woord.Plaats.y()))
            regels << woord.Plaats.y();
    }
    QVERIFY2(regels.size() > 1, "the title stands on one line");
    const QString gedrukt = Tekstregels(pdf).join(QLatin1Char(' '));
    for (const QString& woord : woorden)
        QCOMPARE(gedrukt.count(woord), 1);
    const QString kort = map.filePath("kort.pdf");
    QVERIFY(PrintOp(v, wachter, kort, Papier{formaat, stand}, QStringLiteral("Tafel van 7")));
    QCOMPARE(grootte, Sommengrootte(kort));
}

// A landscape print, then one with nothing chosen: the second opens in
// portrait and prints a portrait page.
void TstBladmaat::staandNaLiggend()
{
    QTemporaryDir map;
    Dialoogwachter wachter;
    Venster v;
    QVERIFY(v.toon());
    const QString liggend = map.filePath("liggend.pdf");
    const QString daarna = map.filePath("daarna.pdf");
    QVERIFY(PrintOp(v, wachter, liggend, Papier{QPageSize::A4, QPageLayout::Landscape}, "Liggend"));
    auto geopend = QPageLayout::Landscape;
    QVERIFY(PrintOp(v, wachter, daarna, std::nullopt, "Daarna", &geopend));
    QCOMPARE(geopend, QPageLayout::Portrait);
    static const QRegularExpression maat(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts"));
    for (const auto& [pdf, staand] : {std::pair{liggend, false}, std::pair{daarna, true}}) {
        const auto pagina = maat.match(Uitvoer("pdfinfo", {pdf}));
        QVERIFY(pagina.hasMatch());
        QCOMPARE(pagina.captured(1).toDouble() < pagina.captured(2).toDouble(), staand);
    }
}

QTEST_MAIN(TstBladmaat)
#include "tst_bladmaat.moc"
