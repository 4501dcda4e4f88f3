// Printing a sheet to a PDF file: every line once, inside the printable
// area, on the common page sizes; files that are never half written or
// replaced unasked.

#include "afdrukken.h"
#include "bladregels.h"
#include "dialoogwachter.h"
#include "pdfhulp.h"
#include "venster.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

using namespace pdfhulp;

namespace {

const QString Scheiding = QString(87, QLatin1Char(' ')) + QStringLiteral("\t|");

// Forty sums whose row lines are told apart by their numbers.
Opgaventabel VasteOpgaven()
{
    Opgaventabel opgaven;
    for (std::size_t k = 0; k < opgaven.size(); ++k)
        opgaven[k] = {std::to_string(k + 1), "x", "7", std::to_string(7 * (k + 1))};
    return opgaven;
}

QStringList Regels(Blad blad)
{
    QStringList regels;
    for (const std::string& regel : BladRegels(VasteOpgaven(), blad, "Tafel van 7", Scheiding.toStdString()))
        regels << QString::fromStdString(regel);
    return regels;
}

// The characters of lines in reading order, without blanks: a line too
// wide for the page wraps, even inside a word, but keeps its characters.
QString Tekens(const QStringList& regels)
{
    return regels.join(QString()).remove(QRegularExpression(QStringLiteral("\\s")));
}

QByteArray Inhoud(const QString& pad)
{
    QFile bestand(pad);
    return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray("<none>");
}

void Schrijf(const QString& pad, const QByteArray& inhoud)
{
    QFile bestand(pad);
    QVERIFY(bestand.open(QIODevice::WriteOnly));
    QCOMPARE(bestand.write(inhoud), inhoud.size());
}

// A folder with room for 8 KiB: a tmpfs where mounting works, else a limit
// on the size of every file this process writes (SIGXFSZ ignored, so the
// write fails as on a full disk).
class VolleSchijf {
public:
    VolleSchijf()
    {
        QProcess mount;
        mount.start("mount", {"-t", "tmpfs", "-o", "size=8k", "tmpfs", Map.path()});
        Gemount = mount.waitForFinished(10000) && mount.exitStatus() == QProcess::NormalExit && mount.exitCode() == 0;
    }
    ~VolleSchijf()
    {
        Vrij();
        if (Gemount)
            QProcess::execute("umount", {Map.path()});
    }
    VolleSchijf(const VolleSchijf&) = delete;
    VolleSchijf& operator=(const VolleSchijf&) = delete;

    QString Pad(const QString& naam) const { return Map.filePath(naam); }

    // From here on writes beyond 8 KiB fail.
    void Vul()
    {
        if (Gemount)
            return;
        getrlimit(RLIMIT_FSIZE, &Oud);
        rlimit grens = Oud;
        grens.rlim_cur = 8192;
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &grens);
        Beperkt = true;
    }
    void Vrij()
    {
        if (Beperkt)
            setrlimit(RLIMIT_FSIZE, &Oud);
        Beperkt = false;
    }

private:
    QTemporaryDir Map;
    bool Gemount = false;
    bool Beperkt = false;
    rlimit Oud{};
};

} // namespace

class TstAfdrukken : public QObject {
    Q_OBJECT

private slots:
    void elkeRegelEenmaal_data();
    void elkeRegelEenmaal();
    void oplossingenBestand_data();
    void oplossingenBestand();
    void oplossingenVervangenNiets();
    void volleSchijf_data();
    void volleSchijf();
};

void TstAfdrukken::elkeRegelEenmaal_data()
{
    QTest::addColumn<QPageSize::PageSizeId>("formaat");
    QTest::addColumn<QPageLayout::Orientation>("stand");
    QTest::addColumn<Blad>("blad");
    QTest::addColumn<QSizeF>("papier");   // in points
    const QSizeF a4(595, 842), letter(612, 792), a4liggend(842, 595);
    QTest::newRow("A4 portrait, worksheet") << QPageSize::A4 << QPageLayout::Portrait << Blad::Werkblad << a4;
    QTest::newRow("A4 portrait, solutions") << QPageSize::A4 << QPageLayout::Portrait << Blad::Oplossingen << a4;
    QTest::newRow("US Letter, worksheet") << QPageSize::Letter << QPageLayout::Portrait << Blad::Werkblad << letter;
    QTest::newRow("US Letter, solutions") << QPageSize::Letter << QPageLayout::Portrait << Blad::Oplossingen << letter;
    QTest::newRow("A4 landscape, worksheet") << QPageSize::A4 << QPageLayout::Landscape << Blad::Werkblad << a4liggend;
    QTest::newRow("A4 landscape, solutions")
        << QPageSize::A4 << QPageLayout::Landscape << Blad::Oplossingen << a4liggend;
}

// Margins of 60 points above and below, 36 at the sides: every sheet runs
// onto a second page, and a line of text stands at each page break. Each line stands once in the text, and no ink falls
// outside the printable area.
void TstAfdrukken::elkeRegelEenmaal()
{
    QFETCH(QPageSize::PageSizeId, formaat);
    QFETCH(QPageLayout::Orientation, stand);
    QFETCH(Blad, blad);
    QFETCH(QSizeF, papier);

    QTemporaryDir map;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(map.filePath("blad.pdf"));
    printer.setPageSize(QPageSize(formaat));
    printer.setPageOrientation(stand);
    printer.setPageMargins(QMarginsF(36, 60, 36, 60), QPageLayout::Point);
    const QStringList regels = Regels(blad);
    QTextDocument document;
    document.setPlainText(regels.join('\n'));
    DrukDocumentAf(document, printer);

    QCOMPARE(Paginas(printer.outputFileName()), 2);
    QCOMPARE(Tekens(Tekstregels(printer.outputFileName())), Tekens(regels));

    const QList<QImage> beelden = Beelden(printer.outputFileName());
    QCOMPARE(beelden.size(), 2);
    // One point of room for the edges of the glyphs.
    const QRect bedrukbaar(35, 59, qRound(papier.width()) - 70, qRound(papier.height()) - 118);
    int inkt = 0;
    for (const QImage& beeld : beelden) {
        QCOMPARE(beeld.size(), papier.toSize());
        for (int y = 0; y < beeld.height(); ++y) {
            const uchar* rij = beeld.constScanLine(y);
            for (int x = 0; x < beeld.width(); ++x) {
                if (rij[x] < 128) {
                    QVERIFY2(bedrukbaar.contains(x, y), qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
                    ++inkt;
                }
            }
        }
    }
    QVERIFY(inkt > 1000);
}

void TstAfdrukken::oplossingenBestand_data()
{
    QTest::addColumn<QStringList>("bestaand");
    QTest::addColumn<QString>("bestand");
    QTest::addColumn<QString>("oplossingen");
    QTest::newRow("free") << QStringList{"z.pdf"} << "z.pdf" << "z-oplossingen.pdf";
    QTest::newRow("solutions file there") << QStringList{"z.pdf", "z-oplossingen.pdf"} << "z.pdf"
                                          << "z-oplossingen-2.pdf";
    QTest::newRow("two taken") << QStringList{"z-oplossingen.pdf", "z-oplossingen-2.pdf"} << "z.pdf"
                               << "z-oplossingen-3.pdf";
    QTest::newRow("gap left open") << QStringList{"z-oplossingen.pdf", "z-oplossingen-3.pdf"} << "z.pdf"
                                   << "z-oplossingen-2.pdf";
    QTest::newRow("no suffix") << QStringList{"blad-oplossingen"} << "blad" << "blad-oplossingen-2";
    QTest::newRow("a folder of that name") << QStringList{"z-oplossingen.pdf/"} << "z.pdf" << "z-oplossingen-2.pdf";
}

// The solutions take a name nobody uses yet.
void TstAfdrukken::oplossingenBestand()
{
    QFETCH(QStringList, bestaand);
    QFETCH(QString, bestand);
    QFETCH(QString, oplossingen);
    QTemporaryDir map;
    for (const QString& naam : bestaand) {
        if (naam.endsWith('/'))
            QVERIFY(QDir(map.path()).mkdir(naam.chopped(1)));
        else
            Schrijf(map.filePath(naam), "oud");
    }
    QCOMPARE(OplossingenBestand(map.filePath(bestand)), map.filePath(oplossingen));
}

// Printed from the window with solutions to z.pdf: an existing
// z-oplossingen.pdf stays as it was.
void TstAfdrukken::oplossingenVervangenNiets()
{
    QTemporaryDir map;
    Schrijf(map.filePath("z-oplossingen.pdf"), "eerder werk");
    Dialoogwachter wachter;
    wachter.Pdf = map.filePath("z.pdf");
    Venster v;
    QVERIFY(v.toon());
    QVERIFY(PrintMetOplossingen(v));
    QTRY_VERIFY(QFile::exists(map.filePath("z-oplossingen-2.pdf")));
    QCOMPARE(wachter.Foutmeldingen, QStringList());
    QCOMPARE(Inhoud(map.filePath("z-oplossingen.pdf")), QByteArray("eerder werk"));
    QVERIFY(Tekstregels(map.filePath("z-oplossingen-2.pdf")).contains("Oplossingen."));
    QVERIFY(Tekstregels(map.filePath("z.pdf")).contains("Punten :"));
    QCOMPARE(QDir(map.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

void TstAfdrukken::volleSchijf_data()
{
    QTest::addColumn<QString>("naam");
    QTest::newRow("worksheet over an earlier file") << "z.pdf";
    QTest::newRow("new file") << "";
}

// A disk with no room: the error box, the earlier file as it was, and no
// piece of a PDF left behind.
void TstAfdrukken::volleSchijf()
{
    QFETCH(QString, naam);
    VolleSchijf schijf;
    const QString doel = schijf.Pad("z.pdf");
    if (!naam.isEmpty())
        Schrijf(doel, "het werkblad van gisteren");
    const QStringList voor = QDir(schijf.Pad("")).entryList(QDir::Files | QDir::Hidden);

    Dialoogwachter wachter;
    wachter.Pdf = doel;
    Venster v;
    QVERIFY(v.toon());
    schijf.Vul();
    QVERIFY(PrintMetOplossingen(v));
    QTRY_COMPARE(wachter.Foutmeldingen.size(), 1);
    schijf.Vrij();
    QVERIFY2(wachter.Foutmeldingen.first().startsWith(QStringLiteral("Het bestand '%1'").arg(doel)),
             qPrintable(wachter.Foutmeldingen.first()));
    QVERIFY(v.form()->Printstand().PrintKlaar);
    QVERIFY(!v.form()->Printstand().PrintGeannuleerd);
    if (!naam.isEmpty())
        QCOMPARE(Inhoud(doel), QByteArray("het werkblad van gisteren"));
    QCOMPARE(QDir(schijf.Pad("")).entryList(QDir::Files | QDir::Hidden), voor);
}

QTEST_MAIN(TstAfdrukken)
#include "tst_afdrukken.moc"
