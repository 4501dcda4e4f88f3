// SPDX-License-Identifier: GPL-3.0-or-later
// The written worksheet: the lines of both sheets, and the printed pages
// read back from PDF files.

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

using pdfhulp::DrukAf;
using pdfhulp::Paginas;
using pdfhulp::Sommen;
using pdfhulp::TafelVanZeven;
using pdfhulp::Tekstregels;
using pdfhulp::Uitvoer;
using pdfhulp::Woord;
using pdfhulp::Woorden;

// Blanks are the unit in which the expected lines are measured. In the sheet's font a full stop is
// one blank wide and a digit two, as document() checks, so padding is counted in blanks and not in
// characters.
QString Blanco(int aantal)
{
    return QString(aantal, QLatin1Char(' '));
}

// Ten full stops with two blanks between them make 28 characters, and as a full stop is as wide as
// a blank, the whole measures 28 blanks. A product on the solutions sheet is padded to that same
// width.
const QString Punten = QStringLiteral(".  .  .  .  .  .  .  .  .  .");
// Passed to BladRegels as the separator, so that the tests know its exact text: 87 blanks, a tab
// and the bar, 89 characters in all.
const QString Scheiding = Blanco(87) + QStringLiteral("\t|");

QStringList NaarLijst(const std::vector<std::string>& regels)
{
    QStringList lijst;
    for (const std::string& regel : regels)
        lijst << QString::fromStdString(regel);
    return lijst;
}

// The forty sums of the table of seven: record k is k x 7. Its sheets are
// written out in TafelVanZeven.
Opgaventabel TafelVanZevenOpgaven()
{
    Opgaventabel opgaven;
    for (std::size_t k = 0; k < opgaven.size(); ++k)
        opgaven[k] = {std::to_string(k + 1), "x", "7", std::to_string(7 * (k + 1))};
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
    // pdffonts starts with a line of column names and a line of dashes, which mid(2) drops. Of
    // each other line the first column is the name. A subset carries a prefix up to a plus sign,
    // so ABCDEF+LiberationSerif becomes LiberationSerif, and a name without a plus stays whole.
    for (const QString& regel : regels.mid(2))
        namen << regel.section(QLatin1Char(' '), 0, 0).section(QLatin1Char('+'), -1);
    return namen;
}

// The forty sums of a sheet's lines, read back from its row lines.
Opgaventabel OpgavenVan(const QStringList& regels)
{
    // The last group takes characters up to the first blank. On a solutions sheet that is the
    // product; on a worksheet it is just the first full stop of the dotted line, so Product reads
    // as ".".
    static const QRegularExpression helft(QStringLiteral("^\\s*(\\S+)  x  (\\S+)\\s*=  (\\S*)"));
    Opgaventabel opgaven;
    for (int k = 0; k < 20; ++k) {
        // Row lines stand on every second line, with one extra pair of lines between the two
        // blocks of ten. Rows 0 to 9 are at indexes 11 to 29, and rows 10 to 19 at 33 to 51.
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

} // namespace

// Qt Test runs the private slots in this order, and a slot whose name ends in _data fills the
// table from which its namesake fetches one row per run. The first tests call the line and
// printing functions directly; the later ones go through the window and its dialogs, with a
// Dialoogwachter that sets the PDF path and records the setups and error messages.
class TstWerkblad : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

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
    // The tests read their PDFs back with these tools. When initTestCase() fails, Qt Test runs
    // none of the other tests, so an absent tool gives one clear message instead of a series of
    // odd failures.
    for (const char* programma : {"pdftotext", "pdffonts", "pdfinfo"})
        QVERIFY2(!QStandardPaths::findExecutable(programma).isEmpty(), "poppler-utils is needed");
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
    // A number is padded to the width of twelve digits, two blanks for each character short: "7"
    // gets 22 and "12" gets 20. The multiplicand has its blanks in front, the multiplier behind.
    // The left product is filled up to the 28 blanks of the dotted line, so "56" gets 24; the
    // right product ends its line and gets none.
    QTest::newRow("7 x 8 and 12 x 3")
        << QStringList{"7", "8", "56"} << QStringList{"12", "3", "36"}
        << Blanco(4) + Blanco(22) + "7" + x + "8" + Blanco(22) + is + Punten + tab
               + Blanco(20) + "12" + x + "3" + Blanco(22) + is + Punten
        << Blanco(4) + Blanco(22) + "7" + x + "8" + Blanco(22) + is + "56" + Blanco(24) + tab
               + Blanco(20) + "12" + x + "3" + Blanco(22) + is + "36";
    // A minus sign and a comma count as full characters: "-12,5" has five and gets 14 blanks,
    // "0,25" has four and gets 16, and "-3,125" has six, so 28 - 12 leaves 16.
    QTest::newRow("five characters")
        << QStringList{"-12,5", "0,25", "-3,125"} << QStringList{"-12,5", "-0,25", "3,125"}
        << Blanco(4) + Blanco(14) + "-12,5" + x + "0,25" + Blanco(16) + is + Punten + tab
               + Blanco(14) + "-12,5" + x + "-0,25" + Blanco(14) + is + Punten
        << Blanco(4) + Blanco(14) + "-12,5" + x + "0,25" + Blanco(16) + is + "-3,125" + Blanco(16) + tab
               + Blanco(14) + "-12,5" + x + "-0,25" + Blanco(14) + is + "3,125";
    // From twelve characters on the padding is nothing, never negative, and the number isn't cut:
    // the thirteen characters of "-1234567,8912" simply push the rest of the line to the right.
    // The same goes for a product of seventeen characters.
    QTest::newRow("twelve characters and more")
        << QStringList{"-123456,7891", "1234567,8912", "-152415789666,102"}
        << QStringList{"-1234567,8912", "12345678,9123", "-15241578966649,718"}
        << Blanco(4) + "-123456,7891" + x + "1234567,8912" + is + Punten + tab
               + "-1234567,8912" + x + "12345678,9123" + is + Punten
        << Blanco(4) + "-123456,7891" + x + "1234567,8912" + is + "-152415789666,102" + tab
               + "-1234567,8912" + x + "12345678,9123" + is + "-15241578966649,718";
    // The limit for a product: fourteen characters take 28 blanks, exactly the dotted line, so no
    // padding is left before the tab.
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
    // Indexes 11 and 51 are the first and the last row line, so both blocks of ten are touched.
    // The same table goes into both sheets, which differ here only in what follows the equals
    // sign.
    QCOMPARE(blad.at(11), werkblad);
    QCOMPARE(opl.at(11), oplossingen);
    QCOMPARE(blad.at(51), werkblad);
    QCOMPARE(opl.at(51), oplossingen);
}

void TstWerkblad::bladIndeling_data()
{
    QTest::addColumn<int>("blad");
    QTest::addColumn<QStringList>("regels");
    QTest::newRow("worksheet") << 1 << TafelVanZeven(false);
    QTest::newRow("solutions sheet") << 2 << TafelVanZeven(true);
}

void TstWerkblad::bladIndeling()
{
    QFETCH(int, blad);
    QFETCH(QStringList, regels);

    // The numbers 1 and 2 from the table are cast straight to Blad, so this test also holds the
    // enumeration to 1 for the worksheet and 2 for the solutions sheet.
    const QStringList gemaakt = NaarLijst(
        BladRegels(TafelVanZevenOpgaven(), static_cast<Blad>(blad), "Tafel van 7", Scheiding.toStdString()));
    QCOMPARE(gemaakt.size(), blad == 1 ? 56 : 55);
    // The loop comes before the comparison of sizes so that a failure names the first line that
    // differs. value() gives an empty string past the end, and the last two texts go into one
    // arg() call, so a percent sign in a line isn't taken for a placeholder.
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
    const QStringList leeg = NaarLijst(BladRegels(TafelVanZevenOpgaven(), Blad::Werkblad, "", Scheiding.toStdString()));
    QCOMPARE(leeg.at(2), Blanco(4));
    const QStringList twee =
        NaarLijst(BladRegels(TafelVanZevenOpgaven(), Blad::Werkblad, "Klas 4\nTafels", Scheiding.toStdString()));
    QCOMPARE(twee.size(), 57);
    // Only the first part of the title gets the four blanks of the margin. The second part becomes
    // a line of its own, which makes 57 lines instead of 56 and moves everything below down by
    // one.
    QCOMPARE(twee.mid(2, 2), (QStringList{"    Klas 4", "Tafels"}));
}

void TstWerkblad::oplossingenBestand_data()
{
    QTest::addColumn<QString>("bestand");
    QTest::addColumn<QString>("oplossingen");
    // The addition goes before the last dot of the file name, so an earlier dot, as in
    // blad.v2.pdf, stays part of the name. The next rows show two dots that start no suffix: one
    // in a folder name, and one at the very start of a file name.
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
    auto* richEdit = v.zoek<QTextEdit>(Naam::RichEdit1);
    const QFont letter = richEdit->document()->defaultFont();
    QCOMPARE(letter.families(), QStringList({QStringLiteral("Liberation Serif"), QStringLiteral("Times New Roman")}));
    QCOMPARE(letter.pointSize(), 12);
    QVERIFY(!letter.bold() && !letter.italic() && !letter.underline());
    // This reads what was asked of the font, not what was found: the families named are
    // proportional. The widths that the layout depends on are therefore measured separately below.
    QVERIFY(letter.fixedPitch());
    QCOMPARE(richEdit->document()->documentMargin(), 0.0);

    // The font that answers the request: a digit is two blanks wide and a
    // full stop one, so the filled columns line up.
    const QString familie = QFontInfo(letter).family();
    QVERIFY2(familie == "Liberation Serif" || familie == "Times New Roman", qPrintable(familie));
    const QFontMetricsF maat(letter);
    // The padding rule of two blanks per missing character rests on this ratio. With another font
    // the text of the lines would be the same, but the columns would no longer line up on paper.
    QCOMPARE(maat.horizontalAdvance('0'), 2 * maat.horizontalAdvance(' '));
    QCOMPARE(maat.horizontalAdvance('.'), maat.horizontalAdvance(' '));
}

// The text starts at the top left corner of the printable area: the
// document adds no margin of its own.
void TstWerkblad::drukZonderEigenMarges()
{
    QTemporaryDir map;
    const QString pdf = map.filePath("marges.pdf");
    const QPageLayout pagina(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 25, 15, 25),
                             QPageLayout::Millimeter);
    DrukAf({QStringLiteral("Links"), QStringLiteral("\tTab")}, pagina, pdf);

    // The page layout is converted to points, the unit of the positions compared here: the left
    // margin of 15 mm is about 42.5 points and the top margin of 25 mm about 70.9.
    const QRectF bedrukbaar = pagina.paintRect(QPageLayout::Point);
    const auto links = Posities(pdf, "Links");
    QCOMPARE(links.size(), 1);
    QVERIFY2(qAbs(links.first().x() - bedrukbaar.left()) < 1, qPrintable(QString::number(links.first().x())));
    QVERIFY2(qAbs(links.first().y() - bedrukbaar.top()) < 4, qPrintable(QString::number(links.first().y())));
    // Tab stops every half inch.
    const auto tab = Posities(pdf, "Tab");
    QCOMPARE(tab.size(), 1);
    // The second line starts with a tab, so its word stands at the first tab stop: 36 points, half
    // an inch, from the left edge, at about 78.5 points on this page.
    QVERIFY2(qAbs(tab.first().x() - bedrukbaar.left() - 36) < 1, qPrintable(QString::number(tab.first().x())));
}

void TstWerkblad::drukVolgendePagina()
{
    QTemporaryDir map;
    const QString pdf = map.filePath("twee.pdf");
    const QStringList regels = TafelVanZeven(false);
    // A5 on its side is about 420 points high and keeps 400 within these margins. The 56 lines of
    // 12 point text need at least 672, so they can't fit on one page.
    DrukAf(regels, QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10), QPageLayout::Point),
           pdf);

    QCOMPARE(Paginas(pdf), 2);
    // Comparing the text of both pages with all the lines shows that none is lost, repeated or
    // moved at the page break.
    QCOMPARE(Tekstregels(pdf), Vereenvoudigd(regels));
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
    // Numbers from -1 to 0, the larger first: three sums can be drawn.
    v.instel(Naam::MaxTerm1, "1");
    v.instel(Naam::MaxTerm2, "1");
    v.klik(Naam::Negatief);
    QVERIFY(v.zoek<QCheckBox>(Naam::Negatief)->isChecked());
    // These are the only sums allowed by the settings above, so each sum read back can be looked
    // up here. "-1 x 0" is absent on purpose: the larger number comes first.
    const QMap<QString, QString> producten{{"0 x 0", "0"}, {"0 x -1", "0"}, {"-1 x -1", "1"}};
    QStringList sommenBijSetup;
    // Runs while the printer setup is open and keeps the sums that the window shows at that
    // moment, to be compared with those after printing.
    wachter.BijPrinterSetup = [&] { sommenBijSetup = v.sommen(); };

    QVERIFY(PrintVia(v, oplossingen, QStringLiteral("Tafel van 7")));
    QTRY_COMPARE(wachter.PrinterSetups, 1);
    QTRY_VERIFY(QFile::exists(wachter.Pdf));
    QCOMPARE(QFile::exists(oplossingenPdf), oplossingen);
    QCOMPARE(wachter.Foutmeldingen, QStringList());
    QVERIFY(v.form()->Printstand().PrintKlaar);
    QVERIFY(!v.form()->Printstand().PrintGeannuleerd);

    // The document keeps the last sheet printed: with this title, every line
    // but the row lines reads as on the table of seven.
    const QStringList laatste = v.zoek<QTextEdit>(Naam::RichEdit1)->toPlainText().split('\n');
    // With solutions asked for, the last sheet is the solutions sheet, so the same flag chooses
    // the frame to compare with. Row lines are skipped because their sums are drawn at random.
    const QStringList kader = TafelVanZeven(oplossingen);
    QCOMPARE(laatste.size(), kader.size());
    for (int i = 0; i < kader.size(); ++i) {
        if (!kader.at(i).contains(QStringLiteral("  x  ")))
            QCOMPARE(laatste.at(i), kader.at(i));
    }
    const Opgaventabel opgaven = OpgavenVan(laatste);
    for (const Opgave& opgave : opgaven) {
        const QString som = QString::fromStdString(opgave.Vermenigvuldigtal + " x " + opgave.Vermenigvuldiger);
        QVERIFY2(producten.contains(som), qPrintable(som));
        QCOMPARE(QString::fromStdString(opgave.Product), oplossingen ? producten.value(som) : QStringLiteral("."));
    }

    // Row 1 shows the last sum drawn; rows 2 to 10 the sheet made before.
    const Opgave& laatsteSom = opgaven.back();
    QCOMPARE(v.sommen().at(0), QString::fromStdString(laatsteSom.Vermenigvuldigtal + "x" + laatsteSom.Vermenigvuldiger));
    QVERIFY(v.antwoord(1)->text().isEmpty());
    QVERIFY(v.kontrol(1)->text().isEmpty());
    QCOMPARE(sommenBijSetup.size(), 10);
    QCOMPARE(v.sommen().mid(1), sommenBijSetup.mid(1));

    // The pages as printed: one each, in Times New Roman or its metric twin,
    // the frame of the sheet, the same forty sums in the same places on both,
    // and the bars of both columns in one line.
    QStringList pdfs{wachter.Pdf};
    if (oplossingen)
        pdfs << oplossingenPdf;
    for (const QString& pdf : pdfs) {
        const bool isOplossingen = pdf == oplossingenPdf;
        QCOMPARE(Paginas(pdf), 1);
        // Text from a PDF has its runs of blanks made single, so a row line is known here by " x "
        // with one blank on each side, not two as in the document.
        const auto zonderSommen = [](const QStringList& regels) {
            QStringList kader;
            for (const QString& regel : regels) {
                if (!regel.contains(QStringLiteral(" x ")))
                    kader << regel;
            }
            return kader;
        };
        QCOMPARE(zonderSommen(Tekstregels(pdf)), zonderSommen(Vereenvoudigd(TafelVanZeven(isOplossingen))));
        QList<QStringList> sommen;
        for (std::size_t k = 0; k < 20; ++k) {
            // The PDF is read line by line, left half before right half, so the expected order is
            // record 0, 20, 1, 21 and so on. The table was read from the last sheet, so when there
            // are two PDFs, this also shows that the worksheet has the same sums as the solutions.
            for (const Opgave& opgave : {opgaven[k], opgaven[k + 20]}) {
                const QStringList som{QString::fromStdString(opgave.Vermenigvuldigtal),
                                      QString::fromStdString(opgave.Vermenigvuldiger)};
                sommen << (som + QStringList{isOplossingen ? producten.value(som.join(" x ")) : "."});
            }
        }
        QCOMPARE(Sommen(pdf), sommen);
        const QStringList lettertypen = Lettertypen(pdf);
        QVERIFY(!lettertypen.isEmpty());
        for (const QString& naam : lettertypen)
            QVERIFY2(naam.startsWith("LiberationSerif") || naam.startsWith("TimesNewRoman"), qPrintable(naam));
        const auto balken = Posities(pdf, "|");
        QCOMPARE(balken.size(), 38);
        // The bars are set by a tab after text of varying width, so one common position, within
        // half a point, shows that no line ran past its tab stop.
        for (const QPointF& balk : balken)
            QVERIFY2(qAbs(balk.x() - balken.first().x()) < 0.5, qPrintable(QString::number(balk.x())));
    }
}

void TstWerkblad::instellingenGevolgd_data()
{
    QTest::addColumn<QString>("teken");
    QTest::newRow("only positive, larger first") << QString(Naam::Positief);
    QTest::newRow("only negative") << QString(Naam::Negatief);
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
    QVERIFY(PrintVia(v, false, QString()));
    QTRY_VERIFY(QFile::exists(wachter.Pdf));

    const QStringList regels = v.zoek<QTextEdit>(Naam::RichEdit1)->toPlainText().split('\n');
    QCOMPARE(regels.at(2), Blanco(4));
    for (const Opgave& opgave : OpgavenVan(regels)) {
        bool a = false, b = false;
        const int term1 = QString::fromStdString(opgave.Vermenigvuldigtal).toInt(&a);
        const int term2 = QString::fromStdString(opgave.Vermenigvuldiger).toInt(&b);
        // toInt() gives 0 for text that isn't a number, and 0 would pass the range checks below.
        // The flags catch a row line that could not be read.
        QVERIFY(a && b);
        if (teken == Naam::Negatief) {
            QVERIFY(term1 <= 0 && term2 <= 0 && term1 >= -10 && term2 >= -10);
        } else {
            QVERIFY(term1 >= 0 && term2 >= 0 && term1 <= 10);
            // Together with term1 <= 10 this also bounds the second number.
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
    // The folder does not exist and must not be made by printing, which is checked at the end of
    // the first run.
    wachter.Pdf = map.filePath("bestaat-niet/blad.pdf");
    Venster v;
    QVERIFY(v.toon());
    QVERIFY(PrintVia(v, true, QStringLiteral("Mislukt")));
    // Both sheets were asked for, yet one message is expected, not one per sheet.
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
    // The run before ended with an error box, so the window has to be active again before the
    // second run is driven through it. The counts of wachter go on from the first run: two setups,
    // and still one message.
    QVERIFY(QTest::qWaitForWindowActive(v.form()));
    QVERIFY(PrintVia(v, false, QStringLiteral("Gelukt")));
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
    // Each character of the break becomes a blank of its own, so \r\n gives two where \n gives
    // one. BladRegels by itself would start a new line there, as titelMetRegeleinden() shows; on
    // the way through the dialog the title is made one line first.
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
    dialoog->findChild<QLineEdit*>(Naam::Edit1)->setText(titel);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(QFile::exists(wachter.Pdf));
    const QStringList regels = v.zoek<QTextEdit>(Naam::RichEdit1)->toPlainText().split('\n');
    // 56 lines and not 57: the break in the title added none.
    QCOMPARE(regels.size(), 56);
    QCOMPARE(regels.at(2), regel);
    // The lines above the title are empty and don't come back from the PDF, so the title is the
    // first text found. simplified() also makes the double blank of the Windows case single.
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
    QVERIFY(PrintVia(v, oplossingen, QStringLiteral("Melding")));
    QTRY_VERIFY(QFile::exists(wachter.Pdf));
    // arg() replaces every %1, so one folder fills both places in the sentence with solutions. The
    // text is waited for, as it may appear later than the file.
    QTRY_COMPARE(v.zoek<QTextEdit>(Naam::Help)->toPlainText(), zin.arg(map.path()));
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
            // A widget that isn't found counts as not offered. The two names expected to be true
            // guard against a search that finds nothing at all.
            bool aangeboden = widget != nullptr;
            for (QWidget* w = widget; aangeboden && w && w != setup; w = w->parentWidget())
                aangeboden = !w->isHidden() || w->objectName() == QLatin1String("QPrintSettingsOutput");
            zichtbaar[naam] = aangeboden;
        }
    };
    Venster v;
    QVERIFY(v.toon());
    QVERIFY(PrintVia(v, false, QStringLiteral("Heel")));
    QTRY_VERIFY(QFile::exists(wachter.Pdf));
    const QMap<QString, bool> verwacht{{"gbPrintRange", false}, {"pagesRadioButton", false}, {"pageSetCombo", false},
                                       {"copies", true}, {"collate", true}};
    // If the hook never ran, the map would be empty and the comparison would fail.
    QCOMPARE(zichtbaar, verwacht);
}

// Supplies main() with the application object that the widgets need. The moc file is included
// below because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TstWerkblad)
#include "tst_werkblad.moc"
