// SPDX-License-Identifier: GPL-3.0-or-later
// The print dialog: its window, its keys, the hand-over state it leaves,
// and how it shuts the main window off and hands the activation back.

#include "dialoogwachter.h"
#include "printdialoog.h"
#include "venster.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QWindow>

// Drives the print dialog with simulated keys and clicks and reads back what it leaves behind. The
// first tests put it over a bare QWidget with a PrintOverdracht of their own; the later ones open
// it from the real main window, where that same state sits in the form. An open dialog keeps the
// main window disabled. Closing enables it again, and its next activation empties the answers,
// makes new sums and, after a confirmed dialog, opens the printer setup. That activation comes
// through the event loop, so the tests wait for its effects before they read the rest.
class TstPrintdialoog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void venster();
    void eersteActivatie();
    void tabvolgorde();
    // Qt Test takes the rows for a slot from the slot of the same name with _data behind it, so
    // the two names must change together.
    void overdracht_data();
    void overdracht();
    void hoofdvensterDichtTerwijlOpen_data();
    void hoofdvensterDichtTerwijlOpen();
    void elkeKlikEenNieuweDialoog();
    void weerGeopendAlsNieuw_data();
    void weerGeopendAlsNieuw();
    void hoofdvensterGeactiveerdTerwijlOpen();
    void focusLangsAnderVenster();
    void nieuwHoofdvensterBegintLeeg();
};

void TstPrintdialoog::initTestCase()
{
    Programmastijl();
}

// A window of its own, so disabling the main window leaves it working,
// centred on the screen. Its frame, size, colours and controls are in
// tests/opmaak.txt.
void TstPrintdialoog::venster()
{
    PrintOverdracht overdracht;
    QWidget hoofdvenster;
    TPrintDialoog1 dialoog(overdracht, &hoofdvenster);
    QVERIFY(dialoog.isWindow());
    // The constructor is given the main window but does not make it the parent, so Qt does not
    // delete the dialog along with that window.
    QVERIFY(!dialoog.parentWidget());
    const QRect scherm = dialoog.screen()->geometry();
    // QRect::center rounds to whole pixels, hence the margin of one. On a screen 801 wide the
    // centre is 400, while a dialog of 300 placed at 250 runs to 549 and has its centre at 399.
    QVERIFY(qAbs(dialoog.geometry().center().x() - scherm.center().x()) <= 1);
    QVERIFY(qAbs(dialoog.geometry().center().y() - scherm.center().y()) <= 1);
}

// By the time the dialog is active it has cleared PrintKlaar, written its standard title into the
// state, selected that title in the focused field and disabled the main window. Escape gives the
// window back.
void TstPrintdialoog::eersteActivatie()
{
    PrintOverdracht overdracht;
    // Set beforehand, because the check below that it is false would otherwise pass without the
    // dialog doing anything.
    overdracht.PrintKlaar = true;
    QWidget hoofdvenster;
    hoofdvenster.show();
    QVERIFY(QTest::qWaitForWindowActive(&hoofdvenster));
    // Made with new because the dialog deletes itself after it closes; the QPointer turns null
    // when that has happened.
    auto* dialoog = new TPrintDialoog1(overdracht, &hoofdvenster);
    QPointer<TPrintDialoog1> bewaakt(dialoog);
    dialoog->show();
    QVERIFY(QTest::qWaitForWindowActive(dialoog));

    auto* titel = dialoog->findChild<QLineEdit*>(Naam::Edit1);
    QCOMPARE(QApplication::focusWidget(), titel);
    QCOMPARE(titel->selectedText(), QStringLiteral("Oefening"));
    QVERIFY(!overdracht.PrintKlaar);
    QCOMPARE(overdracht.PrintTitel, QStringLiteral("Oefening"));
    QVERIFY(!hoofdvenster.isEnabled());

    // The keys replace the standard title only because it is selected; without the selection they
    // would be added to it.
    QTest::keyClicks(titel, "Tafel van 9");
    QCOMPARE(titel->text(), QStringLiteral("Tafel van 9"));
    QTest::keyClick(titel, Qt::Key_Escape);
    QVERIFY(hoofdvenster.isEnabled());
    // The main window is enabled as soon as the key is handled, but the deletion may need the
    // event loop, so this check waits.
    QTRY_VERIFY(!bewaakt);
}

void TstPrintdialoog::tabvolgorde()
{
    PrintOverdracht overdracht;
    QWidget hoofdvenster;
    hoofdvenster.show();
    TPrintDialoog1 dialoog(overdracht, &hoofdvenster);
    dialoog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialoog));
    QStringList volgorde;
    // Six controls take the focus, and the seventh step shows that Tab wraps round to the title.
    // The name is noted before the key is sent, so the first entry is where the focus starts.
    for (int stap = 0; stap < 7; ++stap) {
        volgorde << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // The class set's fields follow the first design's controls.
    QCOMPARE(volgorde, (QStringList{Naam::Edit1, Naam::CheckBox1, Naam::OKKnop, Naam::CancelKnop, Naam::AantalBladen, Naam::Bladcode, Naam::Edit1}));
}

void TstPrintdialoog::overdracht_data()
{
    QTest::addColumn<QStringList>("stappen");
    QTest::addColumn<bool>("geannuleerd");
    QTest::addColumn<bool>("oplossingen");
    QTest::addColumn<QString>("titel");

    // Before each row the state holds an earlier answer: "Vorige", with
    // solutions. Opening the dialog writes its title; Cancel keeps that and
    // the flag, OK writes both.
    QTest::newRow("OK") << QStringList{"typ:Tafels", "ok"} << false << false << "Tafels";
    // The tick counts from an unticked box: the earlier answer had solutions, but the dialog does
    // not take that over, as the plain OK row shows.
    QTest::newRow("OK with solutions") << QStringList{"typ:Tafels", "vink", "ok"} << false << true << "Tafels";
    // An empty title is a valid answer and is not replaced by the standard one.
    QTest::newRow("OK with an empty title") << QStringList{"wis", "ok"} << false << false << "";
    // The true for solutions is the earlier answer, not the tick made here. The title tells the
    // difference: "Oefening" from the opening, not the typed "Tafels".
    QTest::newRow("Cancel") << QStringList{"typ:Tafels", "vink", "cancel"} << true << true << "Oefening";
    QTest::newRow("Enter in the title") << QStringList{"typ:Som", "enter"} << false << false << "Som";
    QTest::newRow("Enter on the box") << QStringList{"tab", "spatie", "enter"} << false << true << "Oefening";
    QTest::newRow("space toggles twice") << QStringList{"tab", "spatie", "spatie", "enter"} << false << false
                                         << "Oefening";
    QTest::newRow("Enter on OK") << QStringList{"tab", "tab", "enter"} << false << false << "Oefening";
    // Three Tabs lead from the title past the box and OK to Cancel. Enter there presses the
    // focused button and does not confirm.
    QTest::newRow("Enter on Cancel") << QStringList{"tab", "tab", "tab", "enter"} << true << true << "Oefening";
    QTest::newRow("space on Cancel") << QStringList{"tab", "tab", "tab", "spatie"} << true << true << "Oefening";
    QTest::newRow("Escape in the title") << QStringList{"typ:Som", "escape"} << true << true << "Oefening";
    QTest::newRow("Escape on the box") << QStringList{"tab", "spatie", "escape"} << true << true << "Oefening";
    QTest::newRow("Escape on OK") << QStringList{"tab", "tab", "escape"} << true << true << "Oefening";
    // A close from outside the dialog's own buttons counts as Cancel, so the typed title and the
    // tick are dropped.
    QTest::newRow("closed by the window system") << QStringList{"typ:Som", "vink", "sluit"} << true << true
                                                 << "Oefening";
}

void TstPrintdialoog::overdracht()
{
    QFETCH(QStringList, stappen);
    QFETCH(bool, geannuleerd);
    QFETCH(bool, oplossingen);
    QFETCH(QString, titel);

    // No row expects the title "Vorige", so a dialog that left the state untouched would fail
    // every row.
    PrintOverdracht overdracht{true, false, true, QStringLiteral("Vorige")};
    QWidget hoofdvenster;
    hoofdvenster.show();
    QVERIFY(QTest::qWaitForWindowActive(&hoofdvenster));
    auto* dialoog = new TPrintDialoog1(overdracht, &hoofdvenster);
    QPointer<TPrintDialoog1> bewaakt(dialoog);
    // Connected before the dialog is shown, so the count below covers its whole life: exactly one
    // signal, whichever way it closes.
    QSignalSpy gesloten(dialoog, &TPrintDialoog1::gesloten);
    dialoog->show();
    QVERIFY(QTest::qWaitForWindowActive(dialoog));
    QVERIFY(!hoofdvenster.isEnabled());
    QVERIFY(!overdracht.PrintKlaar);

    Bedien(dialoog, stappen);

    QVERIFY(overdracht.PrintKlaar);
    QCOMPARE(overdracht.PrintGeannuleerd, geannuleerd);
    QCOMPARE(overdracht.PrintOplossingen, oplossingen);
    QCOMPARE(overdracht.PrintTitel, titel);
    QVERIFY(hoofdvenster.isEnabled());
    QCOMPARE(gesloten.count(), 1);
    // The pointer is used before the wait below, which runs the event loop until the dialog is
    // gone.
    QVERIFY(!dialoog->IsOpen());
    QTRY_VERIFY(!bewaakt);
}

void TstPrintdialoog::hoofdvensterDichtTerwijlOpen_data()
{
    QTest::addColumn<QStringList>("stappen");
    QTest::addColumn<int>("printerSetups");
    QTest::addColumn<bool>("geannuleerd");

    // Confirming leads to one printer setup and cancelling to none. The last column is also the
    // value expected of PrintKlaar, since the setup itself is cancelled in this test.
    QTest::newRow("OK") << QStringList{"typ:Toets", "ok"} << 1 << false;
    QTest::newRow("Enter") << QStringList{"enter"} << 1 << false;
    QTest::newRow("Cancel") << QStringList{"cancel"} << 0 << true;
    QTest::newRow("Escape") << QStringList{"escape"} << 0 << true;
    QTest::newRow("closed by the window system") << QStringList{"sluit"} << 0 << true;
}

void TstPrintdialoog::hoofdvensterDichtTerwijlOpen()
{
    QFETCH(QStringList, stappen);
    QFETCH(int, printerSetups);
    QFETCH(bool, geannuleerd);

    Dialoogwachter wachter;   // cancels the printer setup
    Venster v;
    QVERIFY(v.toon());
    // This answer is the marker: it must survive while the dialog is open and be gone once the
    // main window has been renewed.
    v.typ(2, "5");
    const QStringList sommen = v.sommen();
    // Compared again after the renewal, which replaces the sums but must leave this as it was.
    const QStringList stand = v.stand();

    TPrintDialoog1* dialoog = OpenPrintdialoog(v);
    QVERIFY(dialoog);
    QVERIFY(!v.form()->isEnabled());

    // The main window takes no clicks: no check, no second dialog.
    v.klik(Naam::Kontroleer);
    v.klik(Naam::Image3);
    QCOMPARE(v.kontrol(2)->text(), QString());
    QCOMPARE(OpenDialoog(), dialoog);
    QCOMPARE(v.sommen(), sommen);
    QCOMPARE(v.antwoord(2)->text(), QStringLiteral("5"));

    Bedien(dialoog, stappen);
    QVERIFY(v.form()->isEnabled());
    // The emptied answer shows that the activation has arrived; the sums, the setup count and the
    // state are read only after that.
    QTRY_VERIFY(v.antwoord(2)->text().isEmpty());
    QVERIFY(v.sommen() != sommen);
    QCOMPARE(v.stand(), stand);
    QCOMPARE(wachter.PrinterSetups, printerSetups);
    // A cancelled printer setup leaves PrintKlaar false; a cancelled dialog
    // leaves it true.
    QCOMPARE(v.form()->Printstand().PrintKlaar, geannuleerd);
    QCOMPARE(v.form()->Printstand().PrintGeannuleerd, geannuleerd);
    QCOMPARE(wachter.Foutmeldingen, QStringList());
}

// What was typed and ticked in a cancelled dialog must not come back in the next one, nor in the
// state it writes on opening.
void TstPrintdialoog::elkeKlikEenNieuweDialoog()
{
    Dialoogwachter wachter;
    Venster v;
    QVERIFY(v.toon());
    QVERIFY(OpenEnBedien(v, {"typ:Anders", "vink", "cancel"}));
    // The first close still owes the main window an activation. It is awaited here, so that it
    // does not fall while the second dialog is open.
    QTRY_VERIFY(QTest::qWaitForWindowActive(v.form()));

    TPrintDialoog1* tweede = OpenPrintdialoog(v);
    QVERIFY(tweede);
    QCOMPARE(tweede->findChild<QLineEdit*>(Naam::Edit1)->text(), QStringLiteral("Oefening"));
    QVERIFY(!tweede->findChild<QCheckBox*>(Naam::CheckBox1)->isChecked());
    QCOMPARE(v.form()->Printstand().PrintTitel, QStringLiteral("Oefening"));
    Bedien(tweede, {"cancel"});
    QTRY_VERIFY(v.form()->isEnabled());
}

void TstPrintdialoog::weerGeopendAlsNieuw_data()
{
    QTest::addColumn<QStringList>("stappen");
    // Tab from the title: the box, OK, Cancel, the number of sheets, the code.
    QTest::newRow("cancelled after typing and ticking") << QStringList{"typ:Anders", "vink", "cancel"};
    QTest::newRow("Escape after more sheets") << QStringList{"tab", "tab", "tab", "tab", "typ:5", "escape"};
    // The OK with the wrong code leaves the dialog open, so it takes the Cancel after it to close.
    // The error label this brings up must be hidden at the next opening.
    QTest::newRow("cancelled after a wrong code") << QStringList{"tab", "tab", "tab", "tab", "tab", "typ:QQQQ", "ok", "cancel"};
    QTest::newRow("confirmed with Enter") << QStringList{"typ:Som", "vink", "enter"};
    QTest::newRow("closed by the window system") << QStringList{"vink", "sluit"};
}

// However it was worked and closed, the dialog opens again as it first did,
// the title selected, and Enter there confirms; no dialogs pile up.
void TstPrintdialoog::weerGeopendAlsNieuw()
{
    QFETCH(QStringList, stappen);
    Dialoogwachter wachter;
    Venster v;
    QVERIFY(v.toon());
    // Three rounds, so that anything left behind by a close can add up before the checks.
    for (int keer = 1; keer <= 3; ++keer) {
        QVERIFY(OpenEnBedien(v, stappen));
        QTRY_VERIFY(QTest::qWaitForWindowActive(v.form()));
    }
    TPrintDialoog1* dialoog = OpenPrintdialoog(v);
    QVERIFY(dialoog);
    auto* titel = dialoog->findChild<QLineEdit*>(Naam::Edit1);
    QCOMPARE(titel->text(), QStringLiteral("Oefening"));
    QCOMPARE(QApplication::focusWidget(), titel);
    QCOMPARE(titel->selectedText(), QStringLiteral("Oefening"));
    QVERIFY(!dialoog->findChild<QCheckBox*>(Naam::CheckBox1)->isChecked());
    QCOMPARE(dialoog->findChild<QSpinBox*>(Naam::AantalBladen)->value(), 1);
    QCOMPARE(dialoog->findChild<QLineEdit*>(Naam::Bladcode)->text(), QString());
    // isHidden looks at the label's own state, where isVisible would also depend on the windows
    // around it.
    QVERIFY(dialoog->findChild<QLabel*>(Naam::Bladcodefout)->isHidden());
    int dialogen = 0;
    // The dialog has no parent, so one left over from an earlier round would be found among the
    // top-level widgets. Only the one just opened may be there.
    for (QWidget* venster : QApplication::topLevelWidgets())
        dialogen += qobject_cast<TPrintDialoog1*>(venster) ? 1 : 0;
    QCOMPARE(dialogen, 1);

    // The row that confirms has already opened setups in its rounds, so only the increase counts:
    // from 3, for example, to 4.
    const int setups = wachter.PrinterSetups;
    Bedien(dialoog, {"enter"});
    QTRY_COMPARE(wachter.PrinterSetups, setups + 1);
    QVERIFY(!v.form()->Printstand().PrintGeannuleerd);
}

// Under click-to-focus a window manager activates the disabled main window
// when it is clicked. That renews nothing; the dialog gets the focus back,
// and its OK still brings the one activation that renews and prints.
void TstPrintdialoog::hoofdvensterGeactiveerdTerwijlOpen()
{
    QTemporaryDir map;
    Dialoogwachter wachter;
    wachter.Pdf = map.filePath("blad.pdf");
    Venster v;
    QVERIFY(v.toon());
    v.typ(2, "5");
    const QStringList sommen = v.sommen();

    TPrintDialoog1* dialoog = OpenPrintdialoog(v);
    QVERIFY(dialoog);

    QSignalSpy focus(qApp, &QGuiApplication::focusWindowChanged);
    v.form()->activateWindow();
    // The spy proves that the main window really had the focus. Without this wait the next check
    // could pass at once, on a dialog that had not yet lost it.
    QTRY_VERIFY(focus.contains(QVariantList{QVariant::fromValue(v.form()->windowHandle())}));
    QTRY_VERIFY(dialoog->isActiveWindow());
    QCOMPARE(v.sommen(), sommen);
    QCOMPARE(v.antwoord(2)->text(), QStringLiteral("5"));
    QVERIFY(!v.form()->isEnabled());

    Bedien(dialoog, {"ok"});
    QTRY_COMPARE(wachter.PrinterSetups, 1);
    QTRY_VERIFY(QFile::exists(wachter.Pdf));
    // No wait is needed here: the renewal comes before the printing, and the PDF already exists.
    QVERIFY(v.antwoord(2)->text().isEmpty());
    QVERIFY(v.sommen() != sommen);
    // No second activation is owed: nothing more is printed.
    QTest::qWait(100);
    QCOMPARE(wachter.PrinterSetups, 1);
    QCOMPARE(wachter.Foutmeldingen, QStringList());
}

// Between the dialog's close and the main window's return the focus may
// pass through another window (X11 gives it to none for a moment): the
// close still owes the main window its activation.
void TstPrintdialoog::focusLangsAnderVenster()
{
    Dialoogwachter wachter;
    Venster v;
    QVERIFY(v.toon());
    v.typ(2, "5");
    TPrintDialoog1* dialoog = OpenPrintdialoog(v);
    QVERIFY(dialoog);

    QWindow ander;
    Bedien(dialoog, {"cancel"});
    // The other window asks for the focus directly after the close, to get in between the dialog
    // and the main window's return.
    ander.show();
    ander.requestActivate();
    QTRY_VERIFY(v.antwoord(2)->text().isEmpty());
    QVERIFY(QTest::qWaitForWindowActive(v.form()));
}

// The hand-over state belongs to the main window and not to the program, so a second window knows
// nothing of the first one's answers.
void TstPrintdialoog::nieuwHoofdvensterBegintLeeg()
{
    Dialoogwachter wachter;
    {
        // The inner block destroys the first window before the second is built. The two checks at
        // its end make sure there was something to carry over.
        Venster v;
        QVERIFY(v.toon());
        QVERIFY(OpenEnBedien(v, {"typ:Eerste", "vink", "ok"}));
        QTRY_COMPARE(wachter.PrinterSetups, 1);
        QCOMPARE(v.form()->Printstand().PrintTitel, QStringLiteral("Eerste"));
        QVERIFY(v.form()->Printstand().PrintOplossingen);
    }
    Venster v;
    const PrintOverdracht& stand = v.form()->Printstand();
    QVERIFY(!stand.PrintKlaar);
    QVERIFY(!stand.PrintGeannuleerd);
    QVERIFY(!stand.PrintOplossingen);
    QVERIFY(stand.PrintTitel.isEmpty());
}

QTEST_MAIN(TstPrintdialoog)
#include "tst_printdialoog.moc"
