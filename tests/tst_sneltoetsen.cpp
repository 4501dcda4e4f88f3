// SPDX-License-Identifier: GPL-3.0-or-later
// The window's keys for pupils without a mouse: each does what a left
// click on its control does, moves the focus first as the click does, and
// does nothing where a click could not land.

#include "dialoogwachter.h"
#include "getallen.h"
#include "klok.h"
#include "nepklok.h"
#include "venster.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <functional>

// Compares what the window shows after a key with what it shows after a click, or with what it
// showed before the key. Bereid brings a fresh window to a named state through ordinary clicks and
// typing, Druk or a click acts on it, and Toestand turns the outcome into lines of text, so a
// failed comparison names the fact that differs. NaActie strings these steps together for the
// tests that compare whole states; the others drive their own window. The seed source and the fake
// clock are shared by all windows and must be in place before the first one is made, so that two
// windows that go the same way show the same sums and times.
class TstSneltoetsen : public QObject {
    Q_OBJECT

private slots:
    // Must run before any window exists: the fixed seed and the held clock are what make two
    // separately built windows comparable.
    void initTestCase();
    void init();
    void cleanupTestCase();

    void alsKlik_data();
    void alsKlik();
    void focusEerst_data();
    void focusEerst();
    void nietWaarGeenKlikLandt_data();
    void nietWaarGeenKlikLandt();
    void nietTijdensPrintdialoog_data();
    void nietTijdensPrintdialoog();
    void tabNaSneltoets_data();
    void tabNaSneltoets();
};

namespace {

// Both windows of a comparison draw the same sums.
std::uint64_t VastZaad()
{
    // Any constant would do, as long as it stays the same between the two windows: the tests
    // compare sums with each other and expect no particular ones.
    return 20240611;
}

using NepKlok::Minuut;

// One key press as QTest::keyClick takes it. The modifiers are part of the key's identity here: F5
// and Shift+F5 are separate entries that work different controls.
struct Toets {
    Qt::Key Sleutel;
    Qt::KeyboardModifiers Wijzigers;
};

// Written out here, not taken from the program's own table.
const std::pair<const char*, Toets> AlleToetsen[] = {
    {"F1", {Qt::Key_F1, Qt::NoModifier}},
    {"F2", {Qt::Key_F2, Qt::NoModifier}},
    {"F3", {Qt::Key_F3, Qt::NoModifier}},
    {"F4", {Qt::Key_F4, Qt::NoModifier}},
    {"F5", {Qt::Key_F5, Qt::NoModifier}},
    {"F6", {Qt::Key_F6, Qt::NoModifier}},
    {"F7", {Qt::Key_F7, Qt::NoModifier}},
    {"F8", {Qt::Key_F8, Qt::NoModifier}},
    {"F9", {Qt::Key_F9, Qt::NoModifier}},
    {"Shift+F5", {Qt::Key_F5, Qt::ShiftModifier}},
    {"Shift+F6", {Qt::Key_F6, Qt::ShiftModifier}},
    {"Shift+F7", {Qt::Key_F7, Qt::ShiftModifier}},
    {"Shift+F8", {Qt::Key_F8, Qt::ShiftModifier}},
    {"Shift+F9", {Qt::Key_F9, Qt::ShiftModifier}},
    {"F10", {Qt::Key_F10, Qt::NoModifier}},
    {"F11", {Qt::Key_F11, Qt::NoModifier}},
    {"Shift+F11", {Qt::Key_F11, Qt::ShiftModifier}},
};

// Finds the key by its exact name in AlleToetsen. A misspelt name in a data table ends the whole
// test program through qFatal, since a row that pressed nothing could otherwise pass in the tests
// that expect no change.
Toets ToetsVan(const QString& naam)
{
    for (const auto& [n, toets] : AlleToetsen) {
        if (naam == QLatin1String(n))
            return toets;
    }
    qFatal("unknown key %s", qPrintable(naam));
}

// Where a pupil's key goes: to the control with the focus, or the window.
void Druk(const Venster& v, const Toets& toets)
{
    // The focus is looked up at the moment of the press. While a print dialog is the active window
    // the focus is in there, so the same call then sends the key to the dialog and not to the main
    // window.
    QWidget* doel = QApplication::focusWidget();
    QTest::keyClick(doel ? doel : v.form(), toets.Sleutel, toets.Wijzigers);
}

// Clicks the field and types, leaving it in the middle of the edit.
void Bewerk(const Venster& v, const QString& veld, const QString& invoer)
{
    // No Return or Tab follows the typing, so the text is still unaccepted and the field keeps the
    // focus. Whatever the next key or click does to the focus decides what becomes of the text.
    auto* invoerveld = v.zoek<QLineEdit>(veld);
    QTest::mouseClick(invoerveld, Qt::LeftButton);
    QTest::keyClicks(invoerveld, invoer);
}

// Moves the series on, so that a restart shows.
void ReeksVerder(const Venster& v)
{
    // A round is a check and then the next exercise. Two rounds take the series from 1 to 3, so a
    // later 1 can only come from a restart.
    for (int keer = 0; keer < 2; ++keer) {
        v.klik(Naam::Kontroleer);
        v.klik(Naam::VolgendeOefening);
    }
}

// The starting points for a comparison, each built by Bereid. Those ending in Bezig leave a field
// in the middle of an edit, which is where a key that forgets to move the focus first would differ
// from a click.
enum class Begintoestand {
    Oefenen,
    AntwoordBezig,      // answers typed, row 3 still being edited with '12.5'
    Gecontroleerd,      // checked: VOLGENDE OEFENING shown
    Minuten,            // 5 minutes accepted: START shown
    MinutenNulBezig,    // then the minutes field clicked again and '0' typed
    MaxTerm1Bezig,      // MaxTerm1 clicked and '5' typed
    Decimalen,          // whole numbers off: the digits field shown
    NegatiefGekozen,
    Loopt,              // a timed run going on
    Uitslag,            // a timed run ended: the results panel
};

// Expects a window that is shown and untouched. Where a setting is changed, that is done before
// ReeksVerder, so the state ends with the series moved on and a restart by the tested action stays
// visible.
void Bereid(const Venster& v, Begintoestand toestand)
{
    // A comparison builds two windows within one test, and Uitslag moves the clock on. Without
    // this reset the second window would start its timed run at another time than the first.
    NepKlok::Nu = NepKlok::Begin;
    switch (toestand) {
    case Begintoestand::Oefenen:
        break;
    case Begintoestand::AntwoordBezig:
        ReeksVerder(v);
        v.typ(1, QStringLiteral("7"));
        // Typing in row 3 afterwards takes the focus out of row 2, so 'abc' has already been
        // through the field's own tidying, while '12.5' has not.
        v.typ(2, QStringLiteral("abc"));
        v.typ(3, QStringLiteral("12.5"));
        break;
    case Begintoestand::Gecontroleerd:
        v.typ(1, v.term1(1)->text());
        v.klik(Naam::Kontroleer);
        break;
    case Begintoestand::Minuten:
        v.instel(Naam::TimerMinuten, "5");
        ReeksVerder(v);
        break;
    case Begintoestand::MinutenNulBezig:
        v.instel(Naam::TimerMinuten, "5");
        ReeksVerder(v);
        // The 5 accepted earlier has brought START into view. The 0 is only typed, so what leaving
        // the field does to START is left to the tested key or click.
        Bewerk(v, Naam::TimerMinuten, "0");
        break;
    case Begintoestand::MaxTerm1Bezig:
        ReeksVerder(v);
        Bewerk(v, Naam::MaxTerm1, "5");
        break;
    case Begintoestand::Decimalen:
        v.klik(Naam::GeheleGetallen);
        ReeksVerder(v);
        break;
    case Begintoestand::NegatiefGekozen:
        v.klik(Naam::Negatief);
        ReeksVerder(v);
        break;
    case Begintoestand::Loopt:
    // Both states share the start of a one-minute run with an answer typed in row 1; Uitslag then
    // goes on to the end of it.
    case Begintoestand::Uitslag:
        v.instel(Naam::TimerMinuten, "1");
        v.klik(Naam::Startknop);
        v.typ(1, QStringLiteral("3"));
        if (toestand == Begintoestand::Uitslag) {
            // One unit past the full minute, so the run is over by the clock. Moving the clock
            // alone changes nothing in the window: the timer has to tick for the program to look
            // at it.
            NepKlok::Nu = NepKlok::Begin + Minuut + 1;
            // The tick is given by hand and handled before the call returns, so the results are
            // there at once and the test need not wait a real minute.
            QMetaObject::invokeMethod(v.zoek<QTimer>(Naam::Timer1), "timeout", Qt::DirectConnection);
        }
        break;
    }
}

QString JaNee(bool waar)
{
    return waar ? QStringLiteral("yes") : QStringLiteral("no");
}

// Everything a key or a click could change, as the pupil sees it.
QStringList Toestand(const Venster& v)
{
    // Each fact is a line with its own label and the order is fixed, so two lists can be compared
    // as they are and the first difference is readable in the test's output.
    QStringList feiten;
    QStringList antwoorden;
    QStringList oordelen;
    for (int rij = 1; rij <= 10; ++rij) {
        antwoorden << v.antwoord(rij)->text();
        oordelen << v.kontrol(rij)->text();
    }
    feiten << "sums: " + v.sommen().join(QLatin1Char(' ')) << "answers: " + antwoorden.join(QLatin1Char('|'))
           << "verdicts: " + oordelen.join(QLatin1Char('|'))
           << "series/points/maximum: " + v.stand().join(QLatin1Char('/'));
    // isHidden asks about the control itself, whereas isVisible would also say no because of a
    // hidden parent or a window that is not shown.
    for (const QString& naam : QStringList{Naam::VolgendeOefening, Naam::Kontroleer, Naam::Startknop, Naam::KlokVenster, Naam::OKKnop1, Naam::Info, Naam::Panel3,
                             Naam::CijfersNaDeKomma})
        feiten << QStringLiteral("%1 shown: %2").arg(naam, JaNee(!v.zoek(naam)->isHidden()));
    for (const QString& naam : QStringList{Naam::MaxTerm1, Naam::MaxTerm2, Naam::TimerMinuten, Naam::CijfersNaDeKomma, Naam::Tafels})
        feiten << QStringLiteral("%1 text: '%2'").arg(naam, v.zoek<QLineEdit>(naam)->text());
    for (const QString& naam : QStringList{Naam::Positief, Naam::Negatief, Naam::PositiefNegatief, Naam::GeheleGetallen,
                             Naam::VermenigvuldigtalGroterDanVermenigvuldiger, Naam::HerhaalFouten})
        feiten << QStringLiteral("%1 checked: %2").arg(naam, JaNee(v.zoek<QCheckBox>(naam)->isChecked()));
    // The fact map is made the first time it opens.
    const QWidget* kaart = v.form()->findChild<QWidget*>(Naam::Kaartpaneel);
    feiten << QStringLiteral("fact map shown: %1").arg(JaNee(kaart && !kaart->isHidden()));
    // The focus belongs to the active window of the application, so with a print dialog active
    // this names a control of the dialog. Callers therefore wait for the right window to be active
    // before they read the state.
    QWidget* focus = QApplication::focusWidget();
    feiten << "focus: " + (focus ? focus->objectName() : QStringLiteral("none"))
           << "settings enabled: " + JaNee(v.zoek(Naam::Instellingen)->isEnabled())
           << "timer running: " + JaNee(v.zoek<QTimer>(Naam::Timer1)->isActive())
           << "print dialog open: " + JaNee(OpenDialoog() != nullptr);
    return feiten;
}

// Counts, where Toestand only says yes or no: a second dialog on top of the first would leave
// Toestand's line unchanged. Top-level widgets include closed ones, hence the IsOpen.
int OpenDialogen()
{
    int open = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* dialoog = qobject_cast<TPrintDialoog1*>(widget);
        open += dialoog && dialoog->IsOpen();
    }
    return open;
}

// A fresh window brought to the state, the action taken, and what the
// window shows then. An opened print dialog is cancelled afterwards.
QStringList NaActie(Begintoestand begin, const std::function<void(const Venster&)>& actie,
                    QStringList* ervoor = nullptr)
{
    // The window lives for this one call, so the key's window is gone before the click's window is
    // made and the two cannot take the focus from each other.
    Venster v;
    if (!v.toon())
        return {QStringLiteral("window never active")};
    Bereid(v, begin);
    // Read after the preparation and before the action. Passing no pointer skips it; alsKlik needs
    // it once, because both its windows are prepared alike.
    if (ervoor)
        *ervoor = Toestand(v);
    // The action only has to send its key or click; waiting for what follows is done below.
    actie(v);
    // A dialog that opens becomes the active window first.
    QStringList erna;
    // The wait also handles pending events, so later effects of the action are in before the state
    // is read. An action that opens no dialog uses up the full 300 ms. A dialog that stays
    // inactive adds a line to the result, which then no longer matches a normal one.
    if (QTest::qWaitFor([] { return OpenDialoog() != nullptr; }, 300) && !QTest::qWaitForWindowActive(OpenDialoog()))
        erna << QStringLiteral("print dialog never active");
    erna << Toestand(v);
    // The state has been read by now, so cancelling does not show in it. Waiting for the main
    // window to become active again finishes the dialog's closing before the window is destroyed.
    if (TPrintDialoog1* dialoog = OpenDialoog()) {
        dialoog->reject();
        if (!QTest::qWaitFor([&v] { return v.form()->isActiveWindow(); }))
            erna << QStringLiteral("main window not active after the dialog");
    }
    return erna;
}

} // namespace

// Lets the states be a column of test data that QFETCH reads back. The macro has to stand outside
// any namespace, which is why it comes after the anonymous one.
Q_DECLARE_METATYPE(Begintoestand)

void TstSneltoetsen::initTestCase()
{
    Programmastijl();
    ZetZaadBron(VastZaad);
    NepKlok::Neem();
}

// Qt Test calls this before every data row, so a row that ended a timed run does not pass its
// later time on to the next.
void TstSneltoetsen::init()
{
    NepKlok::Nu = NepKlok::Begin;
}

// The seed source and the clock are global to the program, so both are given back here.
void TstSneltoetsen::cleanupTestCase()
{
    ZetZaadBron(nullptr);
    NepKlok::Los();
}

// Each row pairs a key with the control it stands for and a state in which clicking that control
// changes something. A row in which the click changes nothing fails, so a new row needs a suitable
// state; a moved focus is enough, since Toestand reports it.
void TstSneltoetsen::alsKlik_data()
{
    QTest::addColumn<QString>("toets");
    QTest::addColumn<QString>("besturing");
    QTest::addColumn<Begintoestand>("begin");

    using B = Begintoestand;
    QTest::newRow("F1 info picture") << "F1" << QString(Naam::Image1) << B::Oefenen;
    QTest::newRow("F1 info picture, answer being edited") << "F1" << QString(Naam::Image1) << B::AntwoordBezig;
    QTest::newRow("F2 CONTROLEER, answer being edited") << "F2" << QString(Naam::Kontroleer) << B::AntwoordBezig;
    QTest::newRow("F2 CONTROLEER, minutes 0 being edited") << "F2" << QString(Naam::Kontroleer) << B::MinutenNulBezig;
    QTest::newRow("F2 CONTROLEER during a run") << "F2" << QString(Naam::Kontroleer) << B::Loopt;
    QTest::newRow("F3 VOLGENDE OEFENING") << "F3" << QString(Naam::VolgendeOefening) << B::Gecontroleerd;
    QTest::newRow("F4 START") << "F4" << QString(Naam::Startknop) << B::Minuten;
    QTest::newRow("F4 START, minutes 0 being edited") << "F4" << QString(Naam::Startknop) << B::MinutenNulBezig;
    QTest::newRow("F5 MaxTerm1") << "F5" << QString(Naam::MaxTerm1) << B::Oefenen;
    QTest::newRow("F5 MaxTerm1, answer being edited") << "F5" << QString(Naam::MaxTerm1) << B::AntwoordBezig;
    QTest::newRow("F6 MaxTerm2") << "F6" << QString(Naam::MaxTerm2) << B::Gecontroleerd;
    QTest::newRow("F6 MaxTerm2, MaxTerm1 being edited") << "F6" << QString(Naam::MaxTerm2) << B::MaxTerm1Bezig;
    // The field already has the focus here, so the key cannot get by with moving it: it must also
    // do what a second click does to a half-typed 5.
    QTest::newRow("F5 MaxTerm1 clicked again while edited") << "F5" << QString(Naam::MaxTerm1) << B::MaxTerm1Bezig;
    QTest::newRow("Shift+F6 Negatief, MaxTerm1 being edited") << "Shift+F6" << QString(Naam::Negatief) << B::MaxTerm1Bezig;
    QTest::newRow("F2 CONTROLEER, MaxTerm1 being edited") << "F2" << QString(Naam::Kontroleer) << B::MaxTerm1Bezig;
    QTest::newRow("F7 TimerMinuten") << "F7" << QString(Naam::TimerMinuten) << B::Minuten;
    QTest::newRow("F7 TimerMinuten clicked again while edited") << "F7" << QString(Naam::TimerMinuten) << B::MinutenNulBezig;
    QTest::newRow("F8 CijfersNaDeKomma") << "F8" << QString(Naam::CijfersNaDeKomma) << B::Decimalen;
    QTest::newRow("F9 printer picture") << "F9" << QString(Naam::Image3) << B::Oefenen;
    QTest::newRow("F9 printer picture, answer being edited") << "F9" << QString(Naam::Image3) << B::AntwoordBezig;
    QTest::newRow("Shift+F5 Positief") << "Shift+F5" << QString(Naam::Positief) << B::NegatiefGekozen;
    // The box is already checked, so this row shows whether the key, like the click, leaves it
    // that way: a plain toggle would leave no sign chosen.
    QTest::newRow("Shift+F5 Positief already chosen") << "Shift+F5" << QString(Naam::Positief) << B::Oefenen;
    QTest::newRow("Shift+F6 Negatief") << "Shift+F6" << QString(Naam::Negatief) << B::Oefenen;
    QTest::newRow("Shift+F6 Negatief already chosen") << "Shift+F6" << QString(Naam::Negatief) << B::NegatiefGekozen;
    QTest::newRow("Shift+F7 PositiefNegatief") << "Shift+F7" << QString(Naam::PositiefNegatief) << B::AntwoordBezig;
    QTest::newRow("Shift+F8 GeheleGetallen off") << "Shift+F8" << QString(Naam::GeheleGetallen) << B::Oefenen;
    QTest::newRow("Shift+F8 GeheleGetallen on") << "Shift+F8" << QString(Naam::GeheleGetallen) << B::Decimalen;
    QTest::newRow("Shift+F9 ordering") << "Shift+F9" << QString(Naam::VermenigvuldigtalGroterDanVermenigvuldiger)
                                       << B::Gecontroleerd;
    QTest::newRow("F10 fact map") << "F10" << QString(Naam::Kaartknop) << B::Gecontroleerd;
    QTest::newRow("F10 fact map, answer being edited") << "F10" << QString(Naam::Kaartknop) << B::AntwoordBezig;
    // The map is the one control tried with the results panel in view; the other keys are expected
    // to do nothing there.
    QTest::newRow("F10 fact map over the results") << "F10" << QString(Naam::Kaartknop) << B::Uitslag;
    QTest::newRow("F11 Tafels") << "F11" << QString(Naam::Tafels) << B::Oefenen;
    QTest::newRow("F11 Tafels, MaxTerm1 being edited") << "F11" << QString(Naam::Tafels) << B::MaxTerm1Bezig;
    QTest::newRow("Shift+F11 HerhaalFouten") << "Shift+F11" << QString(Naam::HerhaalFouten) << B::AntwoordBezig;
}

// The key in one window, the click in another that went the same way.
void TstSneltoetsen::alsKlik()
{
    QFETCH(QString, toets);
    QFETCH(QString, besturing);
    QFETCH(Begintoestand, begin);

    QStringList ervoor;
    // The state before is taken from the key's window only. It holds for the click's window too,
    // because seed, clock and preparation are the same.
    const QStringList naToets = NaActie(begin, [&](const Venster& v) { Druk(v, ToetsVan(toets)); }, &ervoor);
    const QStringList naKlik = NaActie(begin, [&](const Venster& v) { v.klik(besturing); });
    // The click does something here, so a key that does nothing shows.
    QVERIFY2(naKlik != ervoor, "the click changed nothing");
    QCOMPARE(naToets, naKlik);
}

// getoond is the text the edited field must show after the key, herstart whether the series fell
// back to 1, and focus the name of the control that has the focus at the end. Leaving a field
// turns '12.5' into '12,5', empties an answer 'abc' and puts a refused MaxTerm1 back to 10.
void TstSneltoetsen::focusEerst_data()
{
    QTest::addColumn<QString>("veld");
    QTest::addColumn<QString>("invoer");
    QTest::addColumn<QString>("toets");
    QTest::addColumn<QString>("getoond");
    QTest::addColumn<bool>("herstart");
    QTest::addColumn<QString>("focus");

    QTest::newRow("answer '12.5', F2") << QString(Naam::Result(4)) << "12.5" << "F2" << "12,5" << false << QString(Naam::Kontroleer);
    QTest::newRow("answer 'abc', F2") << QString(Naam::Result(4)) << "abc" << "F2" << "" << false << QString(Naam::Kontroleer);
    // The accepted change makes a new sheet, which takes the focus to row 1.
    QTest::newRow("MaxTerm1 '5', F2") << QString(Naam::MaxTerm1) << "5" << "F2" << "5" << true << QString(Naam::Result(1));
    QTest::newRow("MaxTerm1 'abc', F2") << QString(Naam::MaxTerm1) << "abc" << "F2" << "10" << false << QString(Naam::Kontroleer);
    QTest::newRow("MaxTerm2 '5', Shift+F6") << QString(Naam::MaxTerm2) << "5" << "Shift+F6" << "5" << true << QString(Naam::Result(1));
    // The same restart as with F2, but F6 goes to a field of its own, and the focus has to end
    // there and not in row 1.
    QTest::newRow("MaxTerm1 '5', F6") << QString(Naam::MaxTerm1) << "5" << "F6" << "5" << true << QString(Naam::MaxTerm2);
    // START is still hidden while the minutes are typed: nothing is left.
    QTest::newRow("TimerMinuten '5', F4") << QString(Naam::TimerMinuten) << "5" << "F4" << "5" << false << QString(Naam::TimerMinuten);
    // A picture takes no focus: the field stays in its edit.
    QTest::newRow("MaxTerm1 '5', F1") << QString(Naam::MaxTerm1) << "5" << "F1" << "5" << false << QString(Naam::MaxTerm1);
}

void TstSneltoetsen::focusEerst()
{
    QFETCH(QString, veld);
    QFETCH(QString, invoer);
    QFETCH(QString, toets);
    QFETCH(QString, getoond);
    QFETCH(bool, herstart);
    QFETCH(QString, focus);

    Venster v;
    QVERIFY(v.toon());
    ReeksVerder(v);
    // Makes sure of the starting point: if the series were still at 1, a restart could not be told
    // from no restart.
    QCOMPARE(v.tekst(Naam::Reeksteller), QStringLiteral("3"));
    Bewerk(v, veld, invoer);
    Druk(v, ToetsVan(toets));

    QCOMPARE(v.zoek<QLineEdit>(veld)->text(), getoond);
    QCOMPARE(v.tekst(Naam::Reeksteller), herstart ? QStringLiteral("1") : QStringLiteral("3"));
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    // All ten rows need a verdict, also in the MaxTerm1 '5' row. There leaving the field makes a
    // new sheet first, and the check must then have judged that new sheet.
    if (toets == "F2") {
        // Checked after the field was left: its tidied answer is judged.
        for (int rij = 1; rij <= 10; ++rij)
            QVERIFY(!v.kontrol(rij)->text().isEmpty());
    }
    // The signs are dropped because this key chooses Negatief. A sum of 8 and -4 passes with a
    // smallest size of 4; 8 and -6 would fail with 6.
    if (toets == "Shift+F6") {
        // One term of each sum keeps within the accepted 5: the multiplier,
        // or the multiplicand it was swapped with.
        for (int rij = 1; rij <= 10; ++rij)
            QVERIFY2(std::min(std::abs(v.term1(rij)->text().toInt()), std::abs(v.term2(rij)->text().toInt())) <= 5,
                     qPrintable(v.sommen().join(' ')));
    }
}

void TstSneltoetsen::nietWaarGeenKlikLandt_data()
{
    QTest::addColumn<QString>("toets");
    QTest::addColumn<Begintoestand>("begin");

    QTest::newRow("practice: F3, VOLGENDE OEFENING hidden") << "F3" << Begintoestand::Oefenen;
    QTest::newRow("practice: F4, START hidden") << "F4" << Begintoestand::Oefenen;
    QTest::newRow("practice: F8, digits field hidden") << "F8" << Begintoestand::Oefenen;
    QTest::newRow("after a check: F4, START hidden") << "F4" << Begintoestand::Gecontroleerd;
    // Going through the whole table means a key added to AlleToetsen is tried here as well. With
    // 17 keys, F10 left out and F2 and F3 left out of the run, this adds 14 rows for the run and
    // 16 for the results.
    for (const auto& [naam, toets] : AlleToetsen) {
        const QString n = QLatin1String(naam);
        // CONTROLEER and VOLGENDE OEFENING work during a run; the fact map
        // may be looked at during and after one.
        if (n == "F10")
            continue;
        if (n != "F2" && n != "F3")
            QTest::newRow(qPrintable("run going on: " + n)) << n << Begintoestand::Loopt;
        // F2 and F3 are included here: they work during a run, but no longer once the results are
        // up.
        QTest::newRow(qPrintable("results: " + n)) << n << Begintoestand::Uitslag;
    }
}

void TstSneltoetsen::nietWaarGeenKlikLandt()
{
    QFETCH(QString, toets);
    QFETCH(Begintoestand, begin);

    QStringList ervoor;
    const QStringList erna = NaActie(begin, [&](const Venster& v) { Druk(v, ToetsVan(toets)); }, &ervoor);
    // NaActie has waited for a dialog before reading the state, so a print dialog that F9 opened
    // with a delay would show up as a difference.
    QCOMPARE(erna, ervoor);
}

void TstSneltoetsen::nietTijdensPrintdialoog_data()
{
    QTest::addColumn<QString>("toets");
    QTest::addColumn<bool>("opHoofdvenster");
    // Two rows for each key, because it can arrive in two ways: at the dialog that has the focus,
    // or straight at the disabled main window.
    for (const auto& [naam, toets] : AlleToetsen) {
        const QString n = QLatin1String(naam);
        QTest::newRow(qPrintable(n + " in the dialog")) << n << false;
        QTest::newRow(qPrintable(n + " on the main window")) << n << true;
    }
}

void TstSneltoetsen::nietTijdensPrintdialoog()
{
    QFETCH(QString, toets);
    QFETCH(bool, opHoofdvenster);

    Venster v;
    QVERIFY(v.toon());
    // These steps bring the digits field, START and VOLGENDE OEFENING into view. With those
    // controls hidden their keys would do nothing anyway, and the test would not show that it is
    // the dialog that holds them back.
    v.klik(Naam::GeheleGetallen);
    v.instel(Naam::TimerMinuten, "5");
    v.typ(2, QStringLiteral("8"));
    v.klik(Naam::Kontroleer);
    TPrintDialoog1* dialoog = OpenPrintdialoog(v);
    QVERIFY(dialoog);
    // Read with the dialog already open, so the open dialog and the focus inside it are part of
    // what must stay the same.
    const QStringList ervoor = Toestand(v);

    const Toets t = ToetsVan(toets);
    if (opHoofdvenster)
        QTest::keyClick(v.form(), t.Sleutel, t.Wijzigers);
    else
        Druk(v, t);

    // The three checks complement each other: nothing visible changed, no second dialog came on
    // top, and the open one is still the same object and not a replacement.
    QCOMPARE(Toestand(v), ervoor);
    QCOMPARE(OpenDialogen(), 1);
    QCOMPARE(OpenDialoog(), dialoog);
    QVERIFY(!v.form()->isEnabled());
    QCOMPARE(QApplication::activeWindow(), dialoog);
    dialoog->reject();
    QVERIFY(QTest::qWaitFor([&v] { return v.form()->isActiveWindow(); }));
}

void TstSneltoetsen::tabNaSneltoets_data()
{
    QTest::addColumn<QString>("toets");
    QTest::newRow("F1 leaves the focus") << "F1";
    QTest::newRow("F2 focus on CONTROLEER") << "F2";
    QTest::newRow("F5 focus in MaxTerm1") << "F5";
    QTest::newRow("Shift+F9 after the ordering box") << "Shift+F9";
}

// Wherever a key left the focus, Tab goes on through the answer fields only.
void TstSneltoetsen::tabNaSneltoets()
{
    QFETCH(QString, toets);

    Venster v;
    QVERIFY(v.toon());
    Druk(v, ToetsVan(toets));
    QSet<QString> bezocht;
    for (int stap = 0; stap < 10; ++stap) {
        // The focus is asked for again at each step, since the previous Tab has moved it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QString naam = QApplication::focusWidget()->objectName();
        QVERIFY2(QRegularExpression(QStringLiteral("^Oef([1-9]|10)Result$")).match(naam).hasMatch(), qPrintable(naam));
        bezocht << naam;
    }
    // Ten steps that land on answer fields only, with ten different names, mean that each row was
    // visited exactly once; a Tab that skipped a row or went back would give fewer names.
    QCOMPARE(bezocht.size(), 10);
}

QTEST_MAIN(TstSneltoetsen)
#include "tst_sneltoetsen.moc"
