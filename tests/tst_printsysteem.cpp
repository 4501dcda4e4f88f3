// SPDX-License-Identifier: GPL-3.0-or-later
// Printing onto real CUPS queues of a private print system (printsysteem.sh,
// started by CTest): the jobs that arrive, and the error box for every queue
// that does not take the job. Skipped (77) where the print system is not there.

#include "dialoogwachter.h"
#include "pdfhulp.h"
#include "opdrachtwacht.h"
#include "venster.h"

#include <QComboBox>
#include <QDir>
#include <QMessageBox>
#include <QPrintDialog>
#include <QSpinBox>
#include <QTextEdit>
#include <QtTest>

#include <cups/cups.h>
#include <csignal>
#include <cstdio>
#include <functional>

using namespace pdfhulp;

namespace {

QString Map()
{
    return qEnvironmentVariable("MAALVINK_PRINTSYSTEEM");
}

bool Systeem(const QString& opdracht)
{
    return QProcess::execute(qEnvironmentVariable("MAALVINK_PRINTSCRIPT"), {opdracht, Map()}) == 0;
}

bool Draait()
{
    return !Map().isEmpty() && Uitvoer("lpstat", {"-r"}).contains("is running");
}

bool Voer(const QString& programma, const QStringList& argumenten)
{
    return QProcess::execute(programma, argumenten) == 0;
}

// The jobs of a queue in one state ("completed", "not-completed"), by number.
QList<int> Opdrachten(const QString& wachtrij, const QString& stand)
{
    QList<int> nummers;
    static const QRegularExpression opdracht(QStringLiteral("^\\S+-(\\d+)\\s"), QRegularExpression::MultilineOption);
    for (auto t = opdracht.globalMatch(Uitvoer("lpstat", {"-W", stand, "-o", wachtrij})); t.hasNext();)
        nummers << t.next().captured(1).toInt();
    std::sort(nummers.begin(), nummers.end());
    return nummers;
}

// A colleague's job of one short text on the queue, with lp's options; its
// number, or 0.
int Collega(const QString& wachtrij, const QStringList& opties)
{
    QTemporaryFile brief;
    if (!brief.open())
        return 0;
    brief.write("Een collega\n");
    brief.close();
    const QString uit = Uitvoer("lp", QStringList{"-d", wachtrij, "-t", "collega"} + opties + QStringList{brief.fileName()});
    // "request id is Maalvink_Klas-12 (1 file(s))"
    return uit.section('-', -1).section(' ', 0, 0).toInt();
}

// The print system's cupsd, which the fixture started.
pid_t Cupsd()
{
    QFile bestand(QDir(Map()).filePath("pid"));
    return bestand.open(QIODevice::ReadOnly) ? bestand.readAll().trimmed().toInt() : 0;
}

bool HeeftNetwerkprinter()
{
    return QFile::exists(QDir(Map()).filePath("ippeveprinter.port"));
}

// An attribute of a job as CUPS holds it: a number or a keyword.
QString Opdrachtwaarde(int opdracht, const char* naam)
{
    ipp_t* vraag = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const QByteArray uri = QStringLiteral("ipp://localhost/jobs/%1").arg(opdracht).toUtf8();
    ippAddString(vraag, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
    ippAddString(vraag, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, naam);
    ipp_t* antwoord = cupsDoRequest(CUPS_HTTP_DEFAULT, vraag, "/");
    ipp_attribute_t* attribuut = ippFindAttribute(antwoord, naam, IPP_TAG_ZERO);
    QString waarde;
    if (attribuut && (ippGetValueTag(attribuut) == IPP_TAG_INTEGER || ippGetValueTag(attribuut) == IPP_TAG_ENUM))
        waarde = QString::number(ippGetInteger(attribuut, 0));
    else if (attribuut)
        waarde = QString::fromUtf8(ippGetString(attribuut, 0, nullptr));
    ippDelete(antwoord);
    return waarde;
}

// What the program sent, as CUPS keeps it.
QString Document(int opdracht)
{
    return QDir(Map()).filePath(QStringLiteral("spool/d%1-001").arg(opdracht, 5, 10, QLatin1Char('0')));
}

// Answers the printer setup by picking a queue (after an optional step while
// it is open), and notes and closes every error box.
class Wachtrijkiezer {
public:
    explicit Wachtrijkiezer(QString wachtrij) : Wachtrij(std::move(wachtrij))
    {
        QObject::connect(&Klok, &QTimer::timeout, [this] { Kijk(); });
        Klok.start(10);
    }
    std::function<void()> TerwijlOpen;
    // Runs once the setup has taken the choices, before the print step.
    std::function<void()> NaAccepteren;
    int Exemplaren = 0;   // 0: as the setup offers them
    // The button pressed in a question box (by its text), and the questions.
    QString Antwoord;
    QStringList Vragen;
    QStringList Foutmeldingen;
    QStringList Keuzes;
    bool Gekozen = false;
    // What the setup offered when it opened: the printer and the copies.
    QString BijOpenen;
    int ExemplarenBijOpenen = 0;

private:
    void Kijk()
    {
        QWidget* modaal = QApplication::activeModalWidget();
        if (auto* doos = qobject_cast<QMessageBox*>(modaal)) {
            if (doos->icon() == QMessageBox::Question) {
                Vragen << doos->text();
                qInfo("question: %s", qPrintable(doos->text()));
                for (QAbstractButton* knop : doos->buttons()) {
                    if (knop->text() == Antwoord)
                        return knop->click();
                }
                QFAIL(qPrintable("no button " + Antwoord));
            }
            if (doos->icon() == QMessageBox::Critical) {
                Foutmeldingen << doos->text();
                qInfo("error box: %s", qPrintable(doos->text()));
            }
            doos->accept();
        } else if (auto* setup = qobject_cast<QPrintDialog*>(modaal)) {
            auto* printers = setup->findChild<QComboBox*>(QStringLiteral("printers"));
            auto* exemplaren = setup->findChild<QSpinBox*>(QStringLiteral("copies"));
            BijOpenen = printers->currentText();
            ExemplarenBijOpenen = exemplaren->value();
            for (int i = 0; i < printers->count(); ++i)
                Keuzes << printers->itemText(i);
            const int plaats = printers->findText(Wachtrij);
            if (plaats < 0) {
                setup->reject();
                return;
            }
            printers->setCurrentIndex(plaats);
            if (Exemplaren > 0)
                exemplaren->setValue(Exemplaren);
            if (TerwijlOpen)
                TerwijlOpen();
            Gekozen = true;
            if (NaAccepteren)
                QObject::connect(setup, &QDialog::accepted, setup, NaAccepteren);
            setup->accept();
        }
    }

    QString Wachtrij;
    QTimer Klok;
};

} // namespace

class TstPrintsysteem : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void naarWachtrij_data();
    void naarWachtrij();
    void wachtrijNeemtNiets_data();
    void wachtrijNeemtNiets();
    void netwerkprinter_data();
    void netwerkprinter();
    void elkeOpdrachtGevolgd_data();
    void elkeOpdrachtGevolgd();
    void dienstHangt_data();
    void dienstHangt();
    void sluitenNaPrinten_data();
    void sluitenNaPrinten();
    void bestandOnthouden();
    void wachtenIsGeenFout_data();
    void wachtenIsGeenFout();
    void klassenset();
    void klassensetMetCodes();

private:
    bool Veranderd = false;
};

// Rows that change the print system leave it as the fixture made it.
void TstPrintsysteem::cleanup()
{
    if (!std::exchange(Veranderd, false))
        return;
    // A cupsd a row made hang goes on first, so that it can be stopped.
    if (const pid_t cupsd = Cupsd())
        ::kill(cupsd, SIGCONT);
    QVERIFY(Systeem("start"));
}

void TstPrintsysteem::naarWachtrij_data()
{
    QTest::addColumn<QString>("wachtrij");
    QTest::addColumn<QString>("stand");
    QTest::newRow("accepting queue") << "Maalvink_Proef" << "completed";
    // A paused queue keeps the jobs until it is resumed; that is no failure.
    QTest::newRow("paused queue") << "Maalvink_Pauze" << "not-completed";
}

// Worksheet and solutions: two jobs, the program's own PDFs, forty sums each.
void TstPrintsysteem::naarWachtrij()
{
    QFETCH(QString, wachtrij);
    QFETCH(QString, stand);
    const QList<int> eerder = Opdrachten(wachtrij, stand);
    Wachtrijkiezer kiezer(wachtrij);
    Venster v;
    QVERIFY(v.toon());
    QVERIFY(PrintMetOplossingen(v));
    QTRY_VERIFY2(kiezer.Gekozen, qPrintable(kiezer.Keuzes.join(", ")));
    QTRY_COMPARE_WITH_TIMEOUT(Opdrachten(wachtrij, stand).size(), eerder.size() + 2, 60000);
    QCOMPARE(kiezer.Foutmeldingen, QStringList());
    QVERIFY(v.form()->Printstand().PrintKlaar);

    const QList<int> nu = Opdrachten(wachtrij, stand);
    const QList<QStringList> werkblad = Sommen(Document(nu.at(nu.size() - 2)));
    const QList<QStringList> oplossingen = Sommen(Document(nu.last()));
    QCOMPARE(werkblad.size(), 40);
    QCOMPARE(oplossingen.size(), 40);
    for (qsizetype i = 0; i < 40; ++i) {
        QCOMPARE(oplossingen[i].mid(0, 2), werkblad[i].mid(0, 2));
        QCOMPARE(werkblad[i][2], QStringLiteral("."));
        // The default settings draw whole numbers from 0 to 10.
        QCOMPARE(oplossingen[i][2].toInt(), oplossingen[i][0].toInt() * oplossingen[i][1].toInt());
    }
}

void TstPrintsysteem::wachtrijNeemtNiets_data()
{
    QTest::addColumn<QString>("wachtrij");
    QTest::addColumn<QString>("terwijlOpen");   // what happens while the printer setup is open
    QTest::addColumn<QString>("reden");
    QTest::addColumn<bool>("heel");             // the box says the reason and nothing after it
    // With the reason the queue was given (cupsreject -r).
    QTest::newRow("refusing queue") << "Maalvink_Weiger" << ""
                                    << "De printer 'Maalvink_Weiger' neemt geen opdrachten aan: Proef: weigert" << true;
    // Without CUPS's English for the same ("Rejecting Jobs", "The printer or
    // class does not exist").
    QTest::newRow("refused while open") << "Maalvink_Wissel" << "cupsreject"
                                        << "De printer 'Maalvink_Wissel' neemt geen opdrachten aan" << true;
    QTest::newRow("deleted while open") << "Maalvink_Wissel" << "lpadmin -x"
                                        << "De printer 'Maalvink_Wissel' bestaat niet (meer)" << true;
    QTest::newRow("cupsd stopped while open") << "Maalvink_Wissel" << "stop"
                                              << "De printer 'Maalvink_Wissel' is niet te bereiken" << false;
    // cupsd takes the connection and then says nothing.
    QTest::newRow("cupsd hangs after the setup") << "Maalvink_Wissel" << "hang"
                                                 << "De printer 'Maalvink_Wissel' is niet te bereiken" << false;
}

// The error box with a reason, nothing printed, and the hand-over state of
// a confirmed dialog.
void TstPrintsysteem::wachtrijNeemtNiets()
{
    QFETCH(QString, wachtrij);
    QFETCH(QString, terwijlOpen);
    QFETCH(QString, reden);
    QFETCH(bool, heel);
    const QList<int> eerder = Opdrachten(wachtrij, "all");
    Wachtrijkiezer kiezer(wachtrij);
    kiezer.TerwijlOpen = [&] {
        Veranderd = !terwijlOpen.isEmpty();
        if (terwijlOpen == "cupsreject")
            QVERIFY(Voer("cupsreject", {wachtrij}));
        else if (terwijlOpen == "lpadmin -x")
            QVERIFY(Voer("lpadmin", {"-x", wachtrij}));
        else if (terwijlOpen == "stop")
            QVERIFY(Systeem("stop"));
    };
    const pid_t cupsd = Cupsd();
    if (terwijlOpen == "hang") {
        kiezer.NaAccepteren = [this, cupsd] {
            Veranderd = true;
            ::kill(cupsd, SIGSTOP);
        };
    }
    QElapsedTimer duur;
    duur.start();
    Venster v;
    QVERIFY(v.toon());
    QVERIFY(PrintMetOplossingen(v));
    QTRY_VERIFY2(kiezer.Gekozen, qPrintable(kiezer.Keuzes.join(", ")));
    QTRY_COMPARE_WITH_TIMEOUT(kiezer.Foutmeldingen.size(), 1, 20000);
    if (terwijlOpen == "hang") {
        ::kill(cupsd, SIGCONT);
        QVERIFY2(duur.elapsed() < 15000, qPrintable(QString::number(duur.elapsed())));
    }
    if (heel)
        QCOMPARE(kiezer.Foutmeldingen.first(), reden + '.');
    QVERIFY2(kiezer.Foutmeldingen.first().startsWith(reden), qPrintable(kiezer.Foutmeldingen.first()));
    QVERIFY(kiezer.Foutmeldingen.first().endsWith('.'));
    QVERIFY2(!kiezer.Foutmeldingen.first().endsWith(".."), qPrintable(kiezer.Foutmeldingen.first()));
    // The help box says it too, instead of what it said before.
    QCOMPARE(v.zoek<QTextEdit>(Naam::Help)->toPlainText(), kiezer.Foutmeldingen.first());
    QVERIFY(v.form()->Printstand().PrintKlaar);
    QVERIFY(!v.form()->Printstand().PrintGeannuleerd);
    if (terwijlOpen != "stop")
        QCOMPARE(Opdrachten(wachtrij, "all"), eerder);
}

void TstPrintsysteem::netwerkprinter_data()
{
    QTest::addColumn<QString>("wachtrij");
    QTest::addColumn<QString>("uit");     // when the printer is switched off: "", "before", "during"
    QTest::addColumn<QString>("zijden");  // the worksheet's sides, paper and copies
    QTest::addColumn<QString>("papier");  // empty: what the printer started with
    QTest::addColumn<int>("exemplaren");
    QTest::addColumn<QString>("reden");   // the error box; empty: none
    QTest::newRow("IPP Everywhere queue") << "Maalvink_Klas" << "" << "one-sided" << "" << 1 << "";
    QTest::newRow("instance with its options")
        << "Maalvink_Klas/dubbel" << "" << "two-sided-long-edge" << "" << 1 << "";
    QTest::newRow("instance with paper and copies")
        << "Maalvink_Klas/klein" << "" << "one-sided" << "A4" << 2 << "";
    QTest::newRow("printer off before the job") << "Maalvink_Klas" << "before" << "" << "" << 0
                                                << "De printer 'Maalvink_Klas' is niet te bereiken";
    QTest::newRow("printer off during the job") << "Maalvink_Klas" << "during" << "" << "" << 0
                                                << "De printer 'Maalvink_Klas' is niet te bereiken";
}

// A network printer (ippeveprinter): both sheets printed, an instance with
// its options; a printer that is gone is said at once, and the jobs do not
// wait to print later, unattended.
void TstPrintsysteem::netwerkprinter()
{
    QFETCH(QString, wachtrij);
    QFETCH(QString, uit);
    QFETCH(QString, zijden);
    QFETCH(QString, papier);
    QFETCH(int, exemplaren);
    QFETCH(QString, reden);
    if (!HeeftNetwerkprinter())
        QSKIP("ippeveprinter is not installed (cups-ipp-utils)");
    const QString queue = wachtrij.section('/', 0, 0);
    const QList<int> eerder = Opdrachten(queue, "all");
    Wachtrijkiezer kiezer(wachtrij);
    if (uit == "before") {
        kiezer.TerwijlOpen = [this] {
            Veranderd = true;
            QVERIFY(Systeem("ipp-stop"));
        };
    }
    Venster v;
    QVERIFY(v.toon());
    QVERIFY(PrintMetOplossingen(v));
    QTRY_VERIFY2(kiezer.Gekozen, qPrintable(kiezer.Keuzes.join(", ")));
    QTRY_COMPARE(Opdrachten(queue, "all").size(), eerder.size() + 2);
    const QList<int> nu = Opdrachten(queue, "all");
    if (uit == "during") {
        Veranderd = true;
        QVERIFY(Systeem("ipp-stop"));
    }
    if (reden.isEmpty()) {
        for (const int opdracht : nu.mid(nu.size() - 2))
            QTRY_COMPARE_WITH_TIMEOUT(Opdrachtwaarde(opdracht, "job-state"), QString::number(IPP_JSTATE_COMPLETED), 60000);
        QCOMPARE(Opdrachtwaarde(nu.last() - 1, "sides"), zijden);
        const QString media = Opdrachtwaarde(nu.last() - 1, "media");
        if (!papier.isEmpty())
            QCOMPARE(media, papier);
        QCOMPARE(std::max(1, Opdrachtwaarde(nu.last() - 1, "copies").toInt()), exemplaren);
        // One key for the teacher, on the same paper.
        QCOMPARE(Opdrachtwaarde(nu.last(), "media"), media);
        QVERIFY(Opdrachtwaarde(nu.last(), "copies").toInt() <= 1);
        QCOMPARE(kiezer.Foutmeldingen, QStringList());
        const QString bladen = exemplaren > 1 ? QStringLiteral("%1 werkbladen").arg(exemplaren) : QStringLiteral("Het werkblad");
        QCOMPARE(v.zoek<QTextEdit>(Naam::Help)->toPlainText(),
                 QStringLiteral("%1 en één oplossingenblad naar de printer '%2' gestuurd.").arg(bladen, wachtrij));
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(kiezer.Foutmeldingen.size(), 1, 20000);
    QVERIFY2(kiezer.Foutmeldingen.first().startsWith(reden), qPrintable(kiezer.Foutmeldingen.first()));
    QVERIFY2(!kiezer.Foutmeldingen.first().endsWith(".."), qPrintable(kiezer.Foutmeldingen.first()));
    // Neither sheet waits to print later: both jobs were cancelled.
    for (const int opdracht : nu.mid(nu.size() - 2))
        QTRY_COMPARE(Opdrachtwaarde(opdracht, "job-state"), QString::number(IPP_JSTATE_CANCELED));
}

void TstPrintsysteem::elkeOpdrachtGevolgd_data()
{
    QTest::addColumn<int>("afdrukken");   // prints one right after the other
    QTest::addColumn<int>("collegas");    // other people's jobs ahead on the queue
    QTest::addColumn<int>("uitNaMs");     // the printer is switched off this long after the last print
    QTest::newRow("second print at once") << 2 << 0 << 0;
    // ippeveprinter takes 5 to 15 s a job: behind fourteen, ours still wait after a minute.
    QTest::newRow("long queue, off after 62 s") << 1 << 14 << 62000;
}

// Every job handed over is followed to its end: the printer switched off
// later is said, and every job of ours that had not printed is cancelled,
// the first print's as well as the second's, after a minute as at once.
void TstPrintsysteem::elkeOpdrachtGevolgd()
{
    QFETCH(int, afdrukken);
    QFETCH(int, collegas);
    QFETCH(int, uitNaMs);
    if (!HeeftNetwerkprinter())
        QSKIP("ippeveprinter is not installed (cups-ipp-utils)");
    const QString wachtrij = QStringLiteral("Maalvink_Klas");
    Veranderd = true;
    for (int i = 0; i < collegas; ++i)
        QVERIFY(Collega(wachtrij, {}) > 0);
    const QList<int> eerder = Opdrachten(wachtrij, "all");
    Wachtrijkiezer kiezer(wachtrij);
    Venster v;
    QVERIFY(v.toon());
    for (int afdruk = 1; afdruk <= afdrukken; ++afdruk) {
        if (afdruk > 1) {
            v.form()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(v.form()));
        }
        kiezer.Gekozen = false;
        QVERIFY(PrintMetOplossingen(v));
        QTRY_VERIFY(kiezer.Gekozen);
        QTRY_COMPARE(Opdrachten(wachtrij, "all").size(), eerder.size() + 2 * afdruk);
    }
    const QList<int> onze = Opdrachten(wachtrij, "all").mid(eerder.size());
    QTest::qWait(uitNaMs);
    QCOMPARE(kiezer.Foutmeldingen, QStringList());
    QVERIFY(Systeem("ipp-stop"));
    QTRY_COMPARE_WITH_TIMEOUT(kiezer.Foutmeldingen.size(), 1, 20000);
    const QString melding = kiezer.Foutmeldingen.first();
    QVERIFY2(melding.startsWith("De printer 'Maalvink_Klas' is niet te bereiken"), qPrintable(melding));
    QVERIFY2(melding.contains("; wat nog niet gedrukt was, is geannuleerd"), qPrintable(melding));
    // None waits to print later: each has printed or is cancelled.
    const QStringList afgelopen{QString::number(IPP_JSTATE_CANCELED), QString::number(IPP_JSTATE_COMPLETED)};
    for (const int opdracht : onze)
        QTRY_VERIFY2(afgelopen.contains(Opdrachtwaarde(opdracht, "job-state")),
                     qPrintable(QStringLiteral("job %1: %2").arg(opdracht).arg(Opdrachtwaarde(opdracht, "job-state"))));
    QCOMPARE(Opdrachtwaarde(onze.last(), "job-state"), QString::number(IPP_JSTATE_CANCELED));
}

void TstPrintsysteem::dienstHangt_data()
{
    QTest::addColumn<QString>("wanneer");   // when cupsd stops answering
    QTest::addColumn<QString>("reden");
    QTest::newRow("before the printer setup") << "before" << "De afdrukdienst (CUPS) op '";
    QTest::newRow("while the setup is open") << "open" << "De afdrukdienst (CUPS) op '";
    QTest::newRow("after the jobs were sent") << "sent"
        << "De afdrukdienst (CUPS) antwoordt niet meer; wat nog niet gedrukt was, wordt geannuleerd zodra hij weer antwoordt";
}

// cupsd stopped (SIGSTOP) at each step of a print: a box within seconds,
// the window's events go on, and nothing prints later that was not said.
void TstPrintsysteem::dienstHangt()
{
    QFETCH(QString, wanneer);
    QFETCH(QString, reden);
    if (!HeeftNetwerkprinter())
        QSKIP("ippeveprinter is not installed (cups-ipp-utils)");
    const QString wachtrij = QStringLiteral("Maalvink_Klas");
    const pid_t cupsd = Cupsd();
    QVERIFY(cupsd > 0);
    Veranderd = true;
    const QList<int> eerder = Opdrachten(wachtrij, "all");
    QElapsedTimer duur;
    const auto stop = [&] {
        QVERIFY(::kill(cupsd, SIGSTOP) == 0);
        duur.start();
    };
    Wachtrijkiezer kiezer(wachtrij);
    if (wanneer == "open")
        kiezer.TerwijlOpen = stop;
    Venster v;
    QVERIFY(v.toon());
    if (wanneer == "before")
        stop();
    QVERIFY(PrintMetOplossingen(v));
    if (wanneer == "sent") {
        QTRY_VERIFY(kiezer.Gekozen);
        QTRY_COMPARE(Opdrachten(wachtrij, "all").size(), eerder.size() + 2);
        stop();
    }
    // The window's own events go on while CUPS is silent.
    QElapsedTimer tik;
    tik.start();
    qint64 langsteStilte = 0;
    QTimer klok;
    QObject::connect(&klok, &QTimer::timeout, [&] { langsteStilte = std::max(langsteStilte, tik.restart()); });
    klok.start(50);
    QTRY_COMPARE_WITH_TIMEOUT(kiezer.Foutmeldingen.size(), 1, 20000);
    const qint64 totMelding = duur.elapsed();
    ::kill(cupsd, SIGCONT);
    QVERIFY2(totMelding < 10000, qPrintable(QString::number(totMelding)));
    QVERIFY2(kiezer.Foutmeldingen.first().startsWith(reden), qPrintable(kiezer.Foutmeldingen.first()));
    if (wanneer == "sent") {
        QVERIFY2(langsteStilte < 2500, qPrintable(QString::number(langsteStilte)));
        // As soon as CUPS answers again, what had not printed is cancelled.
        const QList<int> onze = Opdrachten(wachtrij, "all").mid(eerder.size());
        QCOMPARE(onze.size(), 2);
        const QStringList afgelopen{QString::number(IPP_JSTATE_CANCELED), QString::number(IPP_JSTATE_COMPLETED)};
        for (const int opdracht : onze)
            QTRY_VERIFY(afgelopen.contains(Opdrachtwaarde(opdracht, "job-state")));
        QCOMPARE(Opdrachtwaarde(onze.last(), "job-state"), QString::number(IPP_JSTATE_CANCELED));
    } else {
        QCOMPARE(Opdrachten(wachtrij, "all"), eerder);
    }
}

void TstPrintsysteem::sluitenNaPrinten_data()
{
    QTest::addColumn<QString>("antwoord");
    QTest::addColumn<bool>("gesloten");
    QTest::addColumn<int>("stand");   // of the key's job in the end
    QTest::newRow("cancel and close") << "&Annuleren en sluiten" << true << int(IPP_JSTATE_CANCELED);
    QTest::newRow("let them print and close") << "&Laten printen en sluiten" << true << int(IPP_JSTATE_COMPLETED);
    // Back in the program, the jobs are still followed: the printer switched off is said.
    QTest::newRow("back") << "&Terug" << false << int(IPP_JSTATE_CANCELED);
}

// Closing the window right after printing to the network printer asks what
// becomes of the jobs that have not printed; only the teacher's choice lets
// them print unwatched.
void TstPrintsysteem::sluitenNaPrinten()
{
    QFETCH(QString, antwoord);
    QFETCH(bool, gesloten);
    QFETCH(int, stand);
    if (!HeeftNetwerkprinter())
        QSKIP("ippeveprinter is not installed (cups-ipp-utils)");
    const QString wachtrij = QStringLiteral("Maalvink_Klas");
    const QList<int> eerder = Opdrachten(wachtrij, "all");
    Wachtrijkiezer kiezer(wachtrij);
    kiezer.Antwoord = antwoord;
    Venster v;
    QVERIFY(v.toon());
    QVERIFY(PrintMetOplossingen(v));
    QTRY_VERIFY(kiezer.Gekozen);
    QTRY_COMPARE(Opdrachten(wachtrij, "all").size(), eerder.size() + 2);
    const QList<int> onze = Opdrachten(wachtrij, "all").mid(eerder.size());
    v.form()->close();
    QCOMPARE(kiezer.Vragen, QStringList{"Er zijn nog 2 afdrukopdrachten die niet gedrukt zijn."});
    QCOMPARE(v.form()->isVisible(), !gesloten);
    if (!gesloten) {
        Veranderd = true;
        QVERIFY(Systeem("ipp-stop"));
        QTRY_COMPARE_WITH_TIMEOUT(kiezer.Foutmeldingen.size(), 1, 20000);
    }
    QTRY_COMPARE_WITH_TIMEOUT(Opdrachtwaarde(onze.last(), "job-state"), QString::number(stand), 60000);
}

// A file chosen in the printer setup is what it offers the next time, as a
// queue is, although the print system has queues.
void TstPrintsysteem::bestandOnthouden()
{
    QTemporaryDir map;
    QVERIFY(map.isValid());
    Dialoogwachter wachter;
    wachter.Pdf = map.filePath("a.pdf");
    Venster v;
    QVERIFY(v.toon());
    QVERIFY(PrintMetOplossingen(v));
    QTRY_VERIFY(QFile::exists(map.filePath("a-oplossingen.pdf")));

    QString aangeboden;
    QString bestand;
    wachter.BijPrinterSetup = [&] {
        auto* setup = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        auto* printers = setup->findChild<QComboBox*>(QStringLiteral("printers"));
        aangeboden = printers->currentIndex() == printers->count() - 1 ? QStringLiteral("file") : printers->currentText();
        bestand = setup->findChild<QLineEdit*>(QStringLiteral("filename"))->text();
    };
    wachter.Pdf = map.filePath("b.pdf");
    v.form()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(v.form()));
    QVERIFY(PrintMetOplossingen(v));
    QTRY_VERIFY(QFile::exists(map.filePath("b-oplossingen.pdf")));
    QCOMPARE(aangeboden, QStringLiteral("file"));
    QCOMPARE(bestand, map.filePath("a.pdf"));
    QCOMPARE(wachter.Foutmeldingen, QStringList());
}

void TstPrintsysteem::wachtenIsGeenFout_data()
{
    QTest::addColumn<QString>("hoe");
    QTest::newRow("queue paused while the jobs wait") << "cupsdisable";
    QTest::newRow("job held until a chosen time") << "lp -H";
}

// A queue paused while the program follows its jobs keeps them, as one
// paused before the print does; a job held until a chosen time (Qt's
// scheduled printing) waits for it. Neither is cancelled or reported.
void TstPrintsysteem::wachtenIsGeenFout()
{
    QFETCH(QString, hoe);
    if (!HeeftNetwerkprinter())
        QSKIP("ippeveprinter is not installed (cups-ipp-utils)");
    const QString wachtrij = QStringLiteral("Maalvink_Klas");
    Veranderd = true;
    QStringList meldingen;
    int opdracht = 0;
    Opdrachtwacht wacht;
    QObject::connect(&wacht, &Opdrachtwacht::mislukt, [&meldingen](const QString& reden) { meldingen << reden; });
    if (hoe == "cupsdisable") {
        const QList<int> eerder = Opdrachten(wachtrij, "all");
        Wachtrijkiezer kiezer(wachtrij);
        Venster v;
        QVERIFY(v.toon());
        QVERIFY(PrintMetOplossingen(v));
        QTRY_VERIFY(kiezer.Gekozen);
        QTRY_COMPARE(Opdrachten(wachtrij, "all").size(), eerder.size() + 2);
        opdracht = Opdrachten(wachtrij, "all").last();
        QVERIFY(Voer("cupsdisable", {wachtrij}));
        QTest::qWait(5 * Opdrachtwacht::TussenpozeMs + 2000);
        meldingen << kiezer.Foutmeldingen;
    } else {
        opdracht = Collega(wachtrij, {"-H", "indefinite"});
        QVERIFY(opdracht > 0);
        wacht.Volg(wachtrij, {opdracht});
        QTest::qWait(5 * Opdrachtwacht::TussenpozeMs + 2000);
        QVERIFY(wacht.Bezig());
    }
    QCOMPARE(meldingen, QStringList());
    const QString stand = Opdrachtwaarde(opdracht, "job-state");
    QVERIFY2(stand != QString::number(IPP_JSTATE_CANCELED) && stand != QString::number(IPP_JSTATE_ABORTED),
             qPrintable(stand));
}

// A class set: thirty worksheets and one key. The next print starts from
// the same printer and one copy.
void TstPrintsysteem::klassenset()
{
    const QString wachtrij = QStringLiteral("Maalvink_Proef");
    const QList<int> eerder = Opdrachten(wachtrij, "all");
    Wachtrijkiezer kiezer(wachtrij);
    kiezer.Exemplaren = 30;
    Venster v;
    QVERIFY(v.toon());
    QVERIFY(PrintMetOplossingen(v));
    QTRY_VERIFY(kiezer.Gekozen);
    QTRY_COMPARE(Opdrachten(wachtrij, "all").size(), eerder.size() + 2);
    const QList<int> nu = Opdrachten(wachtrij, "all");
    QCOMPARE(Opdrachtwaarde(nu.at(nu.size() - 2), "copies"), QStringLiteral("30"));
    // CUPS leaves out the copies of a job of one.
    QVERIFY2(QStringList({"", "1"}).contains(Opdrachtwaarde(nu.last(), "copies")),
             qPrintable(Opdrachtwaarde(nu.last(), "copies")));
    QTRY_COMPARE(v.zoek<QTextEdit>(Naam::Help)->toPlainText(),
                 QStringLiteral("30 werkbladen en één oplossingenblad naar de printer 'Maalvink_Proef' gestuurd."));

    kiezer.Gekozen = false;
    kiezer.Exemplaren = 1;
    v.form()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(v.form()));
    QVERIFY(PrintMetOplossingen(v));
    QTRY_VERIFY(kiezer.Gekozen);
    QCOMPARE(kiezer.BijOpenen, wachtrij);
    QCOMPARE(kiezer.ExemplarenBijOpenen, 1);
    QTRY_COMPARE(Opdrachten(wachtrij, "all").size(), eerder.size() + 4);
    QCOMPARE(kiezer.Foutmeldingen, QStringList());
}

// A class set of thirty different sheets with their keys on the network
// printer: one job of thirty sheets, one of thirty keys in the same order,
// each printed once.
void TstPrintsysteem::klassensetMetCodes()
{
    if (!HeeftNetwerkprinter())
        QSKIP("ippeveprinter is not installed (cups-ipp-utils)");
    const QString wachtrij = QStringLiteral("Maalvink_Klas");
    const QList<int> eerder = Opdrachten(wachtrij, "all");
    Wachtrijkiezer kiezer(wachtrij);
    Venster v;
    QVERIFY(v.toon());
    QVERIFY(OpenEnBedien(v, {"tab", "tab", "tab", "tab", "typ:30", "vink", "enter"}));
    QTRY_VERIFY(kiezer.Gekozen);
    QTRY_COMPARE(Opdrachten(wachtrij, "all").size(), eerder.size() + 2);
    const QList<int> nu = Opdrachten(wachtrij, "all");
    for (const int opdracht : nu.mid(nu.size() - 2))
        QTRY_COMPARE_WITH_TIMEOUT(Opdrachtwaarde(opdracht, "job-state"), QString::number(IPP_JSTATE_COMPLETED), 60000);
    QCOMPARE(kiezer.Foutmeldingen, QStringList());
    const QString bladen = Document(nu.at(nu.size() - 2));
    const QString sleutels = Document(nu.last());
    QCOMPARE(Paginas(bladen), 30);
    QCOMPARE(Paginas(sleutels), 30);
    const QStringList codes = Bladcodes(bladen);
    QCOMPARE(codes.size(), 30);
    QCOMPARE(QSet<QString>(codes.begin(), codes.end()).size(), 30);
    QCOMPARE(Bladcodes(sleutels), codes);
    qInfo("set: jobs %d (30 sheets) and %d (30 keys); codes %s", nu.at(nu.size() - 2), nu.last(),
          qPrintable(codes.join(' ')));
    QCOMPARE(Sommen(bladen).size(), 30 * 40);
    QCOMPARE(v.zoek<QTextEdit>(Naam::Help)->toPlainText(),
             QStringLiteral("30 verschillende werkbladen en hun 30 oplossingenbladen naar de printer 'Maalvink_Klas' gestuurd."));

    // Sheet 17 again from its code, after the settings changed.
    const QStringList blad17 = SommenOpPagina(bladen, 17);
    QCOMPARE(blad17.size(), 40);
    QTRY_VERIFY(QTest::qWaitForWindowActive(v.form()));
    v.instel(Naam::MaxTerm1, "50");
    v.klik(Naam::Negatief);
    kiezer.Gekozen = false;
    QVERIFY(OpenEnBedien(v, {"tab", "tab", "tab", "tab", "tab", "typ:" + codes[16], "vink", "enter"}));
    QTRY_VERIFY(kiezer.Gekozen);
    QTRY_COMPARE(Opdrachten(wachtrij, "all").size(), eerder.size() + 4);
    const QList<int> weer = Opdrachten(wachtrij, "all");
    for (const int opdracht : weer.mid(weer.size() - 2)) {
        QTRY_COMPARE_WITH_TIMEOUT(Opdrachtwaarde(opdracht, "job-state"), QString::number(IPP_JSTATE_COMPLETED), 60000);
        QCOMPARE(Paginas(Document(opdracht)), 1);
        QCOMPARE(Bladcodes(Document(opdracht)), QStringList{codes[16]});
        QCOMPARE(SommenOpPagina(Document(opdracht), 1), blad17);
    }
    qInfo("sheet 17 again after the settings changed (max 50, negative): jobs %d and %d, code %s, sums %s",
          weer.at(weer.size() - 2), weer.last(), qPrintable(codes[16]), qPrintable(blad17.join("; ")));
    QCOMPARE(kiezer.Foutmeldingen, QStringList());
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (!Draait()) {
        std::puts("SKIP: no print system (tests/printsysteem.sh could not start cupsd)");
        return 77;
    }
    TstPrintsysteem test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_printsysteem.moc"
