// SPDX-License-Identifier: GPL-3.0-or-later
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
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace pdfhulp;

namespace {

QStringList Regels(Blad blad)
{
    return TafelVanZeven(blad == Blad::Oplossingen);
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

// Makes the entries in the folder: "name/" a folder, "name -> target" a
// link, any other name a file.
void MaakInhoud(const QTemporaryDir& map, const QStringList& inhoud)
{
    for (const QString& naam : inhoud) {
        if (naam.endsWith('/'))
            QVERIFY(QDir(map.path()).mkdir(naam.chopped(1)));
        else if (naam.contains(" -> "))
            QVERIFY(QFile::link(naam.section(" -> ", 1), map.filePath(naam.section(" -> ", 0, 0))));
        else
            Schrijf(map.filePath(naam), "oud");
    }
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

// Every entry of a folder, links marked "name -> target".
QStringList Inhoudsopgave(const QString& map)
{
    QStringList namen;
    for (const QFileInfo& info : QDir(map).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                                         QDir::Name)) {
        namen << (info.isSymLink() ? info.fileName() + " -> " + QFile::symLinkTarget(info.absoluteFilePath()).section('/', -1)
                                   : info.fileName());
    }
    std::sort(namen.begin(), namen.end());
    return namen;
}

// Runs as another user while it lives (for a folder root may write in
// but a teacher may not).
class AlsGebruiker {
public:
    explicit AlsGebruiker(uid_t gebruiker) { Actief = gebruiker != 0 && ::geteuid() == 0 && ::seteuid(gebruiker) == 0; }
    ~AlsGebruiker()
    {
        if (Actief && ::seteuid(0) != 0)
            std::abort();
    }
    AlsGebruiker(const AlsGebruiker&) = delete;
    AlsGebruiker& operator=(const AlsGebruiker&) = delete;

private:
    bool Actief = false;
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
    void bestandsnamen_data();
    void bestandsnamen();
    void herdruk();
    void sleutelNaastBlad_data();
    void sleutelNaastBlad();
    void linkNaarNieuwBestand();
    void naamInDeDialoog_data();
    void naamInDeDialoog();
    void vasteMap();
    void eenPagina_data();
    void eenPagina();
    void sorteren_data();
    void sorteren();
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
    const QString pdf = map.filePath("blad.pdf");
    const QStringList regels = Regels(blad);
    DrukAf(regels, QPageLayout(QPageSize(formaat), stand, QMarginsF(36, 60, 36, 60), QPageLayout::Point), pdf);

    QCOMPARE(Paginas(pdf), 2);
    QCOMPARE(Tekens(Tekstregels(pdf)), Tekens(regels));

    const QList<QImage> beelden = Beelden(pdf);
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
    MaakInhoud(map, bestaand);
    if (QTest::currentTestFailed())
        return;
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

void TstAfdrukken::bestandsnamen_data()
{
    QTest::addColumn<QString>("naam");             // as typed in Qt's dialog, in a fresh folder
    QTest::addColumn<QStringList>("vooraf");       // entries made first: "name", "name -> target", "folder/"
    QTest::addColumn<QString>("geschreven");       // where the worksheet must stand
    QTest::addColumn<QStringList>("daarna");       // the folder afterwards; * stands for the worksheet's name
    QTest::addColumn<QString>("fout");             // start of the error box; empty: none
    const QString lang = QString(246, 'a');                              // 250 bytes with ".pdf"
    const QString grieks = QString(123, QChar(0x03B1));                  // 246 bytes in UTF-8
    QTest::newRow("long name") << lang + ".pdf" << QStringList() << lang + ".pdf"
                               << QStringList{QString(236, 'a') + "-oplossingen.pdf", lang + ".pdf"} << "";
    QTest::newRow("long Greek name") << grieks + ".pdf" << QStringList() << grieks + ".pdf"
                                     << QStringList{grieks + ".pdf", QString(118, QChar(0x03B1)) + "-oplossingen.pdf"}
                                     << "";
    QTest::newRow("name too long") << QString(252, 'b') + ".pdf" << QStringList() << ""
                                   << QStringList() << "Het bestand '";
    QTest::newRow("chain of links") << "a.pdf" << QStringList{"doel/", "b.pdf -> doel/c.pdf", "a.pdf -> b.pdf"}
                                    << "doel/c.pdf"
                                    << QStringList{"a.pdf -> b.pdf", "a-oplossingen.pdf", "b.pdf -> c.pdf", "doel"} << "";
    QTest::newRow("dangling link") << "a.pdf" << QStringList{"a.pdf -> nieuw.pdf"} << "nieuw.pdf"
                                   << QStringList{"a.pdf -> nieuw.pdf", "a-oplossingen.pdf", "nieuw.pdf"} << "";
}

// The file the user named, or the link's last target, is what is written;
// no stray files, and no job anywhere else.
void TstAfdrukken::bestandsnamen()
{
    QFETCH(QString, naam);
    QFETCH(QStringList, vooraf);
    QFETCH(QString, geschreven);
    QFETCH(QStringList, daarna);
    QFETCH(QString, fout);
    QTemporaryDir map;
    MaakInhoud(map, vooraf);
    if (QTest::currentTestFailed())
        return;
    Dialoogwachter wachter;
    wachter.Pdf = map.filePath(naam);
    Venster v;
    QVERIFY(v.toon());
    QVERIFY(PrintMetOplossingen(v));
    if (fout.isEmpty()) {
        QTRY_VERIFY(Tekstregels(map.filePath(geschreven)).contains("Punten :"));
        QTRY_COMPARE(Inhoudsopgave(map.path()).size(), daarna.size());
        QCOMPARE(wachter.Foutmeldingen, QStringList());
    } else {
        QTRY_COMPARE(wachter.Foutmeldingen.size(), 1);
        QVERIFY2(wachter.Foutmeldingen.first().startsWith(fout), qPrintable(wachter.Foutmeldingen.first()));
        QVERIFY2(!wachter.Foutmeldingen.first().endsWith(".."), qPrintable(wachter.Foutmeldingen.first()));
        // The long name is shortened in the middle.
        QVERIFY2(wachter.Foutmeldingen.first().size() < 160, qPrintable(wachter.Foutmeldingen.first()));
    }
    QStringList verwacht = daarna;
    std::sort(verwacht.begin(), verwacht.end());
    QCOMPARE(Inhoudsopgave(map.path()), verwacht);
    if (vooraf.contains("doel/"))
        QCOMPARE(Inhoudsopgave(map.filePath("doel")), QStringList{"c.pdf"});
}

// Printing again over a worksheet and confirming the overwrite: the key
// beside the new sheet is the new sheet's key; no second key appears.
void TstAfdrukken::herdruk()
{
    QTemporaryDir map;
    Dialoogwachter wachter;
    wachter.Pdf = map.filePath("blad.pdf");
    Venster v;
    QVERIFY(v.toon());
    for (int keer = 1; keer <= 2; ++keer) {
        if (keer == 2) {
            v.form()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(v.form()));
        }
        QVERIFY(PrintMetOplossingen(v));
        QTRY_COMPARE(wachter.PrinterSetups, keer);
        QTRY_COMPARE(Sommen(map.filePath("blad-oplossingen.pdf")).size(), 40);
    }
    QCOMPARE(wachter.Foutmeldingen, QStringList());
    QCOMPARE(Inhoudsopgave(map.path()), (QStringList{"blad-oplossingen.pdf", "blad.pdf"}));
    const QList<QStringList> blad = Sommen(map.filePath("blad.pdf"));
    const QList<QStringList> sleutel = Sommen(map.filePath("blad-oplossingen.pdf"));
    QCOMPARE(blad.size(), 40);
    for (qsizetype i = 0; i < 40; ++i)
        QCOMPARE(sleutel[i].mid(0, 2), blad[i].mid(0, 2));
}

void TstAfdrukken::sleutelNaastBlad_data()
{
    QTest::addColumn<bool>("anderBlad");        // another sheet's key lies there already
    QTest::addColumn<bool>("weerOplossingen");  // the reprint ticks the box again
    QTest::addColumn<QStringList>("daarna");
    QTest::addColumn<QString>("sleutel");       // the new sheet's key; empty: none
    QTest::addColumn<QString>("verslag");
    QTest::newRow("reprint without the box") << false << false << QStringList{"blad.pdf"} << ""
        << "Het werkblad staat in '%1/blad.pdf'; de oplossingen van het vorige blad, "
           "'%1/blad-oplossingen.pdf', zijn verwijderd.";
    QTest::newRow("another sheet's key, reprint with the box")
        << true << true << QStringList{"blad-oplossingen-2.pdf", "blad-oplossingen.pdf", "blad.pdf"}
        << "blad-oplossingen-2.pdf"
        << "Het werkblad staat in '%1/blad.pdf', de oplossingen in '%1/blad-oplossingen-2.pdf'.";
    QTest::newRow("another sheet's key, reprint without the box")
        << true << false << QStringList{"blad-oplossingen.pdf", "blad.pdf"} << ""
        << "Het werkblad staat in '%1/blad.pdf'; de oplossingen van het vorige blad, "
           "'%1/blad-oplossingen-2.pdf', zijn verwijderd.";
}

// A sheet printed with its key, then printed again over it: the key beside
// the new sheet is its own or there is none, and another sheet's key is
// never touched.
void TstAfdrukken::sleutelNaastBlad()
{
    QFETCH(bool, anderBlad);
    QFETCH(bool, weerOplossingen);
    QFETCH(QStringList, daarna);
    QFETCH(QString, sleutel);
    QFETCH(QString, verslag);
    QTemporaryDir map;
    if (anderBlad) {
        Schrijf(map.filePath("blad-oplossingen.pdf"), "de sleutel van een ander blad");
        QFile ander(map.filePath("blad-oplossingen.pdf"));
        QVERIFY(ander.open(QIODevice::Append));
        QVERIFY(ander.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
    }
    Dialoogwachter wachter;
    wachter.Pdf = map.filePath("blad.pdf");
    Venster v;
    QVERIFY(v.toon());
    QVERIFY(PrintMetOplossingen(v));
    QTRY_COMPARE(wachter.PrinterSetups, 1);
    QTRY_COMPARE(Inhoudsopgave(map.path()).size(), anderBlad ? 3 : 2);
    v.form()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(v.form()));
    QVERIFY(PrintVia(v, weerOplossingen));
    QTRY_COMPARE(wachter.PrinterSetups, 2);
    QTRY_COMPARE(v.zoek<QTextEdit>(Naam::Help)->toPlainText(), verslag.arg(map.path()));
    QCOMPARE(wachter.Foutmeldingen, QStringList());
    QCOMPARE(Inhoudsopgave(map.path()), daarna);
    if (anderBlad)
        QCOMPARE(Inhoud(map.filePath("blad-oplossingen.pdf")), QByteArray("de sleutel van een ander blad"));
    if (!sleutel.isEmpty()) {
        const QList<QStringList> blad = Sommen(map.filePath("blad.pdf"));
        const QList<QStringList> oplossingen = Sommen(map.filePath(sleutel));
        QCOMPARE(blad.size(), 40);
        QCOMPARE(oplossingen.size(), 40);
        for (qsizetype i = 0; i < 40; ++i)
            QCOMPARE(oplossingen[i].mid(0, 2), blad[i].mid(0, 2));
    }
}

// The printer setup confirmed with its OK button on a link to a file that is
// not there yet: the sheet goes to the link's final target, the link stays,
// and no empty file is left anywhere.
void TstAfdrukken::linkNaarNieuwBestand()
{
    QTemporaryDir map;
    QVERIFY(QDir(map.path()).mkdir("gedeeld"));
    QVERIFY(QFile::link("gedeeld/week3.pdf", map.filePath("werkblad.pdf")));
    Dialoogwachter wachter;
    wachter.MetOK = true;
    wachter.Pdf = map.filePath("werkblad.pdf");
    Venster v;
    QVERIFY(v.toon());
    QVERIFY(PrintVia(v, false));
    QTRY_COMPARE(wachter.PrinterSetups, 1);
    QTRY_VERIFY(Tekstregels(map.filePath("gedeeld/week3.pdf")).contains("Punten :"));
    QCOMPARE(wachter.Foutmeldingen, QStringList());
    QCOMPARE(Inhoudsopgave(map.path()), (QStringList{"gedeeld", "werkblad.pdf -> week3.pdf"}));
    QCOMPARE(Inhoudsopgave(map.filePath("gedeeld")), QStringList{"week3.pdf"});
}

void TstAfdrukken::naamInDeDialoog_data()
{
    QTest::addColumn<QStringList>("inhoud");   // what the folder holds first
    QTest::addColumn<QString>("naam");         // typed into the printer setup
    QTest::addColumn<QString>("melding");      // the box that sends the teacher back; empty: none
    QTest::addColumn<QStringList>("daarna");   // what the folder holds after
    QTest::newRow("name without a suffix") << QStringList() << "blad" << ""
                                           << QStringList{"blad.pdf"};
    QTest::newRow("suffix of its own kept") << QStringList() << "blad.v2.pdf" << ""
                                            << QStringList{"blad.v2.pdf"};
    QTest::newRow("folder not there") << QStringList() << "week3/blad.pdf"
                                      << "De map '%1/week3' bestaat niet.\nKies een map die er is." << QStringList();
    QTest::newRow("a folder named") << QStringList{"week3/"} << "week3"
                                    << "'%1/week3' is een map.\nKies een bestandsnaam in die map."
                                    << QStringList{"week3"};
    QTest::newRow("file there, not replaced unasked")
        << QStringList{"blad.pdf"} << "blad.pdf" << "'%1/blad.pdf' bestaat al.\nWilt u het vervangen?"
        << QStringList{"blad.pdf"};
}

// The printer setup's OK on a name typed to a file: the name made a PDF's,
// or the teacher sent back to the dialog by a box in Dutch; nothing made
// on disk that nobody asked for.
void TstAfdrukken::naamInDeDialoog()
{
    QFETCH(QStringList, inhoud);
    QFETCH(QString, naam);
    QFETCH(QString, melding);
    QFETCH(QStringList, daarna);
    QTemporaryDir map;
    MaakInhoud(map, inhoud);
    const QByteArray eerder = Inhoud(map.filePath("blad.pdf"));
    Dialoogwachter wachter;
    wachter.MetOK = true;
    wachter.Pdf = map.filePath(naam);
    // Sent back to the dialog: cancelled there.
    wachter.BijPrinterSetup = [&wachter] {
        if (wachter.PrinterSetups > 1)
            wachter.Pdf.clear();
    };
    Venster v;
    QVERIFY(v.toon());
    QVERIFY(PrintVia(v, false));
    if (melding.isEmpty()) {
        QTRY_VERIFY(Tekstregels(map.filePath(daarna.first())).contains("Punten :"));
        QCOMPARE(wachter.Foutmeldingen, QStringList());
        QCOMPARE(wachter.PrinterSetups, 1);
    } else {
        QTRY_COMPARE(wachter.PrinterSetups, 2);
        QTRY_VERIFY(!v.form()->findChild<QPrintDialog*>());
        QCOMPARE(wachter.Foutmeldingen, QStringList{melding.arg(map.path())});
        QCOMPARE(Inhoud(map.filePath("blad.pdf")), eerder);
    }
    QCOMPARE(Inhoudsopgave(map.path()), daarna);
}

// A file the user may write in a folder where they may not make files: the
// file is replaced whole, and nothing else appears.
void TstAfdrukken::vasteMap()
{
    QTemporaryDir map;
    QVERIFY(QDir(map.path()).mkdir("vast"));
    const QString doel = map.filePath("vast/blad.pdf");
    Schrijf(doel, "oud");
    QVERIFY(::chmod(QFile::encodeName(doel).constData(), 0666) == 0);
    // Root may make files anywhere: the print runs as nobody, the folder
    // stays root's. Anyone else takes the right away from themselves.
    const bool root = ::geteuid() == 0;
    QVERIFY(::chmod(QFile::encodeName(map.path()).constData(), 0755) == 0);
    QVERIFY(::chmod(QFile::encodeName(map.filePath("vast")).constData(), root ? 0755 : 0555) == 0);
    {
        const AlsGebruiker niemand(root ? 65534 : 0);
        QVERIFY(::faccessat(AT_FDCWD, QFile::encodeName(map.filePath("vast")).constData(), W_OK, AT_EACCESS) != 0);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFileName(doel);
        QTextDocument document;
        document.setPlainText(Regels(Blad::Werkblad).join('\n'));
        try {
            DrukDocumentAf(document, printer, true);
        } catch (const AfdrukFout& fout) {
            QFAIL(fout.what());
        }
    }
    QVERIFY(::chmod(QFile::encodeName(map.filePath("vast")).constData(), 0755) == 0);
    QVERIFY(Tekstregels(doel).contains("Punten :"));
    QCOMPARE(Inhoudsopgave(map.filePath("vast")), QStringList{"blad.pdf"});
}

void TstAfdrukken::eenPagina_data()
{
    QTest::addColumn<QPageSize::PageSizeId>("formaat");
    QTest::addColumn<QPageLayout::Orientation>("stand");
    QTest::addColumn<Blad>("blad");
    QTest::addColumn<int>("paginas");
    for (const auto& [formaat, naam] : {std::pair{QPageSize::A4, "A4"}, std::pair{QPageSize::Letter, "US Letter"},
                                        std::pair{QPageSize::A5, "A5"}, std::pair{QPageSize::A6, "A6"}}) {
        QTest::addRow("%s, worksheet", naam) << formaat << QPageLayout::Portrait << Blad::Werkblad << 1;
        QTest::addRow("%s, solutions", naam) << formaat << QPageLayout::Portrait << Blad::Oplossingen << 1;
    }
    // Too short for the sheet unless its text were made smaller than A5 allows.
    QTest::newRow("A5 landscape, worksheet") << QPageSize::A5 << QPageLayout::Landscape << Blad::Werkblad << 2;
}

// A sheet fitted to the page: one page where the paper can hold it, and
// every row line whole on one line of text, each sum with its own product.
void TstAfdrukken::eenPagina()
{
    QFETCH(QPageSize::PageSizeId, formaat);
    QFETCH(QPageLayout::Orientation, stand);
    QFETCH(Blad, blad);
    QFETCH(int, paginas);
    QTemporaryDir map;
    const QString pdf = map.filePath("blad.pdf");
    DrukAf(Regels(blad), QPageLayout(QPageSize(formaat), stand, QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter),
           pdf, true);

    QCOMPARE(Paginas(pdf), paginas);
    const QStringList gedrukt = Tekstregels(pdf);
    // Row line 1 and 20: "1 x 7 = 7 | 21 x 7 = 147" and "20 x 7 = 140 | 40 x 7 = 280".
    const QString eerste = blad == Blad::Oplossingen ? "1 x 7 = 7 | 21 x 7 = 147" : "1 x 7 = . . . . . . . . . . | 21 x 7 = . . . . . . . . . .";
    const QString laatste = blad == Blad::Oplossingen ? "20 x 7 = 140 | 40 x 7 = 280" : "20 x 7 = . . . . . . . . . . | 40 x 7 = . . . . . . . . . .";
    QVERIFY2(gedrukt.contains(eerste), qPrintable(gedrukt.join('\n')));
    QVERIFY2(gedrukt.contains(laatste), qPrintable(gedrukt.join('\n')));
    QCOMPARE(Sommen(pdf).size(), 40);
    if (blad == Blad::Werkblad)
        QCOMPARE(gedrukt.last(), QStringLiteral("Punten :"));
}

void TstAfdrukken::sorteren_data()
{
    QTest::addColumn<bool>("gesorteerd");
    QTest::addColumn<QStringList>("paginas");   // the first word of every page, in order
    QTest::newRow("collated") << true << QStringList{"Eerste", "Tweede", "Eerste", "Tweede"};
    QTest::newRow("not collated") << false << QStringList{"Eerste", "Eerste", "Tweede", "Tweede"};
}

// Two copies of a two-page document to a file, collated or not as chosen.
void TstAfdrukken::sorteren()
{
    QFETCH(bool, gesorteerd);
    QFETCH(QStringList, paginas);
    QTemporaryDir map;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(map.filePath("twee.pdf"));
    printer.setPageSize(QPageSize(QPageSize::A6));
    printer.setCopyCount(2);
    printer.setCollateCopies(gesorteerd);
    QStringList regels{"Eerste"};
    for (int i = 0; i < 30; ++i)
        regels << QString();
    regels << "Tweede";
    QTextDocument document;
    document.setPlainText(regels.join('\n'));
    DrukDocumentAf(document, printer);
    QStringList eerste;
    int pagina = 0;
    for (const Woord& woord : Woorden(printer.outputFileName())) {
        if (woord.Pagina != pagina)
            eerste << woord.Tekst;
        pagina = woord.Pagina;
    }
    QCOMPARE(eerste, paginas);
}

QTEST_MAIN(TstAfdrukken)
#include "tst_afdrukken.moc"
