// SPDX-License-Identifier: GPL-3.0-or-later
// The settings panel: the edit protocol of the number fields, the sign
// choice, whole numbers or decimals, the ordering option, and the sums they
// lead to.

#include "getallen.h"
#include "sommen.h"
#include "venster.h"
#include "besturingsfabriek.h"
#include "vormgeving.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QWindow>
#include <QRegularExpression>
#include <QTimer>

// Drives the settings panel through a real window and checks what each edit does to the shown
// text, the position in the series and the sums. Each test builds its own Venster and shows it,
// and most then move the series on, act on a field or box and compare. Unless a test looks for one
// particular sheet, a restart is recognised by stand() being back at {"1", "0", "10"}, often
// together with sums that differ from a snapshot. A snapshot therefore has to be taken after the
// setup steps, as those can restart the series themselves.
class TstInstellingen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    // Qt Test ties a slot to the one with the same name plus _data and runs it once per row, so
    // the two must be renamed together.
    void getalveld_data();
    void getalveld();
    void elkeWegNaarBinnen_data();
    void elkeWegNaarBinnen();
    void geenDrops_data();
    void geenDrops();
    void geenMenuOpVeldZonderFocus();
    void tweedeKlikHoudtBewaardeTekst();
    void veldZonderBinnenkomstWordtNietVerlaten();
    void leegVeldBijNieuwBlad();
    void binnengaanVerbergtVolgende_data();
    void binnengaanVerbergtVolgende();
    void tekenkeuze_data();
    void tekenkeuze();
    void wijzigingDoorProgrammaTeltAlsKlik();
    void heelVinkjeIsKlikbaar();
    void geheleGetallen();
    void ordening();
    void sommenVolgenInstellingen_data();
    void sommenVolgenInstellingen();
};

namespace {

using Toets = Venster::Verlaat;

// Moves the series on, so that a restart shows.
void ReeksVerder(const Venster& v)
{
    // Two rounds of checking and going on leave the state away from {"1", "0", "10"}. On a fresh
    // window a restart would lead back to the same state and go unnoticed.
    v.klik(Naam::Kontroleer);
    v.klik(Naam::VolgendeOefening);
    v.klik(Naam::Kontroleer);
    v.klik(Naam::VolgendeOefening);
}

// Reads the terms row by row, first term then second, so even places hold first terms and the odd
// place after each holds its partner. Five sheets give 5 x 10 x 2 = 100 strings. The series moves
// on after each sheet, the last one included, so the window ends on a sheet that was not read.
QStringList AlleGetallen(const Venster& v, int bladen)
{
    QStringList getallen;
    for (int blad = 0; blad < bladen; ++blad) {
        for (int rij = 1; rij <= 10; ++rij)
            getallen << v.term1(rij)->text() << v.term2(rij)->text();
        v.klik(Naam::Kontroleer);
        v.klik(Naam::VolgendeOefening);
    }
    return getallen;
}

} // namespace

// The ways a mouse can bring the focus into a field. RechtsDanKlik adds a left click halfway, to
// show that the second entry does not replace the text saved at the first.
enum class Weg { Klik, Rechts, Midden, Buiten, RechtsDanKlik };

// Brings the focus into a field through the window, as the platform does,
// so the right button opens the real context menu.
void GaBinnen(const Venster& v, QLineEdit* veld, Weg weg, const QString& invoer)
{
    // Events go to the window and not to the field, so Qt itself works out which widget is hit and
    // moves the focus. The field's centre must therefore be given in form coordinates.
    QWindow* venster = v.form()->windowHandle();
    const QPoint midden = veld->mapTo(v.form(), veld->rect().center());
    switch (weg) {
    case Weg::Klik:
        QTest::mouseClick(venster, Qt::LeftButton, {}, midden);
        break;
    case Weg::Midden:
        QTest::mouseClick(venster, Qt::MiddleButton, {}, midden);
        break;
    case Weg::Buiten:
        QTest::mousePress(venster, Qt::LeftButton, {}, midden);
        // The release lands 200 pixels below the press, so no complete click happens on the field;
        // the press alone has to bring the focus in.
        QTest::mouseRelease(venster, Qt::LeftButton, {}, midden + QPoint(0, 200));
        break;
    case Weg::Rechts:
    case Weg::RechtsDanKlik:
        QTest::mouseClick(venster, Qt::RightButton, {}, midden);
        // The menu may appear and vanish only after some event handling, so both checks poll.
        // Escape closes it without choosing an item, and the field must have the focus again
        // afterwards.
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        break;
    }
    // keyClicks() sends its keys straight to the field whether or not it has the focus, so this
    // comparison is what proves that the mouse brought the focus in.
    QCOMPARE(QApplication::focusWidget(), veld);
    // Whatever the field shows now, the entry replaces it.
    veld->selectAll();
    // An empty entry types nothing, which makes the rows that leave the field untouched.
    QTest::keyClicks(veld, invoer);
    // The entry is typed once more after the extra click. Had that click saved the half-done "7"
    // as the old text, the second "7" would look unchanged and the expected restart would not
    // come.
    if (weg == Weg::RechtsDanKlik) {
        QTest::mouseClick(venster, Qt::LeftButton, {}, midden);
        QTest::keyClicks(veld, invoer);
    }
}

// Qt Test runs this once before the first test, so no window is built before Programmastijl() has
// been called.
void TstInstellingen::initTestCase()
{
    Programmastijl();
}

// Each row gives a field, the typed text, the way of leaving it, the text shown afterwards,
// whether the series restarts and whether the Start button is visible. The last one defaults to
// false because only a positive timer value shows that button.
void TstInstellingen::getalveld_data()
{
    QTest::addColumn<QString>("veld");
    QTest::addColumn<QString>("invoer");
    QTest::addColumn<Toets>("toets");
    QTest::addColumn<QString>("getoond");
    QTest::addColumn<bool>("herstart");
    QTest::addColumn<bool>("start");

    const auto rij = [](const char* tag, const QString& veld, const char* invoer, Toets toets, const char* getoond,
                        bool herstart, bool start = false) {
        QTest::newRow(tag) << veld << invoer << toets << getoond << herstart << start;
    };
    rij("max1 12 enter", Naam::MaxTerm1, "12", Toets::MetEnter, "12", true);
    rij("max1 abc enter", Naam::MaxTerm1, "abc", Toets::MetEnter, "10", false);
    rij("max1 abc elsewhere", Naam::MaxTerm1, "abc", Toets::NaarAntwoord, "10", false);
    rij("max1 nothing enter", Naam::MaxTerm1, "", Toets::MetEnter, "10", false);
    rij("max1 nothing elsewhere", Naam::MaxTerm1, "", Toets::NaarAntwoord, "10", false);
    rij("max1 lone minus", Naam::MaxTerm1, "-", Toets::MetEnter, "10", false);
    rij("max1 comma", Naam::MaxTerm1, "1,5", Toets::MetEnter, "10", false);
    // Typing the text already in force is no change, so the series goes on.
    rij("max1 same text", Naam::MaxTerm1, "10", Toets::MetEnter, "10", false);
    rij("max1 blanks trimmed", Naam::MaxTerm1, " 8 ", Toets::MetEnter, "8", true);
    // Old and new are compared as text: "010" has the same value as "10" but still restarts, and
    // it stays as typed.
    rij("max1 leading zero", Naam::MaxTerm1, "010", Toets::MetEnter, "010", true);
    rij("max1 negative", Naam::MaxTerm1, "-5", Toets::NaarAntwoord, "-5", true);
    rij("max1 hex", Naam::MaxTerm1, "$F", Toets::MetEnter, "$F", true);
    // The seventh character is dropped while typing, so "123456" is what gets accepted.
    rij("max1 six characters", Naam::MaxTerm1, "1234567", Toets::MetEnter, "123456", true);
    rij("max2 3 elsewhere", Naam::MaxTerm2, "3", Toets::NaarAntwoord, "3", true);
    rij("digits 7 capped", Naam::CijfersNaDeKomma, "7", Toets::MetEnter, "3", true);
    rij("digits 2", Naam::CijfersNaDeKomma, "2", Toets::NaarAntwoord, "2", true);
    rij("digits same", Naam::CijfersNaDeKomma, "0", Toets::MetEnter, "0", false);
    rij("digits letter", Naam::CijfersNaDeKomma, "a", Toets::MetEnter, "0", false);
    // The way of leaving matters for the timer. Empty with Enter gives "0" and a restart, while
    // empty and then going elsewhere gives "0" without one.
    rij("timer nothing enter", Naam::TimerMinuten, "", Toets::MetEnter, "0", true);
    rij("timer nothing elsewhere", Naam::TimerMinuten, "", Toets::NaarAntwoord, "0", false);
    // Unlike the other fields, the timer restarts the series even when the same text is typed
    // again.
    rij("timer same elsewhere", Naam::TimerMinuten, "0", Toets::NaarAntwoord, "0", true);
    rij("timer 5", Naam::TimerMinuten, "5", Toets::MetEnter, "5", true, true);
    // A negative time is accepted and restarts the series, but the Start button stays hidden.
    rij("timer -5", Naam::TimerMinuten, "-5", Toets::MetEnter, "-5", true, false);
    rij("timer 999", Naam::TimerMinuten, "9999", Toets::NaarAntwoord, "999", true, true);
}

void TstInstellingen::getalveld()
{
    QFETCH(QString, veld);
    QFETCH(QString, invoer);
    QFETCH(Toets, toets);
    QFETCH(QString, getoond);
    QFETCH(bool, herstart);
    QFETCH(bool, start);

    Venster v;
    QVERIFY(v.toon());
    // Comes before the series is moved on and the snapshots are taken, so whatever it does to the
    // series cannot be mistaken for an effect of the entry.
    v.maakZichtbaar(veld);
    ReeksVerder(v);
    const QStringList stand = v.stand();
    const QStringList sommen = v.sommen();

    v.instel(veld, invoer, toets);
    QCOMPARE(v.zoek<QLineEdit>(veld)->text(), getoond);
    QCOMPARE(v.stand(), (herstart ? QStringList{"1", "0", "10"} : stand));
    // Checked in both directions: a restart must draw a new sheet, and a refused or unchanged
    // entry must leave the present one alone.
    QCOMPARE(v.sommen() != sommen, herstart);
    QCOMPARE(!v.zoek<QPushButton>(Naam::Startknop)->isHidden(), start);
    if (toets == Toets::MetEnter)
        QCOMPARE(QApplication::focusWidget(), v.antwoord(1));
}

// Seven rows for each of four ways in, plus three single rows, make 31. The column vooraf sets a
// value first, so that a refused entry must bring back that value and not the one the window
// started with.
void TstInstellingen::elkeWegNaarBinnen_data()
{
    QTest::addColumn<QString>("veld");
    QTest::addColumn<QString>("vooraf");   // accepted before, or empty
    QTest::addColumn<Weg>("weg");
    QTest::addColumn<QString>("invoer");
    QTest::addColumn<Toets>("toets");
    QTest::addColumn<QString>("getoond");
    QTest::addColumn<bool>("herstart");

    const auto rij = [](const char* tag, const QString& veld, const char* vooraf, Weg weg, const char* invoer,
                        Toets toets, const char* getoond, bool herstart) {
        QTest::newRow(tag) << veld << vooraf << weg << invoer << toets << getoond << herstart;
    };
    for (const auto& [naam, weg] : {std::pair{"plain click", Weg::Klik}, std::pair{"right button", Weg::Rechts},
                                    std::pair{"middle button", Weg::Midden},
                                    std::pair{"press released outside", Weg::Buiten}}) {
        const QByteArray n(naam);
        rij(n + ", left untouched", Naam::MaxTerm1, "", weg, "", Toets::NaarAntwoord, "10", false);
        // With 500 in force, getting "500" back shows that the saved text returns; a fall back to
        // the starting "10" would fail here.
        rij(n + ", invalid entry", Naam::MaxTerm1, "500", weg, "a", Toets::NaarAntwoord, "500", false);
        rij(n + ", invalid entry by Enter", Naam::MaxTerm2, "500", weg, "a", Toets::MetEnter, "500", false);
        rij(n + ", new value", Naam::MaxTerm2, "", weg, "4", Toets::MetEnter, "4", true);
        rij(n + ", same value", Naam::MaxTerm1, "500", weg, "500", Toets::NaarAntwoord, "500", false);
        rij(n + ", digits capped", Naam::CijfersNaDeKomma, "", weg, "7", Toets::MetEnter, "3", true);
        rij(n + ", timer", Naam::TimerMinuten, "", weg, "5", Toets::MetEnter, "5", true);
    }
    rij("right button then a click, digits capped", Naam::CijfersNaDeKomma, "", Weg::RechtsDanKlik, "7", Toets::MetEnter,
        "3", true);
    // '7' over a saved '3' is a change, though it is capped to '3' again.
    rij("digits compared before the cap", Naam::CijfersNaDeKomma, "3", Weg::Klik, "7", Toets::MetEnter, "3", true);
    rij("right button then a click, same value", Naam::MaxTerm1, "", Weg::RechtsDanKlik, "10", Toets::MetEnter, "10", false);
}

// However the mouse brings the focus into a settings field, the field goes
// through its click step first, so leaving it follows the same rules.
void TstInstellingen::elkeWegNaarBinnen()
{
    QFETCH(QString, veld);
    QFETCH(QString, vooraf);
    QFETCH(Weg, weg);
    QFETCH(QString, invoer);
    QFETCH(Toets, toets);
    QFETCH(QString, getoond);
    QFETCH(bool, herstart);

    Venster v;
    QVERIFY(v.toon());
    v.maakZichtbaar(veld);
    // Setting the earlier value can restart the series itself, so it has to happen before
    // ReeksVerder() and the snapshots.
    if (!vooraf.isEmpty())
        v.instel(veld, vooraf);
    ReeksVerder(v);
    const QStringList stand = v.stand();
    const QStringList sommen = v.sommen();

    auto* invoerveld = v.zoek<QLineEdit>(veld);
    GaBinnen(v, invoerveld, weg, invoer);
    v.verlaat(invoerveld, toets);
    QCOMPARE(invoerveld->text(), getoond);
    QCOMPARE(v.stand(), (herstart ? QStringList{"1", "0", "10"} : stand));
    QCOMPARE(v.sommen() != sommen, herstart);
    // The one timer entry in the table is 5, so the Start button must show for exactly the timer
    // rows.
    QCOMPARE(!v.zoek<QPushButton>(Naam::Startknop)->isHidden(), veld == Naam::TimerMinuten);
}

void TstInstellingen::geenDrops_data()
{
    // The shared helper has to supply the QString column "veld", which the test fetches.
    RijPerInstellingsveld();
}

// Text dragged from elsewhere would skip the click step: it is refused.
void TstInstellingen::geenDrops()
{
    QFETCH(QString, veld);
    Venster v;
    QVERIFY(v.toon());
    // The field for the digits stays hidden while whole numbers are on, so this box is clicked
    // first.
    v.klik(Naam::GeheleGetallen);
    ReeksVerder(v);
    const QStringList stand = v.stand();
    auto* invoerveld = v.zoek<QLineEdit>(veld);
    const QString voor = invoerveld->text();

    QMimeData tekst;
    tekst.setText(QStringLiteral("999"));
    const QPoint plek = invoerveld->rect().center();
    // The drag events are built by hand and sent straight to the field, so no real drag by the
    // platform is needed. The mime data is passed by pointer and must outlive both events.
    QDragEnterEvent binnen(plek, Qt::CopyAction | Qt::MoveAction, &tekst, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(invoerveld, &binnen);
    QVERIFY(!binnen.isAccepted());
    QDropEvent neer(QPointF(plek), Qt::CopyAction | Qt::MoveAction, &tekst, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(invoerveld, &neer);
    QVERIFY(!invoerveld->acceptDrops());
    QCOMPARE(invoerveld->text(), voor);
    // Moving on to an answer must not accept anything either. For the timer, an accepted 999 would
    // also bring up the Start button, which is checked last.
    QTest::mouseClick(v.antwoord(5), Qt::LeftButton);
    QCOMPARE(invoerveld->text(), voor);
    QCOMPARE(v.stand(), stand);
    QVERIFY(v.zoek<QPushButton>(Naam::Startknop)->isHidden());
}

// Right-clicking a field while another one's entry makes a new sheet: the
// sheet takes the focus away before the clicked field gets it, and its
// menu's Undo or Paste would change it behind the protocol's back.
void TstInstellingen::geenMenuOpVeldZonderFocus()
{
    Venster v;
    QVERIFY(v.toon());
    v.instel(Naam::TimerMinuten, "2");
    auto* max1 = v.zoek<QLineEdit>(Naam::MaxTerm1);
    QTest::mouseClick(max1, Qt::LeftButton);
    QTest::keyClicks(max1, "7");
    auto* timer = v.zoek<QLineEdit>(Naam::TimerMinuten);
    // Sent through the window, so that the focus change and the menu request follow the normal
    // route. The entry "7" in the first field is accepted during this very click.
    QTest::mouseClick(v.form()->windowHandle(), Qt::RightButton, {}, timer->mapTo(v.form(), timer->rect().center()));
    QCOMPARE(max1->text(), QStringLiteral("7"));
    QCOMPARE(QApplication::focusWidget(), v.antwoord(1));
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(timer->text(), QStringLiteral("2"));
    // With nothing to undo, the field holds no earlier text that Undo could bring back unnoticed.
    QVERIFY(!timer->isUndoAvailable());
}

// A second click into a field being edited keeps the text saved by the
// first one: a half-typed entry never stands in for the value in force.
void TstInstellingen::tweedeKlikHoudtBewaardeTekst()
{
    Venster v;
    QVERIFY(v.toon());
    // With the ordering off, each term keeps to its own maximum, so the first terms can be held
    // against 5 below while the second maximum is still 10.
    v.klik(Naam::VermenigvuldigtalGroterDanVermenigvuldiger);
    ReeksVerder(v);
    const QStringList stand = v.stand();
    auto* veld = v.zoek<QLineEdit>(Naam::MaxTerm1);
    QTest::mouseClick(veld, Qt::LeftButton);
    QTest::keyClicks(veld, "5");
    QTest::mouseClick(veld, Qt::LeftButton);
    QVERIFY(veld->text().isEmpty());
    QTest::keyClicks(veld, "abc");
    QTest::keyClick(veld, Qt::Key_Return);
    // The "5" typed before the second click was never accepted, so the refused "abc" gives way to
    // "10" and the series does not move.
    QCOMPARE(veld->text(), QStringLiteral("10"));
    QCOMPARE(v.stand(), stand);

    QTest::mouseClick(veld, Qt::LeftButton);
    QTest::keyClicks(veld, "5");
    QTest::mouseClick(veld, Qt::LeftButton);
    QTest::keyClicks(veld, "5");
    QTest::keyClick(veld, Qt::Key_Return);
    // The same "5" before and after the second click must still count as a change from "10". It
    // would look unchanged if the second click had saved the first "5".
    QCOMPARE(v.stand(), (QStringList{"1", "0", "10"}));
    const QStringList getallen = AlleGetallen(v, 5);
    for (qsizetype i = 0; i < getallen.size(); i += 2)
        QVERIFY2(getallen[i].toInt() <= 5, qPrintable(getallen[i]));
}

// Clicking into a second field while the first one's entry is accepted:
// the new sheet takes the focus to row 1 before the clicked field was told
// it had it, so that field was never entered and must not run its exit
// (which would restart once more and draw a second sheet).
void TstInstellingen::veldZonderBinnenkomstWordtNietVerlaten()
{
    Venster v;
    QVERIFY(v.toon());
    v.klik(Naam::VermenigvuldigtalGroterDanVermenigvuldiger);
    v.instel(Naam::MaxTerm2, "7");
    auto* max1 = v.zoek<QLineEdit>(Naam::MaxTerm1);
    QTest::mouseClick(max1, Qt::LeftButton);
    QTest::keyClicks(max1, "12");

    // Seeding just before the click makes the new sheet predictable: it uses the first ten draws
    // after the seed. A second restart would show the next ten instead.
    ZaaiWillekeurigMet(99);
    QTest::mouseClick(v.zoek(Naam::MaxTerm2), Qt::LeftButton);

    SomInstellingen s;
    s.MaxTerm1 = 12;
    s.MaxTerm2 = 7;
    s.VermenigvuldigtalGroter = false;
    // The same seed and settings, drawn in row order, rebuild the expected sheet. SomInstellingen
    // must match the window in full, so a setting changed above has to be changed here too.
    ZaaiWillekeurigMet(99);
    QStringList eenBlad;
    for (int rij = 1; rij <= 10; ++rij) {
        const SomTeksten som = TrekSom(s);
        eenBlad << QString::fromStdString(som.Term1 + "x" + som.Term2);
    }
    QCOMPARE(v.sommen(), eenBlad);
    QCOMPARE(v.stand(), (QStringList{"1", "0", "10"}));
    QCOMPARE(max1->text(), QStringLiteral("12"));
}

// A sheet made while a field is emptied by its click (the window comes
// back from another form of ours) uses the value in force, quietly.
void TstInstellingen::leegVeldBijNieuwBlad()
{
    Venster v;
    QVERIFY(v.toon());
    // Both maxima become 2 because the ordering is still on; the check on the first terms then
    // holds whichever term is the larger.
    v.instel(Naam::MaxTerm1, "2");
    v.instel(Naam::MaxTerm2, "2");
    auto* veld = v.zoek<QLineEdit>(Naam::MaxTerm1);
    QTest::mouseClick(veld, Qt::LeftButton);
    QVERIFY(veld->text().isEmpty());

    bool foutvenster = false;
    QTimer bewaker;
    // SluitFoutvenster() stands first in the condition so that it still runs once the flag is set;
    // the other way round, a later error box would stay open. The flag keeps a hit from an earlier
    // tick.
    QObject::connect(&bewaker, &QTimer::timeout, [&] { foutvenster = SluitFoutvenster() || foutvenster; });
    bewaker.start(50);

    QDialog eigen;
    Fabriek::MarkeerEigenForm(&eigen);
    eigen.show();
    eigen.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&eigen));
    // Taken while the other dialog is active, so the difference found later comes from returning
    // to the main form.
    const QStringList sommen = v.sommen();
    eigen.close();
    v.form()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(v.form()));

    QVERIFY(!foutvenster);
    QVERIFY(v.sommen() != sommen);
    for (int rij = 1; rij <= 10; ++rij)
        QVERIFY(v.term1(rij)->text().toInt() <= 2);
    QCOMPARE(veld->text(), QStringLiteral("2"));
    QCOMPARE(QApplication::focusWidget(), v.antwoord(1));
}

void TstInstellingen::binnengaanVerbergtVolgende_data()
{
    RijPerInstellingsveld();
}

void TstInstellingen::binnengaanVerbergtVolgende()
{
    QFETCH(QString, veld);
    Venster v;
    QVERIFY(v.toon());
    v.klik(Naam::GeheleGetallen);
    // Checking the sheet brings up the button for the next exercise, which the test confirms
    // before clicking the field that has to hide it.
    v.klik(Naam::Kontroleer);
    QVERIFY(!v.zoek<QPushButton>(Naam::VolgendeOefening)->isHidden());
    QTest::mouseClick(v.zoek(veld), Qt::LeftButton);
    QVERIFY(v.zoek<QPushButton>(Naam::VolgendeOefening)->isHidden());
}

// Each row lists clicks and the one box that must end up checked. Positief is the starting choice:
// clicking it again keeps it, and unchecking either of the others falls back to it.
void TstInstellingen::tekenkeuze_data()
{
    QTest::addColumn<QStringList>("kliks");
    QTest::addColumn<QString>("aangevinkt");
    QTest::newRow("only negative") << QStringList{Naam::Negatief} << QString(Naam::Negatief);
    QTest::newRow("negative twice") << QStringList{Naam::Negatief, Naam::Negatief} << QString(Naam::Positief);
    QTest::newRow("positive again") << QStringList{Naam::Positief} << QString(Naam::Positief);
    QTest::newRow("both") << QStringList{Naam::PositiefNegatief} << QString(Naam::PositiefNegatief);
    QTest::newRow("negative then both") << QStringList{Naam::Negatief, Naam::PositiefNegatief} << QString(Naam::PositiefNegatief);
    QTest::newRow("both then positive") << QStringList{Naam::PositiefNegatief, Naam::Positief} << QString(Naam::Positief);
    QTest::newRow("both twice") << QStringList{Naam::PositiefNegatief, Naam::PositiefNegatief} << QString(Naam::Positief);
}

void TstInstellingen::tekenkeuze()
{
    QFETCH(QStringList, kliks);
    QFETCH(QString, aangevinkt);

    Venster v;
    QVERIFY(v.toon());
    for (const QString& klik : kliks) {
        // Moving on before each click makes each restart visible on its own, also for a click that
        // leaves the choice as it was.
        ReeksVerder(v);
        v.klik(klik);
        QCOMPARE(v.stand(), (QStringList{"1", "0", "10"}));
    }
    for (const QString& vak : QStringList{Naam::Positief, Naam::Negatief, Naam::PositiefNegatief})
        QCOMPARE(v.zoek<QCheckBox>(vak)->isChecked(), aangevinkt == vak);
}

// The program's own change of a box runs its handler, as a click would.
void TstInstellingen::wijzigingDoorProgrammaTeltAlsKlik()
{
    Venster v;
    QVERIFY(v.toon());
    ReeksVerder(v);
    // setChecked() sends no mouse event, so the other box, the series and the sums can only follow
    // through the change of state itself.
    v.zoek<QCheckBox>(Naam::Negatief)->setChecked(true);
    QVERIFY(!v.zoek<QCheckBox>(Naam::Positief)->isChecked());
    QCOMPARE(v.stand(), (QStringList{"1", "0", "10"}));
    for (int rij = 1; rij <= 10; ++rij)
        QVERIFY(v.term1(rij)->text().toInt() <= 0);
}

void TstInstellingen::heelVinkjeIsKlikbaar()
{
    Venster v;
    QVERIFY(v.toon());
    auto* negatief = v.zoek<QCheckBox>(Naam::Negatief);
    // Clicks 3 pixels from the right edge at half height, far from the indicator, so the whole
    // width of the box has to react.
    QTest::mouseClick(negatief, Qt::LeftButton, {}, QPoint(negatief->width() - 3, negatief->height() / 2));
    QVERIFY(negatief->isChecked());
}

void TstInstellingen::geheleGetallen()
{
    Venster v;
    QVERIFY(v.toon());
    auto* cijfers = v.zoek<QLineEdit>(Naam::CijfersNaDeKomma);
    ReeksVerder(v);
    // Whole numbers are on at the start, so this click turns them off. The digits field appears
    // with "0", which still gives numbers without a comma.
    v.klik(Naam::GeheleGetallen);
    QCOMPARE(v.stand(), (QStringList{"1", "0", "10"}));
    QVERIFY(!cijfers->isHidden());
    QVERIFY(!v.zoek(Naam::NaDeKomma)->isHidden());
    QCOMPARE(cijfers->text(), QStringLiteral("0"));
    for (const QString& getal : AlleGetallen(v, 3))
        QVERIFY2(!getal.contains(','), qPrintable(getal));

    v.instel(Naam::CijfersNaDeKomma, "2");
    v.klik(Naam::GeheleGetallen);
    QVERIFY(cijfers->isHidden());
    QVERIFY(v.zoek(Naam::NaDeKomma)->isHidden());
    // Hiding the field keeps its text, so the "2" is still there when decimals return.
    QCOMPARE(cijfers->text(), QStringLiteral("2"));
    for (const QString& getal : AlleGetallen(v, 3))
        QVERIFY2(!getal.contains(','), qPrintable(getal));

    // The kept count counts again once decimals are back on.
    v.klik(Naam::GeheleGetallen);
    QVERIFY(AlleGetallen(v, 5).join(' ').contains(','));
}

// The ordering is on at the start and this click turns it off. Among 100 sums at least one must
// then have a first term smaller than its second; equal terms do not count.
void TstInstellingen::ordening()
{
    Venster v;
    QVERIFY(v.toon());
    ReeksVerder(v);
    v.klik(Naam::VermenigvuldigtalGroterDanVermenigvuldiger);
    QCOMPARE(v.stand(), (QStringList{"1", "0", "10"}));
    bool kleiner = false;
    const QStringList getallen = AlleGetallen(v, 10);
    for (qsizetype i = 0; i < getallen.size(); i += 2)
        kleiner = kleiner || getallen[i].toInt() < getallen[i + 1].toInt();
    QVERIFY(kleiner);
}

void TstInstellingen::sommenVolgenInstellingen_data()
{
    QTest::addColumn<QString>("max1");
    QTest::addColumn<QString>("max2");
    QTest::addColumn<QString>("teken");       // sign box to click, or empty
    QTest::addColumn<QString>("decimalen");   // digits after the comma, or empty for whole numbers
    QTest::addColumn<bool>("geordend");
    QTest::addColumn<int>("laagste");
    QTest::addColumn<int>("hoogste");
    QTest::addColumn<QString>("vorm");        // every number matches this

    const QString geheel = QStringLiteral("^-?\\d+$");
    QTest::newRow("defaults") << "10" << "10" << "" << "" << true << 0 << 10 << geheel;
    QTest::newRow("largest 0") << "0" << "0" << "" << "" << true << 0 << 0 << QStringLiteral("^0$");
    QTest::newRow("largest 12 and 3") << "12" << "3" << "" << "" << false << 0 << 12 << geheel;
    // A negative maximum turns the range round: -5 gives numbers from -5 up to 0.
    QTest::newRow("negative largest") << "-5" << "-5" << "" << "" << false << -5 << 0 << geheel;
    QTest::newRow("only negative") << "10" << "10" << QString(Naam::Negatief) << "" << true << -10 << 0
                                   << QStringLiteral("^(-[1-9]\\d*|0)$");
    QTest::newRow("both signs") << "10" << "10" << QString(Naam::PositiefNegatief) << "" << false << -10 << 10 << geheel;
    QTest::newRow("three decimals") << "10" << "10" << "" << "3" << true << 0 << 10
                                    << QStringLiteral("^\\d+(,\\d{1,3})?$");
    // The minus must be followed by a digit from 1 to 9, so "-3,25" and "0,5" match but "-0,5" and
    // "-0" do not.
    QTest::newRow("negative decimals") << "10" << "10" << QString(Naam::Negatief) << "2" << true << -10 << 0
                                       << QStringLiteral("^(-[1-9]\\d*|0)(,\\d{1,2})?$");
}

void TstInstellingen::sommenVolgenInstellingen()
{
    QFETCH(QString, max1);
    QFETCH(QString, max2);
    QFETCH(QString, teken);
    QFETCH(QString, decimalen);
    QFETCH(bool, geordend);
    QFETCH(int, laagste);
    QFETCH(int, hoogste);
    QFETCH(QString, vorm);

    Venster v;
    QVERIFY(v.toon());
    v.instel(Naam::MaxTerm1, max1);
    // The two maxima are left in different ways, so both exits are also tested by their effect on
    // the sums.
    v.instel(Naam::MaxTerm2, max2, Toets::NaarAntwoord);
    if (!teken.isEmpty())
        v.klik(teken);
    if (!decimalen.isEmpty()) {
        // The box comes first because the digits field is hidden until whole numbers are turned
        // off.
        v.klik(Naam::GeheleGetallen);
        v.instel(Naam::CijfersNaDeKomma, decimalen);
    }
    if (!geordend)
        v.klik(Naam::VermenigvuldigtalGroterDanVermenigvuldiger);

    const QRegularExpression patroon(vorm);
    const QStringList getallen = AlleGetallen(v, 20);
    QSet<qsizetype> decimaleLengtes;
    bool negatief = false;
    for (qsizetype i = 0; i < getallen.size(); ++i) {
        const QString& getal = getallen[i];
        QVERIFY2(patroon.match(getal).hasMatch(), qPrintable(getal));
        const double waarde = QLocale(QLocale::Dutch).toDouble(getal);
        // The decimals may carry a number past its bound, but by less than one: with hoogste 10,
        // "10,75" passes and "11" fails. For whole numbers this is exactly the bound itself.
        QVERIFY2(waarde > laagste - 1 && waarde < hoogste + 1, qPrintable(getal));
        negatief = negatief || getal.startsWith('-');
        // Counts the digits after the comma: "3,25" has size 4 and its comma at 1, so 4 - 1 - 1 =
        // 2. Whole numbers count as 0.
        decimaleLengtes << (getal.contains(',') ? getal.size() - getal.indexOf(',') - 1 : 0);
        if (geordend && i % 2 == 0)
            QVERIFY(waarde >= QLocale(QLocale::Dutch).toDouble(getallen[i + 1]));
        // Odd places hold second terms and are held against max2, even ones against max1. Absolute
        // values make it work for negative maxima too: -5 allows anything below 6 in size.
        if (!geordend)
            QVERIFY2(qAbs(waarde) < qAbs((i % 2 ? max2 : max1).toInt()) + 1, qPrintable(getal));
    }
    // Works both ways: a minus must turn up somewhere if the range goes below zero, and nowhere if
    // it does not.
    QCOMPARE(negatief, laagste < 0);
    if (!decimalen.isEmpty()) {
        // The pattern already limits the length, so this count proves that each one occurs: for
        // "3" the lengths 0, 1, 2 and 3, four in all.
        QCOMPARE(decimaleLengtes.size(), decimalen.toInt() + 1);
        // Four in ten numbers stay whole; 400 draws keep this far from chance.
        const auto heel = std::count_if(getallen.begin(), getallen.end(),
                                        [](const QString& getal) { return !getal.contains(','); });
        // Four in ten of 400 is 160 expected whole numbers; 101 up to 219 are accepted.
        QVERIFY2(heel > 100 && heel < 220, qPrintable(QString::number(heel)));
    }
}

// Supplies main() with a QApplication and runs the slots. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstInstellingen)
#include "tst_instellingen.moc"
