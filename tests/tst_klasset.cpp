// SPDX-License-Identifier: GPL-3.0-or-later
// Class sets through the window: the dialog's new fields at their defaults,
// a mistyped code refused with the dialog open, a set of different sheets
// with their keys in the same order, one page a sheet, and a sheet printed
// again from its code after the settings changed.

#include "dialoogwachter.h"
#include "melding.h"
#include "pdfhulp.h"
#include "venster.h"

#include <QPageSize>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace pdfhulp;

namespace {

// The sums of each page, "a x b".
QList<QStringList> SommenPerPagina(const QString& pdf, int paginas)
{
    QList<QStringList> perPagina;
    for (int pagina = 1; pagina <= paginas; ++pagina)
        perPagina << SommenOpPagina(pdf, pagina);
    return perPagina;
}

// From the title: to the number of sheets, then to the code.
QStringList Stappen(int aantal, const QString& code, bool oplossingen)
{
    QStringList stappen{"tab", "tab", "tab", "tab", "typ:" + QString::number(aantal), "tab"};
    if (!code.isEmpty())
        stappen << "typ:" + code;
    if (oplossingen)
        stappen << "vink";
    return stappen << "enter";
}

} // namespace

class TstKlasset : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void standaardZoalsVoorheen();
    void fouteCodeGeweigerd();
    void setNaarPdf_data();
    void setNaarPdf();
    void opnieuwPrinten();
};

void TstKlasset::initTestCase()
{
    Programmastijl();
    for (const char* programma : {"pdftotext", "pdfinfo", "pdfseparate"}) {
        if (QStandardPaths::findExecutable(programma).isEmpty())
            QSKIP("poppler-utils is not installed: the printed sheets cannot be read back");
    }
}

// One sheet and no code: what the dialog hands over is what it handed
// before the class sets.
void TstKlasset::standaardZoalsVoorheen()
{
    Dialoogwachter wachter;
    Venster v;
    QVERIFY(v.toon());
    TPrintDialoog1* dialoog = OpenPrintdialoog(v);
    QVERIFY(dialoog);
    auto* aantal = dialoog->findChild<QSpinBox*>(Naam::AantalBladen);
    QCOMPARE(aantal->value(), 1);
    QCOMPARE(aantal->minimum(), 1);
    QCOMPARE(aantal->maximum(), 40);
    QCOMPARE(dialoog->findChild<QLineEdit*>(Naam::Bladcode)->text(), QString());
    Bedien(dialoog, {"ok"});
    QTRY_COMPARE(wachter.PrinterSetups, 1);
    QCOMPARE(v.form()->Printstand().PrintAantalBladen, 1);
    QCOMPARE(v.form()->Printstand().PrintBladcode, QString());
}

// One symbol wrong: one sentence that names the code, in the dialog and to
// a screen reader; the dialog stays open and nothing is printed.
void TstKlasset::fouteCodeGeweigerd()
{
    Dialoogwachter wachter;
    Venster v;
    QVERIFY(v.toon());
    TPrintDialoog1* dialoog = OpenPrintdialoog(v);
    QVERIFY(dialoog);
    QSignalSpy gezegd(dialoog->findChild<Melding*>(), &Melding::gezegd);
    // "36JW-C222-2U" with its last symbol changed.
    Bedien(dialoog, {"tab", "tab", "tab", "tab", "tab", "typ:36JW-C222-2V", "ok"});
    const QString zin = QStringLiteral("De bladcode '36JW-C222-2V' bestaat niet: kijk hem na, er is een teken verkeerd.");
    QCOMPARE(dialoog->findChild<QLabel*>(Naam::Bladcodefout)->text(), zin);
    QVERIFY(dialoog->findChild<QLabel*>(Naam::Bladcodefout)->isVisible());
    QCOMPARE(gezegd.count(), 1);
    QCOMPARE(gezegd.first().first().toString(), zin);
    QCOMPARE(OpenDialoog(), dialoog);
    QVERIFY(!v.form()->isEnabled());
    QCOMPARE(QApplication::focusWidget()->objectName(), QString(Naam::Bladcode));
    QTest::qWait(100);
    QCOMPARE(wachter.PrinterSetups, 0);
    Bedien(dialoog, {"cancel"});
}

void TstKlasset::setNaarPdf_data()
{
    QTest::addColumn<QPageSize::PageSizeId>("formaat");
    QTest::addColumn<QString>("papier");   // as pdfinfo names it
    QTest::newRow("A4") << QPageSize::A4 << "A4";
    QTest::newRow("US Letter") << QPageSize::Letter << "letter";
}

// Five different sheets in one file, one a page, each with its code; their
// keys in the other file in the same order; row 1 shows the last sum.
void TstKlasset::setNaarPdf()
{
    QFETCH(QPageSize::PageSizeId, formaat);
    QFETCH(QString, papier);
    QTemporaryDir map;
    Dialoogwachter wachter;
    wachter.Pdf = map.filePath("klas.pdf");
    wachter.BijPrinterSetup = [formaat] {
        qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())->printer()->setPageSize(QPageSize(formaat));
    };
    Venster v;
    QVERIFY(v.toon());
    QVERIFY(OpenEnBedien(v, Stappen(5, {}, true)));
    const QString sleutel = map.filePath("klas-oplossingen.pdf");
    QTRY_VERIFY(QFile::exists(sleutel));
    QCOMPARE(wachter.Foutmeldingen, QStringList());
    QVERIFY2(Uitvoer("pdfinfo", {wachter.Pdf}).contains(papier), qPrintable(Uitvoer("pdfinfo", {wachter.Pdf})));

    QCOMPARE(Paginas(wachter.Pdf), 5);
    QCOMPARE(Paginas(sleutel), 5);
    const QStringList codes = Bladcodes(wachter.Pdf);
    QCOMPARE(codes.size(), 5);
    QCOMPARE(QSet<QString>(codes.begin(), codes.end()).size(), 5);
    QCOMPARE(Bladcodes(sleutel), codes);

    const QList<QStringList> bladen = SommenPerPagina(wachter.Pdf, 5);
    QCOMPARE(SommenPerPagina(sleutel, 5), bladen);
    QCOMPARE(QSet<QStringList>(bladen.begin(), bladen.end()).size(), 5);
    for (const QStringList& blad : bladen)
        QCOMPARE(blad.size(), 40);
    // The defaults draw whole numbers up to 10: the key's products are right.
    for (const QStringList& som : Sommen(sleutel))
        QCOMPARE(som[2].toInt(), som[0].toInt() * som[1].toInt());
    QCOMPARE(v.term1(1)->text() + " x " + v.term2(1)->text(), bladen.last().last());
    QCOMPARE(v.zoek<QTextEdit>(Naam::Help)->toPlainText(),
             QStringLiteral("De 5 werkbladen staan in '%1', de oplossingen in '%2'.").arg(wachter.Pdf, sleutel));
}

// Sheet 17 of a set of 20, printed again from its code after the settings
// changed: the same forty sums in the same places, its code on it, and its key.
void TstKlasset::opnieuwPrinten()
{
    QTemporaryDir map;
    Dialoogwachter wachter;
    wachter.Pdf = map.filePath("klas.pdf");
    Venster v;
    QVERIFY(v.toon());
    QVERIFY(OpenEnBedien(v, Stappen(20, {}, false)));
    QTRY_VERIFY(QFile::exists(wachter.Pdf));
    const QString code = Bladcodes(wachter.Pdf).value(16);
    QVERIFY(!code.isEmpty());
    const QStringList blad17 = SommenPerPagina(wachter.Pdf, 20).value(16);
    QCOMPARE(blad17.size(), 40);

    QTRY_VERIFY(QTest::qWaitForWindowActive(v.form()));
    v.instel(Naam::MaxTerm1, "50");
    v.klik(Naam::Negatief);
    wachter.Pdf = map.filePath("blad17.pdf");
    QVERIFY(OpenEnBedien(v, Stappen(1, code.toLower(), true)));
    QTRY_VERIFY(QFile::exists(map.filePath("blad17-oplossingen.pdf")));
    QCOMPARE(wachter.Foutmeldingen, QStringList());
    QCOMPARE(Paginas(wachter.Pdf), 1);
    QCOMPARE(Bladcodes(wachter.Pdf), QStringList{code});
    QCOMPARE(SommenPerPagina(wachter.Pdf, 1).value(0), blad17);
    QCOMPARE(Bladcodes(map.filePath("blad17-oplossingen.pdf")), QStringList{code});
    QCOMPARE(SommenPerPagina(map.filePath("blad17-oplossingen.pdf"), 1).value(0), blad17);
}

QTEST_MAIN(TstKlasset)
#include "tst_klasset.moc"
