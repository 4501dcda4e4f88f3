// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: start state, stacking, focus, activation, stop
// and the error box. Its layout is checked by tst_opmaak.

#include "venster.h"
#include "besturingsfabriek.h"
#include "vormgeving.h"

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextEdit>
#include <QTimer>

// Drives the real main window the way a pupil would, by clicks, typed answers, Tab and window
// switches, and compares what it then shows with fixed expectations. Each test builds its own
// Venster and works through it, so no test relies on a window left by another. Slots ending in
// _data supply the rows for the slot of the same name, which reads them with QFETCH. Tests that
// depend on focus or activation call toon() first and stop if it fails.
class TstHoofdvenster : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void startToestand();
    void stapelvolgorde();
    void alleenAntwoordenMetTab();
    void activatie_data();
    void activatie();
    void stopEindigtHetProgramma_data();
    void stopEindigtHetProgramma();
    void onverwerkteFoutToontFoutvenster();
    void tweedeVensterBegintOpnieuw();
};

// Qt Test runs this once before the first test, so the style is set before any window is built.
void TstHoofdvenster::initTestCase()
{
    Programmastijl();
}

void TstHoofdvenster::startToestand()
{
    Venster v;
    QVERIFY(v.toon());
    // The baseline for the later tests: after one sheet checked without answers the same three
    // readings are 2, 0 and 20.
    QCOMPARE(v.stand(), (QStringList{"1", "0", "10"}));
    QCOMPARE(QApplication::focusWidget(), v.antwoord(1));
    QVERIFY(v.zoek<QPushButton>(Naam::VolgendeOefening)->isHidden());
    QVERIFY(v.zoek<QTextEdit>(Naam::Help)->toPlainText().isEmpty());
    for (int rij = 1; rij <= 10; ++rij) {
        QVERIFY(v.antwoord(rij)->text().isEmpty());
        QVERIFY(v.kontrol(rij)->text().isEmpty());
        // toInt gives 0 for text that is not a number, so without these flags two empty labels
        // would pass as 0 and 0.
        bool a = false, b = false;
        const int t1 = v.term1(rij)->text().toInt(&a);
        const int t2 = v.term2(rij)->text().toInt(&b);
        // Together the conditions keep both terms within 0 to 10 and the difference from going
        // below zero: 7 and 3 pass, 3 and 7 fail.
        QVERIFY2(a && b && t1 <= 10 && t2 >= 0 && t1 >= t2, qPrintable(v.sommen().join(' ')));
    }
}

// Regions created later lie above earlier ones.
void TstHoofdvenster::stapelvolgorde()
{
    Venster v;
    const QString regios[] = {Naam::Label36, Naam::Reeksteller, Naam::Image4, Naam::KlokVenster, Naam::Instellingen, Naam::VolgendeOefening,
                            Naam::Panel1, Naam::Kontroleer, Naam::Panel2, Naam::Help, Naam::RichEdit1, Naam::Startknop, Naam::OKKnop1,
                            Naam::Panel3, Naam::Info};
    // Qt keeps child widgets in stacking order, the topmost last, so a higher index means lying
    // above.
    const QObjectList kinderen = v.form()->children();
    // indexOf gives -1 for a region that is not a direct child of the form; starting at -1 makes
    // that fail too, even for the first region.
    qsizetype vorige = -1;
    for (const QString& regio : regios) {
        const qsizetype plaats = kinderen.indexOf(v.zoek(regio));
        QVERIFY2(plaats > vorige, qPrintable(regio));
        vorige = plaats;
    }
}

void TstHoofdvenster::alleenAntwoordenMetTab()
{
    Venster v;
    QVERIFY(v.toon());
    for (QWidget* widget : v.form()->findChildren<QWidget*>()) {
        const bool antwoordveld = widget->objectName().startsWith("Oef") && widget->objectName().endsWith("Result");
        QCOMPARE(bool(widget->focusPolicy() & Qt::TabFocus), antwoordveld);
    }
    QStringList bezocht;
    for (int stap = 0; stap < 10; ++stap) {
        // The key goes to whichever widget has the focus at that moment, so the focus is asked for
        // again at each step.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        bezocht << QApplication::focusWidget()->objectName();
    }
    QStringList verwacht;
    // Focus starts in row 1, so the first Tab lands in row 2 and the tenth wraps round to row 1.
    for (int rij : {2, 3, 4, 5, 6, 7, 8, 9, 10, 1})
        verwacht << Naam::Result(rij);
    QCOMPARE(bezocht, verwacht);
}

void TstHoofdvenster::activatie_data()
{
    QTest::addColumn<QString>("soort");
    QTest::addColumn<bool>("nieuwBlad");
    // "eigen" matches none of the class names tested in activatie, so it gets a plain QDialog,
    // which is then marked as ours.
    QTest::newRow("form of ours") << "eigen" << true;
    QTest::newRow("another dialog") << "QInputDialog" << false;
    QTest::newRow("message box") << "QMessageBox" << false;
    QTest::newRow("printer setup dialog") << "QPrintDialog" << false;
}

// A sheet is made when the main window takes over from another form of
// ours, never when it comes back from any other dialog: the pupil's answers
// stay.
void TstHoofdvenster::activatie()
{
    QFETCH(QString, soort);
    QFETCH(bool, nieuwBlad);

    Venster v;
    QVERIFY(v.toon());
    // This answer is the trace to look for: it is gone after a new sheet and still there
    // otherwise.
    v.typ(2, "5");
    const QStringList stand = v.stand();
    const QStringList sommen = v.sommen();

    // Declared before the dialog so that it is destroyed after it; QPrintDialog keeps a pointer to
    // the printer.
    QPrinter printer;
    std::unique_ptr<QDialog> ander;
    if (soort == "QMessageBox")
        ander = std::make_unique<QMessageBox>(QMessageBox::Information, "Maalvink", "Even geduld.");
    else if (soort == "QPrintDialog")
        ander = std::make_unique<QPrintDialog>(&printer);
    else if (soort == "QInputDialog")
        ander = std::make_unique<QInputDialog>();
    else
        ander = std::make_unique<QDialog>();
    if (soort == "eigen")
        Fabriek::MarkeerEigenForm(ander.get());
    ander->show();
    ander->activateWindow();
    // Unless the dialog really becomes active, the main window never loses activation and the
    // checks below would prove nothing.
    QVERIFY(QTest::qWaitForWindowActive(ander.get()));
    ander->close();
    v.form()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(v.form()));

    QCOMPARE(v.antwoord(2)->text().isEmpty(), nieuwBlad);
    QCOMPARE(v.sommen() != sommen, nieuwBlad);
    // Holds for every row: even when activation replaces the sums, the counters stay as they were.
    QCOMPARE(v.stand(), stand);
}

void TstHoofdvenster::stopEindigtHetProgramma_data()
{
    QTest::addColumn<bool>("sluitknop");
    QTest::newRow("stop picture") << false;
    QTest::newRow("close box") << true;
}

void TstHoofdvenster::stopEindigtHetProgramma()
{
    QFETCH(bool, sluitknop);
    Venster v;
    QVERIFY(v.toon());
    // Queued so that it runs inside exec(); a quit requested before the loop starts would have no
    // effect.
    QTimer::singleShot(0, v.form(), [&] {
        if (sluitknop)
            v.form()->close();
        else
            v.klik(Naam::Image4);
    });
    // Should the event loop not end, this ends it with a failure code.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
    QCOMPARE(QCoreApplication::exec(), 0);
}

// A reading that no handler turns into behaviour stops that handler and
// shows its message in the error box; the program goes on.
void TstHoofdvenster::onverwerkteFoutToontFoutvenster()
{
    Venster v;
    QVERIFY(v.toon());
    v.term1(1)->setText("abc");
    v.typ(1, "5");

    std::optional<Foutmelding> melding;
    // Must be queued before the click: melding is checked as soon as klik returns, so the timer
    // has to fire while the click is still being handled.
    QTimer::singleShot(0, [&] { melding = SluitFoutvenster(); });
    v.klik(Naam::Kontroleer);
    // Leaves the test if no message was caught, so the lines below never read an empty optional.
    QVERIFY(melding);
    QCOMPARE(melding->Tekst, QStringLiteral("'abc' is not a valid floating point value."));
    QCOMPARE(melding->Icoon, QMessageBox::Critical);
    QCOMPARE(v.term1(1)->text(), QStringLiteral("abc"));
    QVERIFY(v.zoek<QPushButton>(Naam::VolgendeOefening)->isHidden());
    // The same window gets a readable term again; the button appearing now shows that the failed
    // check did not block a later one.
    v.term1(1)->setText("1");
    v.klik(Naam::Kontroleer);
    QVERIFY(!v.zoek<QPushButton>(Naam::VolgendeOefening)->isHidden());
}

// Each new window starts as the program does, whatever an earlier one did.
void TstHoofdvenster::tweedeVensterBegintOpnieuw()
{
    {
        // The inner block destroys this window before the next is built, so only state kept
        // outside the window could carry over.
        Venster eerste;
        QVERIFY(eerste.toon());
        // Seven rounds take the counter from 1 to 8. Checking comes first because the
        // next-exercise button is hidden until then.
        for (int blad = 1; blad < 8; ++blad) {
            eerste.klik(Naam::Kontroleer);
            eerste.klik(Naam::VolgendeOefening);
        }
        QCOMPARE(eerste.tekst(Naam::Reeksteller), QStringLiteral("8"));
    }
    Venster tweede;
    QVERIFY(tweede.toon());
    QCOMPARE(tweede.stand(), (QStringList{"1", "0", "10"}));

    // Two windows alive at once keep their own settings and series.
    Venster derde;
    QVERIFY(derde.toon());
    derde.klik(Naam::Negatief);
    derde.klik(Naam::Kontroleer);
    derde.klik(Naam::VolgendeOefening);
    QVERIFY(tweede.zoek<QCheckBox>(Naam::Positief)->isChecked());
    QCOMPARE(tweede.stand(), (QStringList{"1", "0", "10"}));
    // No answers were typed, so the middle reading stays 0 while the sheet number and the total
    // move on.
    QCOMPARE(derde.stand(), (QStringList{"2", "0", "20"}));
    for (int rij = 1; rij <= 10; ++rij)
        QVERIFY(!tweede.term1(rij)->text().startsWith('-'));
}

// Unlike an appless main, this creates the QApplication that widgets, focus and exec() need.
QTEST_MAIN(TstHoofdvenster)
#include "tst_hoofdvenster.moc"
