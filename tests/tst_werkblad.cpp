// SPDX-License-Identifier: GPL-3.0-or-later
// The written worksheet: the products, the lines of both sheets, and the
// printed pages read back from PDF files.

#include "controle.h"
#include "dialoogwachter.h"
#include "printdialoog.h"
#include "venster.h"
#include "afdrukken.h"
#include "bladregels.h"
#include "pdfhulp.h"

#include <QFontInfo>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

namespace {

using pdfhulp::Tekstregels;
using pdfhulp::Uitvoer;
using pdfhulp::Woord;
using pdfhulp::Woorden;

QString Blanco(int aantal)
{
    return QString(aantal, QLatin1Char(' '));
}

const QString Punten = QStringLiteral(".  .  .  .  .  .  .  .  .  .");
const QString Scheiding = Blanco(87) + QStringLiteral("\t|");
const QString Lijn = Blanco(4) + QString(91, QLatin1Char('_'));

QStringList NaarLijst(const std::vector<std::string>& regels)
{
    QStringList lijst;
    for (const std::string& regel : regels)
        lijst << QString::fromStdString(regel);
    return lijst;
}

// The lines a sheet must have, written out here from the document's
// layout, never by the code that composes it: the title, the name line,
// the rules, row lines from the piece table, and the points line.
QStringList VerwachteRegels(const Opgaventabel& opgaven, bool oplossingen, const QString& titel)
{
    const auto vulling = [](const std::string& getal, int breedte) {
        const int ontbrekend = breedte - int(QString::fromStdString(getal).size());
        return ontbrekend > 0 ? Blanco(2 * ontbrekend) : QString();
    };
    const auto q = [](const std::string& tekst) { return QString::fromStdString(tekst); };
    const auto som = [&](const Opgave& o) {
        return vulling(o.Vermenigvuldigtal, 12) + q(o.Vermenigvuldigtal) + "  x  " + q(o.Vermenigvuldiger)
            + vulling(o.Vermenigvuldiger, 12) + "=  ";
    };
    QString naam = Blanco(4) + "Naam : .";
    for (int punt = 2; punt <= 85; ++punt)
        naam += " .";
    QStringList regels{"", "", Blanco(4) + titel, "", "", oplossingen ? "    Oplossingen. " : naam, "", "", Lijn, "", ""};
    for (std::size_t k = 0; k < 20; ++k) {
        const Opgave& links = opgaven[k];
        const Opgave& rechts = opgaven[k + 20];
        QString regel = Blanco(4) + som(links)
            + (oplossingen ? q(links.Product) + vulling(links.Product, 14) : Punten) + "\t|";
        regel += som(rechts) + (oplossingen ? q(rechts.Product) : Punten);
        regels << regel;
        if (k == 9 || k == 19)
            regels << Lijn << "" << "";
        else
            regels << Scheiding;
    }
    if (!oplossingen)
        regels << "  Punten :";
    return regels;
}

// Forty sums whose row lines are told apart by their numbers.
Opgaventabel VasteOpgaven()
{
    Opgaventabel opgaven;
    for (std::size_t k = 0; k < opgaven.size(); ++k) {
        const std::string a = std::to_string(k + 1);
        opgaven[k] = {a, "x", "3", std::to_string(3 * (k + 1))};
    }
    return opgaven;
}


// The lines as a PDF gives them back: runs of blanks and tabs made single,
// empty lines gone.
QStringList Vereenvoudigd(const QStringList& regels)
{
    QStringList kort;
    for (const QString& regel : regels) {
        if (!regel.simplified().isEmpty())
            kort << regel.simplified();
    }
    return kort;
}


// Where every word of a PDF that is exactly tekst stands.
QList<QPointF> Posities(const QString& pdf, const QString& tekst)
{
    QList<QPointF> posities;
    for (const Woord& woord : Woorden(pdf)) {
        if (woord.Tekst == tekst)
            posities << woord.Plaats;
    }
    return posities;
}


// The fonts a PDF uses, by the names it embeds.
QStringList Lettertypen(const QString& pdf)
{
    QStringList namen;
    const QStringList regels = Uitvoer("pdffonts", {pdf}).split('\n', Qt::SkipEmptyParts);
    for (const QString& regel : regels.mid(2))
        namen << regel.section(QLatin1Char(' '), 0, 0).section(QLatin1Char('+'), -1);
    return namen;
}

// The forty sums of a sheet's lines, read back from its row lines.
Opgaventabel OpgavenVan(const QStringList& regels)
{
    static const QRegularExpression helft(QStringLiteral("^\\s*(\\S+)  x  (\\S+)\\s*=  (\\S*)"));
    Opgaventabel opgaven;
    for (int k = 0; k < 20; ++k) {
        const QStringList delen = regels.value(k < 10 ? 11 + 2 * k : 13 + 2 * k).split(QStringLiteral("\t|"));
        for (int kolom = 0; kolom < 2; ++kolom) {
            const auto som = helft.match(delen.value(kolom));
            opgaven[static_cast<std::size_t>(k + 20 * kolom)] = {som.captured(1).toStdString(), "x",
                                                                  som.captured(2).toStdString(),
                                                                  som.captured(3).toStdString()};
        }
    }
    return opgaven;
}

int Paginas(const QString& pdf)
{
    const QRegularExpression paginas(QStringLiteral("Pages:\\s+(\\d+)"));
    return paginas.match(Uitvoer("pdfinfo", {pdf})).captured(1).toInt();
}

// Opens the print dialog from the printer picture, types the title, ticks
// the box if asked and presses Enter.
bool PrintVia(const Venster& v, const QString& titel, bool oplossingen)
{
    TPrintDialoog1* dialoog = OpenPrintdialoog(v);
    if (!dialoog)
        return false;
    // The title is selected: typing replaces it, Backspace empties it.
    if (titel.isEmpty())
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    else
        QTest::keyClicks(QApplication::focusWidget(), titel);
    if (oplossingen)
        QTest::mouseClick(dialoog->findChild<QCheckBox*>("CheckBox1"), Qt::LeftButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    return true;
}

} // namespace

class TstWerkblad : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void productTekst_data();
    void productTekst();
    void rijregel_data();
    void rijregel();
    void bladIndeling_data();
    void bladIndeling();
    void titelMetRegeleinden();
    void oplossingenBestand_data();
    void oplossingenBestand();
    void document();
    void drukZonderEigenMarges();
    void drukVolgendePagina();
    void printenNaarPdf_data();
    void printenNaarPdf();
    void instellingenGevolgd_data();
    void instellingenGevolgd();
    void printenMislukt();
    void titelZoalsGetoond_data();
    void titelZoalsGetoond();
    void melding_data();
    void melding();
    void paginakeuzeVerborgen();
};

void TstWerkblad::initTestCase()
{
    Programmastijl();
    for (const char* programma : {"pdftotext", "pdffonts", "pdfinfo"})
        QVERIFY2(!QStandardPaths::findExecutable(programma).isEmpty(), "poppler-utils is needed");
}

void TstWerkblad::productTekst_data()
{
    QTest::addColumn<QString>("term1");
    QTest::addColumn<QString>("term2");
    QTest::addColumn<QString>("product");

    const auto rij = [](const char* a, const char* b, const char* p) { QTest::addRow("%s x %s", a, b) << a << b << p; };
    rij("3", "4", "12");
    rij("2,5", "3", "7,500");
    rij("0,5", "0,5", "0,250");
    rij("1,234", "1,1", "1,357");   // cut, not rounded
    rij("2,5", "4", "10");          // a whole product keeps no comma
    rij("-1,5", "2", "-3");
    rij("-0,5", "-0,5", "0,250");
    rij("-12", "0", "0");
    rij("999999", "999999", "999998000001");
    // Beyond 15 significant digits the third decimal stays exact.
    rij("753159,261", "877820,367", "661138538900,468");
    rij("999999,999", "999999,999", "999999998000,000");
    // Below 0,0001: fixed form, never an exponent, and no sign on zero.
    rij("0,001", "0,01", "0,000");
    rij("-0,001", "0,01", "0,000");
    rij("0,012", "0,009", "0,000");
    rij("0,5", "0,002", "0,001");
}

void TstWerkblad::productTekst()
{
    QFETCH(QString, term1);
    QFETCH(QString, term2);
    QFETCH(QString, product);
    QCOMPARE(QString::fromStdString(ProductTekst(term1.toStdString(), term2.toStdString())), product);
}

void TstWerkblad::rijregel_data()
{
    QTest::addColumn<QStringList>("links");    // multiplicand, multiplier, product of record k
    QTest::addColumn<QStringList>("rechts");   // the same of record k + 20
    QTest::addColumn<QString>("werkblad");
    QTest::addColumn<QString>("oplossingen");

    const QString x = QStringLiteral("  x  ");
    const QString is = QStringLiteral("=  ");
    const QString tab = QStringLiteral("\t|");
    QTest::newRow("7 x 8 and 12 x 3")
        << QStringList{"7", "8", "56"} << QStringList{"12", "3", "36"}
        << Blanco(4) + Blanco(22) + "7" + x + "8" + Blanco(22) + is + Punten + tab
               + Blanco(20) + "12" + x + "3" + Blanco(22) + is + Punten
        << Blanco(4) + Blanco(22) + "7" + x + "8" + Blanco(22) + is + "56" + Blanco(24) + tab
               + Blanco(20) + "12" + x + "3" + Blanco(22) + is + "36";
    QTest::newRow("five characters")
        << QStringList{"-12,5", "0,25", "-3,125"} << QStringList{"-12,5", "-0,25", "3,125"}
        << Blanco(4) + Blanco(14) + "-12,5" + x + "0,25" + Blanco(16) + is + Punten + tab
               + Blanco(14) + "-12,5" + x + "-0,25" + Blanco(14) + is + Punten
        << Blanco(4) + Blanco(14) + "-12,5" + x + "0,25" + Blanco(16) + is + "-3,125" + Blanco(16) + tab
               + Blanco(14) + "-12,5" + x + "-0,25" + Blanco(14) + is + "3,125";
    QTest::newRow("twelve characters and more")
        << QStringList{"-123456,7891", "1234567,8912", "-152415789666,102"}
        << QStringList{"-1234567,8912", "12345678,9123", "-15241578966649,718"}
        << Blanco(4) + "-123456,7891" + x + "1234567,8912" + is + Punten + tab
               + "-1234567,8912" + x + "12345678,9123" + is + Punten
        << Blanco(4) + "-123456,7891" + x + "1234567,8912" + is + "-152415789666,102" + tab
               + "-1234567,8912" + x + "12345678,9123" + is + "-15241578966649,718";
    QTest::newRow("a product of fourteen characters")
        << QStringList{"0", "0", "-123456789,123"} << QStringList{"0", "0", "0"}
        << Blanco(4) + Blanco(22) + "0" + x + "0" + Blanco(22) + is + Punten + tab
               + Blanco(22) + "0" + x + "0" + Blanco(22) + is + Punten
        << Blanco(4) + Blanco(22) + "0" + x + "0" + Blanco(22) + is + "-123456789,123" + tab
               + Blanco(22) + "0" + x + "0" + Blanco(22) + is + "0";
}

void TstWerkblad::rijregel()
{
    QFETCH(QStringList, links);
    QFETCH(QStringList, rechts);
    QFETCH(QString, werkblad);
    QFETCH(QString, oplossingen);

    // Every row line of the table shows the same pair; row line 1 is line 12.
    Opgaventabel opgaven;
    for (std::size_t k = 0; k < 20; ++k) {
        opgaven[k] = {links[0].toStdString(), "x", links[1].toStdString(), links[2].toStdString()};
        opgaven[k + 20] = {rechts[0].toStdString(), "x", rechts[1].toStdString(), rechts[2].toStdString()};
    }
    const std::string scheiding = Scheiding.toStdString();
    const QStringList blad = NaarLijst(BladRegels(opgaven, Blad::Werkblad, "", scheiding));
    const QStringList opl = NaarLijst(BladRegels(opgaven, Blad::Oplossingen, "", scheiding));
    QCOMPARE(blad.at(11), werkblad);
    QCOMPARE(opl.at(11), oplossingen);
    QCOMPARE(blad.at(51), werkblad);
    QCOMPARE(opl.at(51), oplossingen);
}

void TstWerkblad::bladIndeling_data()
{
    QTest::addColumn<int>("blad");
    QTest::addColumn<QStringList>("regels");

    const auto blad = [](bool oplossingen) { return VerwachteRegels(VasteOpgaven(), oplossingen, "Tafel van 3"); };
    QTest::newRow("worksheet") << 1 << blad(false);
    QTest::newRow("solutions sheet") << 2 << blad(true);
}

void TstWerkblad::bladIndeling()
{
    QFETCH(int, blad);
    QFETCH(QStringList, regels);

    const QStringList gemaakt = NaarLijst(
        BladRegels(VasteOpgaven(), static_cast<Blad>(blad), "Tafel van 3", Scheiding.toStdString()));
    QCOMPARE(gemaakt.size(), blad == 1 ? 56 : 55);
    for (int i = 0; i < regels.size(); ++i)
        QVERIFY2(gemaakt.value(i) == regels.at(i),
                 qPrintable(QStringLiteral("line %1: '%2', expected '%3'").arg(i + 1).arg(gemaakt.value(i), regels.at(i))));
    QCOMPARE(gemaakt.size(), regels.size());
    QCOMPARE(gemaakt.at(5).size(), blad == 1 ? 180 : 17);
    QCOMPARE(gemaakt.at(8).size(), 95);
}

// A title is appended like any text: a line break in it starts a new line.
void TstWerkblad::titelMetRegeleinden()
{
    const QStringList leeg = NaarLijst(BladRegels(VasteOpgaven(), Blad::Werkblad, "", Scheiding.toStdString()));
    QCOMPARE(leeg.at(2), Blanco(4));
    const QStringList twee =
        NaarLijst(BladRegels(VasteOpgaven(), Blad::Werkblad, "Klas 4\nTafels", Scheiding.toStdString()));
    QCOMPARE(twee.size(), 57);
    QCOMPARE(twee.mid(2, 2), (QStringList{"    Klas 4", "Tafels"}));
}

void TstWerkblad::oplossingenBestand_data()
{
    QTest::addColumn<QString>("bestand");
    QTest::addColumn<QString>("oplossingen");
    QTest::newRow("pdf") << "/home/juf/werkblad.pdf" << "/home/juf/werkblad-oplossingen.pdf";
    QTest::newRow("two dots") << "/tmp/blad.v2.pdf" << "/tmp/blad.v2-oplossingen.pdf";
    QTest::newRow("no suffix") << "/tmp/a.b/werkblad" << "/tmp/a.b/werkblad-oplossingen";
    QTest::newRow("hidden file") << "/tmp/.blad" << "/tmp/.blad-oplossingen";
    QTest::newRow("relative") << "print.pdf" << "print-oplossingen.pdf";
}

void TstWerkblad::oplossingenBestand()
{
    QFETCH(QString, bestand);
    QFETCH(QString, oplossingen);
    QCOMPARE(OplossingenBestand(bestand), oplossingen);
}

void TstWerkblad::document()
{
    Venster v;
    auto* richEdit = v.zoek<QTextEdit>("RichEdit1");
    const QFont letter = richEdit->document()->defaultFont();
    QCOMPARE(letter.families(), QStringList({QStringLiteral("Liberation Serif"), QStringLiteral("Times New Roman")}));
    QCOMPARE(letter.pointSize(), 12);
    QVERIFY(!letter.bold() && !letter.italic() && !letter.underline());
    QVERIFY(letter.fixedPitch());
    QCOMPARE(richEdit->document()->documentMargin(), 0.0);

    // The font that answers the request: a digit is two blanks wide and a
    // full stop one, so the filled columns line up.
    const QString familie = QFontInfo(letter).family();
    QVERIFY2(familie == "Liberation Serif" || familie == "Times New Roman", qPrintable(familie));
    const QFontMetricsF maat(letter);
    QCOMPARE(maat.horizontalAdvance('0'), 2 * maat.horizontalAdvance(' '));
    QCOMPARE(maat.horizontalAdvance('.'), maat.horizontalAdvance(' '));
}

// The text starts at the top left corner of the printable area: the
// document adds no margin of its own.
void TstWerkblad::drukZonderEigenMarges()
{
    QTemporaryDir map;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(map.filePath("marges.pdf"));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(15, 25, 15, 25), QPageLayout::Millimeter);
    QTextDocument document;
    RichtDocumentIn(document);
    document.setPlainText(QStringLiteral("Links\n\tTab"));
    DrukDocumentAf(document, printer);

    const QRectF bedrukbaar = printer.pageRect(QPrinter::Point);
    const auto links = Posities(printer.outputFileName(), "Links");
    QCOMPARE(links.size(), 1);
    QVERIFY2(qAbs(links.first().x() - bedrukbaar.left()) < 1, qPrintable(QString::number(links.first().x())));
    QVERIFY2(qAbs(links.first().y() - bedrukbaar.top()) < 4, qPrintable(QString::number(links.first().y())));
    // Tab stops every half inch.
    const auto tab = Posities(printer.outputFileName(), "Tab");
    QCOMPARE(tab.size(), 1);
    QVERIFY2(qAbs(tab.first().x() - bedrukbaar.left() - 36) < 1, qPrintable(QString::number(tab.first().x())));
}

void TstWerkblad::drukVolgendePagina()
{
    QTemporaryDir map;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(map.filePath("twee.pdf"));
    printer.setPageSize(QPageSize(QPageSize::A5));
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Point);
    const QStringList regels = VerwachteRegels(VasteOpgaven(), false, "Lang");
    QTextDocument document;
    RichtDocumentIn(document);
    document.setPlainText(regels.join('\n'));
    DrukDocumentAf(document, printer);

    QCOMPARE(Paginas(printer.outputFileName()), 2);
    QCOMPARE(Tekstregels(printer.outputFileName()), Vereenvoudigd(regels));
}

void TstWerkblad::printenNaarPdf_data()
{
    QTest::addColumn<bool>("oplossingen");
    QTest::newRow("worksheet") << false;
    QTest::newRow("worksheet and solutions") << true;
}

void TstWerkblad::printenNaarPdf()
{
    QFETCH(bool, oplossingen);

    QTemporaryDir map;
    Dialoogwachter wachter;
    wachter.Pdf = map.filePath("werkblad.pdf");
    const QString oplossingenPdf = map.filePath("werkblad-oplossingen.pdf");
    Venster v;
    QVERIFY(v.toon());
    QStringList sommenBijSetup;
    wachter.BijPrinterSetup = [&] { sommenBijSetup = v.sommen(); };

    QVERIFY(PrintVia(v, "Tafels van 7", oplossingen));
    QTRY_COMPARE(wachter.PrinterSetups, 1);
    QTRY_VERIFY(QFile::exists(wachter.Pdf));
    QCOMPARE(QFile::exists(oplossingenPdf), oplossingen);
    QCOMPARE(wachter.Foutmeldingen, QStringList());
    QVERIFY(v.form()->Printstand().PrintKlaar);
    QVERIFY(!v.form()->Printstand().PrintGeannuleerd);

    // The document keeps the last sheet printed.
    const QStringList laatste = v.zoek<QTextEdit>("RichEdit1")->toPlainText().split('\n');
    QCOMPARE(laatste.size(), oplossingen ? 55 : 56);
    QCOMPARE(laatste.at(2), QStringLiteral("    Tafels van 7"));
    const Opgaventabel opgaven = OpgavenVan(laatste);
    const QString titel = QStringLiteral("Tafels van 7");
    QCOMPARE(laatste, VerwachteRegels(opgaven, oplossingen, titel));
    for (const Opgave& opgave : opgaven) {
        QVERIFY(!opgave.Vermenigvuldigtal.empty() && !opgave.Vermenigvuldiger.empty());
        if (oplossingen)
            QCOMPARE(opgave.Product, ProductTekst(opgave.Vermenigvuldigtal, opgave.Vermenigvuldiger));
    }

    // Row 1 shows the last sum drawn; rows 2 to 10 the sheet made before.
    const Opgave& laatsteSom = opgaven.back();
    QCOMPARE(v.sommen().at(0), QString::fromStdString(laatsteSom.Vermenigvuldigtal + "x" + laatsteSom.Vermenigvuldiger));
    QVERIFY(v.antwoord(1)->text().isEmpty());
    QVERIFY(v.kontrol(1)->text().isEmpty());
    QCOMPARE(sommenBijSetup.size(), 10);
    QCOMPARE(v.sommen().mid(1), sommenBijSetup.mid(1));

    // The pages as printed: one each, in Times New Roman or its metric twin,
    // every line as composed and the bars of both columns in one line.
    QStringList pdfs{wachter.Pdf};
    if (oplossingen)
        pdfs << oplossingenPdf;
    for (const QString& pdf : pdfs) {
        const bool isOplossingen = pdf == oplossingenPdf;
        QCOMPARE(Paginas(pdf), 1);
        const QStringList verwacht = VerwachteRegels(opgaven, isOplossingen, titel);
        QCOMPARE(Tekstregels(pdf), Vereenvoudigd(verwacht));
        const QStringList lettertypen = Lettertypen(pdf);
        QVERIFY(!lettertypen.isEmpty());
        for (const QString& naam : lettertypen)
            QVERIFY2(naam.startsWith("LiberationSerif") || naam.startsWith("TimesNewRoman"), qPrintable(naam));
        const auto balken = Posities(pdf, "|");
        QCOMPARE(balken.size(), 38);
        for (const QPointF& balk : balken)
            QVERIFY2(qAbs(balk.x() - balken.first().x()) < 0.5, qPrintable(QString::number(balk.x())));
    }
}

void TstWerkblad::instellingenGevolgd_data()
{
    QTest::addColumn<QString>("teken");
    QTest::newRow("only positive, larger first") << "Positief";
    QTest::newRow("only negative") << "Negatief";
}

// The forty sums are drawn with the settings in force, like the sheet.
void TstWerkblad::instellingenGevolgd()
{
    QFETCH(QString, teken);

    QTemporaryDir map;
    Dialoogwachter wachter;
    wachter.Pdf = map.filePath("blad.pdf");
    Venster v;
    QVERIFY(v.toon());
    v.klik(teken);
    QVERIFY(v.zoek<QCheckBox>(teken)->isChecked());
    QVERIFY(PrintVia(v, "", false));
    QTRY_VERIFY(QFile::exists(wachter.Pdf));

    const QStringList regels = v.zoek<QTextEdit>("RichEdit1")->toPlainText().split('\n');
    QCOMPARE(regels.at(2), Blanco(4));
    for (const Opgave& opgave : OpgavenVan(regels)) {
        bool a = false, b = false;
        const int term1 = QString::fromStdString(opgave.Vermenigvuldigtal).toInt(&a);
        const int term2 = QString::fromStdString(opgave.Vermenigvuldiger).toInt(&b);
        QVERIFY(a && b);
        if (teken == "Negatief") {
            QVERIFY(term1 <= 0 && term2 <= 0 && term1 >= -10 && term2 >= -10);
        } else {
            QVERIFY(term1 >= 0 && term2 >= 0 && term1 <= 10);
            QVERIFY(term1 >= term2);
        }
    }
}

// A job that cannot start shows the platform's reason in the error box;
// the print dialog's answer stays as it was, and nothing else breaks.
void TstWerkblad::printenMislukt()
{
    QTemporaryDir map;
    Dialoogwachter wachter;
    wachter.Pdf = map.filePath("bestaat-niet/blad.pdf");
    Venster v;
    QVERIFY(v.toon());
    QVERIFY(PrintVia(v, "Mislukt", true));
    QTRY_COMPARE(wachter.Foutmeldingen.size(), 1);
    QCOMPARE(wachter.Foutmeldingen.first(),
             QStringLiteral("Het bestand '%1' kan niet worden geschreven: No such file or directory.").arg(wachter.Pdf));
    QCOMPARE(wachter.PrinterSetups, 1);
    QVERIFY(v.form()->Printstand().PrintKlaar);
    QVERIFY(!v.form()->Printstand().PrintGeannuleerd);
    QVERIFY(v.form()->isEnabled());
    QVERIFY(!QFile::exists(map.filePath("bestaat-niet")));

    // The window goes on: the next print run works.
    wachter.Pdf = map.filePath("blad.pdf");
    v.form()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(v.form()));
    QVERIFY(PrintVia(v, "Gelukt", false));
    QTRY_VERIFY(QFile::exists(wachter.Pdf));
    QCOMPARE(wachter.PrinterSetups, 2);
    QCOMPARE(wachter.Foutmeldingen.size(), 1);
}

void TstWerkblad::titelZoalsGetoond_data()
{
    QTest::addColumn<QString>("titel");     // as pasted into the field
    QTest::addColumn<QString>("regel");     // the title line printed
    QTest::newRow("separate accent") << QStringLiteral("Caf\u0065\u0301 No\u0065\u0308l") << QStringLiteral("    Caf\u00e9 No\u00ebl");
    QTest::newRow("composed already") << QStringLiteral("Groep \u00e9\u00e9n") << QStringLiteral("    Groep \u00e9\u00e9n");
    QTest::newRow("pasted line break") << QStringLiteral("Klas 4\nTafels") << QStringLiteral("    Klas 4 Tafels");
    QTest::newRow("Windows line break") << QStringLiteral("Klas 4\r\nTafels") << QStringLiteral("    Klas 4  Tafels");
}

// The title prints on one line, as the one-line field shows it, with the
// accents on their letters.
void TstWerkblad::titelZoalsGetoond()
{
    QFETCH(QString, titel);
    QFETCH(QString, regel);
    QTemporaryDir map;
    Dialoogwachter wachter;
    wachter.Pdf = map.filePath("titel.pdf");
    Venster v;
    QVERIFY(v.toon());
    TPrintDialoog1* dialoog = OpenPrintdialoog(v);
    QVERIFY(dialoog);
    dialoog->findChild<QLineEdit*>("Edit1")->setText(titel);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(QFile::exists(wachter.Pdf));
    const QStringList regels = v.zoek<QTextEdit>("RichEdit1")->toPlainText().split('\n');
    QCOMPARE(regels.size(), 56);
    QCOMPARE(regels.at(2), regel);
    QCOMPARE(Tekstregels(wachter.Pdf).first(), regel.simplified());
}

void TstWerkblad::melding_data()
{
    QTest::addColumn<bool>("oplossingen");
    QTest::addColumn<QString>("zin");   // %1 the folder
    QTest::newRow("worksheet") << false << "Het werkblad staat in '%1/blad.pdf'.";
    QTest::newRow("with solutions") << true
                                    << "Het werkblad staat in '%1/blad.pdf', de oplossingen in '%1/blad-oplossingen.pdf'.";
}

// After printing, the help box says where the files went.
void TstWerkblad::melding()
{
    QFETCH(bool, oplossingen);
    QFETCH(QString, zin);
    QTemporaryDir map;
    Dialoogwachter wachter;
    wachter.Pdf = map.filePath("blad.pdf");
    Venster v;
    QVERIFY(v.toon());
    QVERIFY(PrintVia(v, "Melding", oplossingen));
    QTRY_VERIFY(QFile::exists(wachter.Pdf));
    QTRY_COMPARE(v.zoek<QTextEdit>("Help")->toPlainText(), zin.arg(map.path()));
}

// A sheet prints whole: Qt's page ranges and odd or even pages are not
// offered; copies and collation are.
void TstWerkblad::paginakeuzeVerborgen()
{
    QTemporaryDir map;
    Dialoogwachter wachter;
    wachter.Pdf = map.filePath("blad.pdf");
    QMap<QString, bool> zichtbaar;
    wachter.BijPrinterSetup = [&zichtbaar] {
        QWidget* setup = QApplication::activeModalWidget();
        // Offered: nothing between the widget and the dialog is hidden (the
        // folded options part shows when the user unfolds it).
        for (const char* naam : {"gbPrintRange", "pagesRadioButton", "pageSetCombo", "copies", "collate"}) {
            QWidget* widget = setup->findChild<QWidget*>(QLatin1String(naam));
            bool aangeboden = widget != nullptr;
            for (QWidget* w = widget; aangeboden && w && w != setup; w = w->parentWidget())
                aangeboden = !w->isHidden() || w->objectName() == QLatin1String("QPrintSettingsOutput");
            zichtbaar[naam] = aangeboden;
        }
    };
    Venster v;
    QVERIFY(v.toon());
    QVERIFY(PrintVia(v, "Heel", false));
    QTRY_VERIFY(QFile::exists(wachter.Pdf));
    const QMap<QString, bool> verwacht{{"gbPrintRange", false}, {"pagesRadioButton", false}, {"pageSetCombo", false},
                                       {"copies", true}, {"collate", true}};
    QCOMPARE(zichtbaar, verwacht);
}

QTEST_MAIN(TstWerkblad)
#include "tst_werkblad.moc"
