// SPDX-License-Identifier: GPL-3.0-or-later
// The timed run: START, the countdown on a clock the tests move, the end
// with its results, RESET from a click or Escape, and how a remaining time
// reads in a locale.

#include "klok.h"
#include "nepklok.h"
#include "venster.h"

#include <QApplication>
#include <QDateTime>
#include <QMessageBox>
#include <QTextEdit>
#include <QTimer>

#include <ctime>

// Drives a real window through timed runs on the fake clock and checks what the pupil sees before,
// during and after them. A test moves the clock and fires the window's timer by hand with Tik(),
// then compares the screen with one of four states through VERGELIJK_TOESTAND. VulBlad() types
// coded sheets, and Uitslag() and NaVerlaten() give the results shown and the texts expected. The
// fake clock and the default locale are shared between tests, so init() resets both before every
// data row. A few tests open no window and check only the time texts and the system clock.
class TstWedstrijd : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void enterOpDeUitslag();
    void eindeMetEenAnderVensterActief_data();
    void eindeMetEenAnderVensterActief();

    void zonderTijdzone_data();
    void zonderTijdzone();
    void tijdtekst_data();
    void tijdtekst();
    void systeemklokTeltInUtc();

    void start_data();
    void start();
    void aftellen_data();
    void aftellen();
    void einde_data();
    void einde();
    void reset_data();
    void reset();
    void escapeZonderReset_data();
    void escapeZonderReset();
    void startTijdensStoppen();
    void overgang_data();
    void overgang();
    void minutenZonderGeheelGetal_data();
    void minutenZonderGeheelGetal();
};

namespace {

using NepKlok::Minuut;

// A 12-hour time with its designator, as the United States write it: Qt 6.5
// and later (CLDR 42) put a narrow no-break space before AM and PM.
QString Vs(const char* tijd, const char* aanduiding)
{
    const QChar spatie = QT_VERSION >= QT_VERSION_CHECK(6, 5, 0) ? QChar(0x202F) : QChar(u' ');
    return QLatin1String(tijd) + spatie + QLatin1String(aanduiding);
}

// Stoppen is the short stretch between RESET in a run and the next tick: the screen is back to
// practice while the timer is still active. RESET on the results goes straight to Oefenen, as the
// timer has stopped by then.
enum class Toestand { Oefenen, Loopt, Uitslag, Stoppen };

// What the pupil sees of the four states, plus the timer behind them.
QStringList Afwijkingen(const Venster& v, Toestand toestand)
{
    const bool loopt = toestand == Toestand::Loopt;
    const bool uitslag = toestand == Toestand::Uitslag;
    struct Eis {
        const char* wat;
        bool is;
        bool moet;
    };
    // Oefenen and Stoppen ask the same of every row but "timer running", so that row alone tells
    // them apart. Mismatches are gathered rather than stopping at the first, so one failure
    // message names them all.
    const Eis eisen[] = {
        {"clock shown", !v.zoek(Naam::KlokVenster)->isHidden(), loopt || uitslag},
        {"RESET shown", !v.zoek(Naam::OKKnop1)->isHidden(), loopt || uitslag},
        {"timer running", v.zoek<QTimer>(Naam::Timer1)->isActive(), loopt || toestand == Toestand::Stoppen},
        {"settings enabled", v.zoek(Naam::Instellingen)->isEnabled(), !loopt && !uitslag},
        {"results shown", !v.zoek(Naam::Panel3)->isHidden(), uitslag},
        {"sheet enabled", v.zoek(Naam::Panel1)->isEnabled(), !uitslag},
        {"CONTROLEER shown", !v.zoek(Naam::Kontroleer)->isHidden(), !uitslag},
    };
    QStringList afwijkingen;
    for (const Eis& eis : eisen) {
        if (eis.is != eis.moet)
            afwijkingen << QStringLiteral("%1: %2").arg(QString::fromLatin1(eis.wat), eis.is ? "yes" : "no");
    }
    // Asked for on the results only: in the other states this button depends on whether the sheet
    // has been checked, so its visibility says nothing about the state.
    if (uitslag && !v.zoek(Naam::VolgendeOefening)->isHidden())
        afwijkingen << QStringLiteral("VOLGENDE OEFENING shown on the results");
    return afwijkingen;
}

// A macro and not a function: QVERIFY2 returns from the function it stands in, so it has to expand
// inside the test to end it, and the failure is then reported at the caller's line.
#define VERGELIJK_TOESTAND(v, toestand)                                                                    \
    do {                                                                                                   \
        const QStringList afwijkingen = Afwijkingen(v, toestand);                                          \
        QVERIFY2(afwijkingen.isEmpty(), qPrintable(afwijkingen.join(QStringLiteral("; "))));               \
    } while (false)


// Moves the fake clock to `na` milliseconds after its start and lets a
// running timer tick once; a stopped timer does not tick.
void Tik(const Venster& v, std::int64_t na)
{
    // `na` counts from Begin, not from the previous tick: Tik(v, 59000) followed by Tik(v, 60001)
    // moves the clock on by 1001 ms.
    NepKlok::Nu = NepKlok::Begin + na;
    auto* timer = v.zoek<QTimer>(Naam::Timer1);
    if (timer->isActive())
        QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
}

// Without a focused widget the key goes to the form, so a lost focus does not crash the test on a
// null target.
void DrukEscape(const Venster& v, Qt::KeyboardModifiers extra = Qt::NoModifier)
{
    QWidget* doel = QApplication::focusWidget();
    QTest::keyClick(doel ? doel : v.form(), Qt::Key_Escape, extra);
}

// Row r holds (r + 2) x 3, so every answer is known.
QString Product(int rij)
{
    // Row 1 is 3 x 3 = 9 and row 10 is 12 x 3 = 36.
    return QString::number((rij + 2) * 3);
}

// One sheet as ten characters, row 1 first: G right, F wrong, P right with
// a full stop ('15.0'), L letters, B blanks, - nothing typed.
void VulBlad(const Venster& v, const QString& blad)
{
    for (int rij = 1; rij <= 10; ++rij)
        v.zetSom(rij, QString::number(rij + 2), QStringLiteral("3"));
    // Rows are typed from the top down, so the last one typed is still being edited when this
    // returns and has not yet been through its exit rule. The tests with a character in row 10
    // depend on that.
    for (int rij = 1; rij <= 10; ++rij) {
        switch (blad[rij - 1].toLatin1()) {
        case 'G': v.typ(rij, Product(rij)); break;
        // A digit is added behind the product, so the answer is a number yet wrong in every row:
        // row 2 gets 121 instead of 12.
        case 'F': v.typ(rij, Product(rij) + QLatin1Char('1')); break;
        case 'P': v.typ(rij, Product(rij) + QStringLiteral(".0")); break;
        case 'L': v.typ(rij, QStringLiteral("abc")); break;
        case 'B': v.typ(rij, QStringLiteral("   ")); break;
        default: break;
        }
    }
}

// The answer a field shows once its exit rule has tidied it.
QString NaVerlaten(const QString& blad, int rij)
{
    // Mirrors the letters of VulBlad(). In row 10 a P is typed as 36.0 and ends as 36,0, while
    // letters and blanks end as an empty field, the same as a row where nothing was typed.
    switch (blad[rij - 1].toLatin1()) {
    case 'G': return Product(rij);
    case 'F': return Product(rij) + QLatin1Char('1');
    case 'P': return Product(rij) + QStringLiteral(",0");
    default: return {};
    }
}

// The order is points, maximum, percentage: five right out of six reads 5, 6 and 83,3.
QStringList Uitslag(const Venster& v)
{
    return {v.tekst(Naam::Label48), v.tekst(Naam::Label49), v.tekst(Naam::Label51)};
}

// Sets TZ for one test and puts the old zone back afterwards.
class Tijdzone {
public:
    // The old value is read in the initialisers, before the body overwrites it. The flag is kept
    // beside it because an unset TZ and an empty one both read as an empty array, and only the
    // first must be unset again.
    explicit Tijdzone(const char* zone) : oud_(qgetenv("TZ")), hadOud_(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        // The C library keeps the zone it last read; tzset() makes it read TZ again, here and once
        // more when the old value is back.
        tzset();
    }
    // Being a destructor, this also runs when a failed check returns early from the test, so the
    // zone does not leak into the next one.
    ~Tijdzone()
    {
        if (hadOud_)
            qputenv("TZ", oud_);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray oud_;
    bool hadOud_;
};

// Flags any error box that opens while it lives, and closes it.
class Foutbewaker {
public:
    Foutbewaker()
    {
        // Polls every 20 ms, which works only while events are processed; a modal box runs an
        // event loop of its own, so the timer still fires while the box holds up the click that
        // caused it. The connection ends with timer_, a member, so the captured `this` cannot
        // outlive the object.
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (const auto melding = SluitFoutvenster())
                melding_ = melding->Tekst;
        });
        timer_.start(20);
    }
    // Empty as long as no box was found; after several boxes it holds the text of the last one.
    QString melding() const { return melding_; }

private:
    QTimer timer_;
    QString melding_;
};

} // namespace

void TstWedstrijd::initTestCase()
{
    Programmastijl();
    NepKlok::Neem();
}

void TstWedstrijd::init()
{
    // aftellen() changes the default locale per row, so it is set again here; otherwise the
    // decimal commas and 24-hour texts expected elsewhere would depend on the order of the tests.
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    NepKlok::Nu = NepKlok::Begin;
}

void TstWedstrijd::cleanup()
{
    // systeemklokTeltInUtc() releases the fake clock. Taking it back here and not in that test
    // covers the case where it fails halfway.
    NepKlok::Neem();
}

void TstWedstrijd::cleanupTestCase()
{
    NepKlok::Los();
}

void TstWedstrijd::zonderTijdzone_data()
{
    QTest::addColumn<QString>("patroon");
    QTest::addColumn<QString>("zonder");
    QTest::newRow("zone at the end") << "HH:mm:ss t" << "HH:mm:ss";
    QTest::newRow("zone in front") << "t APh:mm:ss" << "APh:mm:ss";
    QTest::newRow("zone in round brackets") << "H:mm:ss (t)" << "H:mm:ss";
    QTest::newRow("zone in square brackets") << "APh:mm:ss [t]" << "APh:mm:ss";
    // The separator that belonged to the zone goes with it: the comma here, the brackets in the
    // rows above. Text that belongs to the time stays, such as the full stop after 'ch' further
    // down.
    QTest::newRow("zone after a comma") << "h:mm:ss AP, t" << "h:mm:ss AP";
    QTest::newRow("long zone field") << "HH:mm:ss tttt" << "HH:mm:ss";
    QTest::newRow("quoted t stays") << "'at' h:mm:ss AP t" << "'at' h:mm:ss AP";
    // A doubled quote inside quotes is one literal quote and does not close the text, so the first
    // t is still a letter to show and only the last one is the zone field.
    QTest::newRow("quote inside a literal") << "HH:mm:ss 'o''t' t" << "HH:mm:ss 'o''t'";
    QTest::newRow("literal after the seconds stays") << "HH.mm:ss 'h' t" << "HH.mm:ss 'h'";
    QTest::newRow("full stop after a literal stays") << "H:mm:ss 'ch'. t" << "H:mm:ss 'ch'.";
    QTest::newRow("no zone") << "HH:mm:ss" << "HH:mm:ss";
}

void TstWedstrijd::zonderTijdzone()
{
    QFETCH(QString, patroon);
    QFETCH(QString, zonder);
    QCOMPARE(ZonderTijdzone(patroon), zonder);
}

void TstWedstrijd::tijdtekst_data()
{
    // The time left is written as a time of day counted from midnight: 299000 ms is 299 seconds,
    // so 00:04:59. The largest value here, 999 minutes, is 16:39:00 and stays within one day.
    QTest::addColumn<QLocale>("taal");
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("tekst");
    const QLocale nl(QLocale::Dutch, QLocale::Netherlands);
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("nl 4:59") << nl << qint64(299000) << "00:04:59";
    QTest::newRow("nl part of a second dropped") << nl << qint64(299999) << "00:04:59";
    QTest::newRow("nl one second") << nl << qint64(1000) << "00:00:01";
    QTest::newRow("nl below a second") << nl << qint64(999) << "00:00:00";
    QTest::newRow("nl zero") << nl << qint64(0) << "00:00:00";
    // A tick past the end gives a negative rest; it must read as zero and not wrap round to just
    // before midnight.
    QTest::newRow("nl past the end") << nl << qint64(-1) << "00:00:00";
    QTest::newRow("nl 999 minutes") << nl << 999 * Minuut << "16:39:00";
    // A 12-hour clock has no hour 0, so under an hour left reads as 12 AM. From 720 minutes the
    // designator turns to PM, and 998 minutes and 59 seconds, 16:38:59, reads 4:38:59 PM.
    QTest::newRow("us hour 0 is 12") << us << qint64(299000) << Vs("12:04:59", "AM");
    QTest::newRow("us one hour") << us << 60 * Minuut << Vs("1:00:00", "AM");
    QTest::newRow("us noon") << us << 720 * Minuut << Vs("12:00:00", "PM");
    QTest::newRow("us afternoon") << us << 998 * Minuut + 59000 << Vs("4:38:59", "PM");
    QTest::newRow("catalan no leading zero") << QLocale(QLocale::Catalan, QLocale::Spain) << qint64(299000) << "0:04:59";
    QTest::newRow("hong kong designator in front") << QLocale(QLocale::Chinese, QLocale::HongKong) << qint64(299000)
                                                   << QString::fromUtf8("上午12:04:59");
    QTest::newRow("belarusian zone after a comma") << QLocale(QLocale::Belarusian, QLocale::Belarus) << qint64(299000)
                                                   << "00:04:59";
}

void TstWedstrijd::tijdtekst()
{
    QFETCH(QLocale, taal);
    QFETCH(qint64, ms);
    QFETCH(QString, tekst);
    QCOMPARE(Tijdtekst(ms, taal), tekst);
}

// The system clock counts UTC milliseconds since the epoch, whatever the
// zone: a local reading would jump with summer time.
void TstWedstrijd::systeemklokTeltInUtc()
{
    // This zone is 14 hours ahead of UTC, so a clock that counted local time would be off by far
    // more than the minute allowed below.
    const Tijdzone zone("Pacific/Kiritimati");
    // Hands HuidigMoment() back to the system clock; with the fake one in place the comparison
    // would be meaningless.
    NepKlok::Los();
    const qint64 verschil = HuidigMoment() - QDateTime::currentDateTimeUtc().toMSecsSinceEpoch();
    QVERIFY2(qAbs(verschil) < Minuut, qPrintable(QString::number(verschil)));
}

void TstWedstrijd::start_data()
{
    QTest::addColumn<int>("eerder");   // 0 none, 1 ended, 2 reset
    QTest::addColumn<QString>("klok");
    QTest::newRow("first run: the clock is empty") << 0 << "";
    // The tick that ends a run does not write the clock. The run is ticked at 59 seconds and then
    // straight past its end, so 00:00:01 is what stays. The reset run below was ticked at one
    // second only and leaves 00:00:59.
    QTest::newRow("after an ended run: its last text") << 1 << "00:00:01";
    QTest::newRow("after a reset run: its last text") << 2 << "00:00:59";
}

void TstWedstrijd::start()
{
    QFETCH(int, eerder);
    QFETCH(QString, klok);

    Venster v;
    QVERIFY(v.toon());
    if (eerder > 0) {
        QVERIFY(v.startWedstrijd(1));
        Tik(v, eerder == 1 ? 59000 : 1000);
        if (eerder == 1)
            Tik(v, Minuut + 1);
        v.klik(Naam::OKKnop1);
        // After a reset the timer is still active and needs this one tick to stop. After an ended
        // run it has stopped already, and the call only moves the clock.
        Tik(v, Minuut + 2);
        VERGELIJK_TOESTAND(v, Toestand::Oefenen);
        // Back to the beginning, so that the first tick of the new two-minute run, at 1000 ms,
        // leaves 00:01:59 whatever ran before.
        NepKlok::Nu = NepKlok::Begin;
    }
    // The series moves on after the minutes are in, so START's restart shows.
    v.instel(Naam::TimerMinuten, QStringLiteral("2"));
    v.klik(Naam::Kontroleer);
    v.klik(Naam::VolgendeOefening);
    QCOMPARE(v.stand().first(), QStringLiteral("2"));
    const QStringList sommen = v.sommen();

    v.klik(Naam::Startknop);
    VERGELIJK_TOESTAND(v, Toestand::Loopt);
    QVERIFY(v.zoek(Naam::Startknop)->isHidden());
    // START leaves the clock text alone; the first tick is what writes the new time.
    QCOMPARE(v.tekst(Naam::KlokVenster), klok);
    // The three values are the number of the exercise, the points and the maximum: START went back
    // from exercise 2 to 1.
    QCOMPARE(v.stand(), (QStringList{"1", "0", "10"}));
    QVERIFY(v.sommen() != sommen);
    QCOMPARE(QApplication::focusWidget(), v.antwoord(1));
    QCOMPARE(v.zoek<QTimer>(Naam::Timer1)->interval(), 1000);

    // The settings do not react during the run.
    auto* maxTerm1 = v.zoek<QLineEdit>(Naam::MaxTerm1);
    QTest::mouseClick(maxTerm1, Qt::LeftButton);
    QTest::keyClicks(maxTerm1, "5");
    QCOMPARE(maxTerm1->text(), QStringLiteral("10"));
    QCOMPARE(QApplication::focusWidget(), v.antwoord(1));

    Tik(v, 1000);
    QCOMPARE(v.tekst(Naam::KlokVenster), QStringLiteral("00:01:59"));
    VERGELIJK_TOESTAND(v, Toestand::Loopt);
}

void TstWedstrijd::aftellen_data()
{
    QTest::addColumn<QLocale>("taal");
    QTest::addColumn<int>("minuten");
    QTest::addColumn<QList<qint64>>("tikken");
    QTest::addColumn<QStringList>("teksten");
    const QLocale nl(QLocale::Dutch, QLocale::Netherlands);
    QTest::newRow("one second at a time") << nl << 5 << QList<qint64>{1000, 2000, 3000}
                                          << QStringList{"00:04:59", "00:04:58", "00:04:57"};
    // The rest is cut to whole seconds: 300000 - 1003 = 298997 ms shows 00:04:58, and 2500 and
    // 2999 both leave 297 whole seconds.
    QTest::newRow("ticks off the second") << nl << 5 << QList<qint64>{1003, 2500, 2999}
                                          << QStringList{"00:04:58", "00:04:57", "00:04:57"};
    // The text follows from the clock and not from the number of ticks: the second tick comes at
    // two minutes and shows 00:03:00 at once, and a repeated tick at the same moment takes nothing
    // off.
    QTest::newRow("a late tick catches up") << nl << 5 << QList<qint64>{1000, 120000, 120000}
                                            << QStringList{"00:04:59", "00:03:00", "00:03:00"};
    // With exactly nothing left the clock reads zero and the run still goes on; aftellen() checks
    // that state after the last tick too.
    QTest::newRow("the last second") << nl << 5 << QList<qint64>{299000, 299001, 299999, 300000}
                                     << QStringList{"00:00:01", "00:00:00", "00:00:00", "00:00:00"};
    QTest::newRow("999 minutes") << nl << 999 << QList<qint64>{1000} << QStringList{"16:38:59"};
    // From 90 minutes to under an hour the text grows by a digit, from 1:29:59 to 12:59:59,
    // because hour 0 is written as 12. That is the widest case for the clock's fixed width.
    QTest::newRow("12-hour locale") << QLocale(QLocale::English, QLocale::UnitedStates) << 90
                                    << QList<qint64>{1000, 30 * Minuut + 1000}
                                    << QStringList{Vs("1:29:59", "AM"), Vs("12:59:59", "AM")};
}

void TstWedstrijd::aftellen()
{
    QFETCH(QLocale, taal);
    QFETCH(int, minuten);
    QFETCH(QList<qint64>, tikken);
    QFETCH(QStringList, teksten);
    QLocale::setDefault(taal);

    Venster v;
    QVERIFY(v.toon());
    QVERIFY(v.startWedstrijd(minuten));
    for (qsizetype i = 0; i < tikken.size(); ++i) {
        Tik(v, tikken[i]);
        QCOMPARE(v.tekst(Naam::KlokVenster), teksten[i]);
        // The whole text fits the clock, the designator too.
        auto* klok = v.zoek<QLabel>(Naam::KlokVenster);
        QVERIFY(QFontMetrics(klok->font()).horizontalAdvance(klok->text()) <= klok->width());
        // The fit above would prove nothing if the label had grown with its text, so its size is
        // pinned as well.
        QCOMPARE(klok->size(), QSize(87, 24));
        VERGELIJK_TOESTAND(v, Toestand::Loopt);
    }
}

void TstWedstrijd::einde_data()
{
    // One string per sheet, in the code of VulBlad(). A sheet that was checked counts for 10. The
    // sheet open at the end counts down to its last answered row, so an empty row above that one
    // counts as wrong: GGG-G gives 4 out of 5.
    QTest::addColumn<QStringList>("bladen");
    QTest::addColumn<QStringList>("uitslag");
    const auto rij = [](const char* tag, QStringList bladen, QStringList uitslag) {
        QTest::newRow(tag) << bladen << uitslag;
    };
    rij("five of six right", {"GGGGGF----"}, {"5", "6", "83,3"});
    rij("an empty row above an answered one", {"GGG-G-----"}, {"4", "5", "80"});
    // 2 out of 3 is 66,66...: one decimal is kept and the rest dropped, where rounding would give
    // 66,7.
    rij("cut, not rounded", {"GFG-------"}, {"2", "3", "66,6"});
    rij("all right", {"GGGGGGGGGG"}, {"10", "10", "100"});
    rij("all wrong", {"FFFFFFFFFF"}, {"0", "10", "0"});
    // The checked sheet brings 7 out of 10 and the open one 3 out of 3: 10 out of 13, or 76,9
    // percent.
    rij("second sheet", {"GGGGGGGFFF", "GGG-------"}, {"10", "13", "76,9"});
    rij("new sheet left empty", {"GGGGGGGFFF", "----------"}, {"7", "10", "70"});
    // The maximum is 0 here, and the percentage must read 0 instead of failing on the division.
    rij("nothing answered", {"----------"}, {"0", "0", "0"});
    rij("row 10 typed, not left", {"---------G"}, {"1", "10", "10"});
    // The full stop is tidied to a comma and the answer stands, so row 10 is the last answered row
    // and the maximum is 10. Letters or blanks there are wiped first, which leaves row 3 as the
    // last one and a maximum of 3.
    rij("row 10 with a full stop, not left", {"GG-------P"}, {"3", "10", "30"});
    rij("letters in row 10, not left", {"GGG------L"}, {"3", "3", "100"});
    rij("blanks in row 10, not left", {"GGG------B"}, {"3", "3", "100"});
}

void TstWedstrijd::einde()
{
    QFETCH(QStringList, bladen);
    QFETCH(QStringList, uitslag);

    Venster v;
    QVERIFY(v.toon());
    QVERIFY(v.startWedstrijd(1));
    for (qsizetype i = 0; i < bladen.size(); ++i) {
        // Only the earlier sheets are checked with the button. The last one is left open, so that
        // the end of the run has to check it.
        if (i > 0) {
            v.klik(Naam::Kontroleer);
            v.klik(Naam::VolgendeOefening);
        }
        VulBlad(v, bladen[i]);
    }
    Tik(v, 59000);
    QCOMPARE(v.tekst(Naam::KlokVenster), QStringLiteral("00:00:01"));
    // At exactly one minute the run is still on; it ends on the first millisecond beyond. This
    // tick also leaves the 00:00:00 that is compared after the end.
    Tik(v, Minuut);
    VERGELIJK_TOESTAND(v, Toestand::Loopt);

    Tik(v, Minuut + 1);
    VERGELIJK_TOESTAND(v, Toestand::Uitslag);
    QCOMPARE(Uitslag(v), uitslag);
    QCOMPARE(v.tekst(Naam::KlokVenster), QStringLiteral("00:00:00"));
    QVERIFY(!v.zoek(Naam::Startknop)->isVisible());

    // The field being typed in was tidied by its exit rule before the check.
    const QString& laatste = bladen.last();
    for (int rij = 1; rij <= 10; ++rij) {
        QCOMPARE(v.antwoord(rij)->text(), NaVerlaten(laatste, rij));
        // Rows left empty get FOUT as well, even those below the last answered row that do not
        // count towards the maximum.
        const bool goed = laatste[rij - 1] == QLatin1Char('G') || laatste[rij - 1] == QLatin1Char('P');
        QCOMPARE(v.kontrol(rij)->text(), QString::fromLatin1(goed ? "GOED" : "FOUT"));
    }
    QVERIFY(!qobject_cast<QLineEdit*>(QApplication::focusWidget()));

    // Sized to their text, on either side of "OP".
    const auto* punten = v.zoek<QLabel>(Naam::Label48);
    const auto* maximum = v.zoek<QLabel>(Naam::Label49);
    // The points end at x = 376 and grow to the left, the maximum starts at 480 and grows to the
    // right, so neither runs into the text between them.
    QCOMPARE(punten->geometry().left() + punten->width(), 376);
    QCOMPARE(punten->width(), punten->fontMetrics().horizontalAdvance(punten->text()));
    QCOMPARE(maximum->geometry().left(), 480);
    QCOMPARE(maximum->width(), maximum->fontMetrics().horizontalAdvance(maximum->text()));
}

void TstWedstrijd::reset_data()
{
    QTest::addColumn<bool>("opUitslag");
    QTest::addColumn<bool>("escape");
    QTest::newRow("click during the run") << false << false;
    QTest::newRow("Escape during the run") << false << true;
    QTest::newRow("click on the results") << true << false;
    QTest::newRow("Escape on the results") << true << true;
}

void TstWedstrijd::reset()
{
    QFETCH(bool, opUitslag);
    QFETCH(bool, escape);

    Venster v;
    QVERIFY(v.toon());
    QVERIFY(v.startWedstrijd(1));
    VulBlad(v, QStringLiteral("GGGF------"));
    v.klik(Naam::Kontroleer);
    v.klik(Naam::VolgendeOefening);
    VulBlad(v, QStringLiteral("GG--------"));
    Tik(v, 1000);
    if (opUitslag)
        Tik(v, Minuut + 1);
    // Read before the reset and compared after the last tick. In the rows without an end these are
    // the texts from before any result, which shows that the reset run wrote none.
    const QStringList uitslag = Uitslag(v);
    const QStringList sommen = v.sommen();

    if (escape)
        DrukEscape(v);
    else
        v.klik(Naam::OKKnop1);

    // On the results the timer had already stopped, so RESET leads straight to practice; during
    // the run one more tick is due.
    VERGELIJK_TOESTAND(v, opUitslag ? Toestand::Oefenen : Toestand::Stoppen);
    // RESET also puts the minutes back to 0, which is why START is hidden until minutes are
    // entered again at the end of this test.
    QCOMPARE(v.zoek<QLineEdit>(Naam::TimerMinuten)->text(), QStringLiteral("0"));
    QVERIFY(v.zoek(Naam::Startknop)->isHidden());
    QCOMPARE(v.stand(), (QStringList{"1", "0", "10"}));
    QVERIFY(v.sommen() != sommen);
    QCOMPARE(QApplication::focusWidget(), v.antwoord(1));
    for (int rij = 1; rij <= 10; ++rij) {
        QVERIFY(v.antwoord(rij)->text().isEmpty());
        QVERIFY(v.kontrol(rij)->text().isEmpty());
    }

    // The next tick stops a reset run without checking or showing anything.
    Tik(v, Minuut + 1);
    // This tick lies past the end of the original minute, so a run that had not been reset would
    // show its results here.
    VERGELIJK_TOESTAND(v, Toestand::Oefenen);
    QCOMPARE(Uitslag(v), uitslag);
    for (int rij = 1; rij <= 10; ++rij)
        QVERIFY(v.kontrol(rij)->text().isEmpty());
    QCOMPARE(v.stand(), (QStringList{"1", "0", "10"}));

    // Practice works again: the sheet checks and the minutes bring back START.
    VulBlad(v, QStringLiteral("G---------"));
    v.klik(Naam::Kontroleer);
    QCOMPARE(v.kontrol(1)->text(), QStringLiteral("GOED"));
    // In practice the whole sheet counts: one right answer and nine empty rows give 1 out of 10,
    // where a run's end would have given 1 out of 1.
    QCOMPARE(v.stand(), (QStringList{"1", "1", "10"}));
    v.instel(Naam::TimerMinuten, QStringLiteral("3"));
    QVERIFY(v.zoek(Naam::Startknop)->isVisible());
}

void TstWedstrijd::escapeZonderReset_data()
{
    QTest::addColumn<Toestand>("toestand");
    QTest::addColumn<Qt::KeyboardModifiers>("extra");
    QTest::addColumn<bool>("helpFocus");
    // Every row expects nothing to change: Escape resets only when pressed without a modifier,
    // during a run or on its results, and with the focus outside the help box.
    QTest::newRow("practice") << Toestand::Oefenen << Qt::KeyboardModifiers() << false;
    QTest::newRow("running, Shift") << Toestand::Loopt << Qt::KeyboardModifiers(Qt::ShiftModifier) << false;
    QTest::newRow("running, Ctrl") << Toestand::Loopt << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
    QTest::newRow("running, Alt") << Toestand::Loopt << Qt::KeyboardModifiers(Qt::AltModifier) << false;
    QTest::newRow("running, help box has the focus") << Toestand::Loopt << Qt::KeyboardModifiers() << true;
    QTest::newRow("results, help box has the focus") << Toestand::Uitslag << Qt::KeyboardModifiers() << true;
}

void TstWedstrijd::escapeZonderReset()
{
    QFETCH(Toestand, toestand);
    QFETCH(Qt::KeyboardModifiers, extra);
    QFETCH(bool, helpFocus);

    Venster v;
    QVERIFY(v.toon());
    if (toestand != Toestand::Oefenen)
        QVERIFY(v.startWedstrijd(1));
    VulBlad(v, QStringLiteral("GG--------"));
    if (toestand == Toestand::Uitslag)
        Tik(v, Minuut + 1);
    if (helpFocus) {
        v.zoek<QTextEdit>(Naam::Help)->setFocus(Qt::MouseFocusReason);
        QCOMPARE(QApplication::focusWidget(), v.zoek(Naam::Help));
    }
    const QStringList sommen = v.sommen();

    DrukEscape(v, extra);
    VERGELIJK_TOESTAND(v, toestand);
    QCOMPARE(v.sommen(), sommen);
    // A reset empties the answers, so the 12 still standing in row 2 shows, together with the same
    // sums, that none took place.
    QCOMPARE(v.antwoord(2)->text(), Product(2));
}

// START before the tick that ends a reset run: that tick counts down to the
// new end, and the timer keeps its rhythm.
void TstWedstrijd::startTijdensStoppen()
{
    Venster v;
    QVERIFY(v.toon());
    // A long interval, so no real tick comes while the test runs, even on a
    // slow machine; the ticks below are driven by hand.
    constexpr int Interval = 3000;
    auto* timer = v.zoek<QTimer>(Naam::Timer1);
    // A coarse timer may be off by 5 percent, 150 ms on this interval, which is more than the 100
    // ms margin used below.
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(Interval);
    QVERIFY(v.startWedstrijd(1));
    Tik(v, 1000);
    v.klik(Naam::OKKnop1);
    VERGELIJK_TOESTAND(v, Toestand::Stoppen);

    // Real time passes for the timer only: a restarted interval would show
    // nearly the whole interval to go.
    QTest::qSleep(200);
    // The second run starts at 1500 ms for two minutes and so ends at 121500 ms. The first one
    // would have ended at 60000.
    NepKlok::Nu = NepKlok::Begin + 1500;
    QVERIFY(v.startWedstrijd(2));
    VERGELIJK_TOESTAND(v, Toestand::Loopt);
    const int teGaan = timer->remainingTime();
    // After the 200 ms sleep at most about 2800 ms can be left if the timer kept running; a
    // restarted one would be close to 3000 and above the limit of 2900.
    QVERIFY2(teGaan < Interval - 100, qPrintable(QString::number(teGaan)));
    // Still the text of the first run, as START does not write the clock. The tick at 2000 ms
    // leaves 119500 ms of the new run and shows 00:01:59.
    QCOMPARE(v.tekst(Naam::KlokVenster), QStringLiteral("00:00:59"));

    Tik(v, 2000);
    QCOMPARE(v.tekst(Naam::KlokVenster), QStringLiteral("00:01:59"));
    Tik(v, 1500 + 2 * Minuut);
    VERGELIJK_TOESTAND(v, Toestand::Loopt);
    Tik(v, 1501 + 2 * Minuut);
    VERGELIJK_TOESTAND(v, Toestand::Uitslag);
    QCOMPARE(Uitslag(v), (QStringList{"0", "0", "0"}));
}

void TstWedstrijd::overgang_data()
{
    QTest::addColumn<QString>("begin");   // local time with its UTC offset
    QTest::addColumn<QList<qint64>>("tikken");
    QTest::addColumn<QStringList>("teksten");   // "" where the run must have ended
    QTest::newRow("midnight") << "2024-01-15T23:58:30+01:00"
                              << QList<qint64>{Minuut, 2 * Minuut, 5 * Minuut, 5 * Minuut + 1}
                              << QStringList{"00:04:00", "00:03:00", "00:00:00", ""};
    // Three minutes after 01:58 the local clock reads 03:01, yet two minutes must be left. A
    // countdown on local time would see 63 minutes gone and end the run.
    QTest::newRow("summer time begins") << "2024-03-31T01:58:00+01:00"
                                        << QList<qint64>{3 * Minuut, 5 * Minuut, 5 * Minuut + 1}
                                        << QStringList{"00:02:00", "00:00:00", ""};
    // Here the local clock falls back: three minutes after 02:58 it reads 02:01, and a countdown
    // on local time would show more than the five minutes set.
    QTest::newRow("summer time ends") << "2024-10-27T02:58:00+02:00"
                                      << QList<qint64>{3 * Minuut, 5 * Minuut, 5 * Minuut + 1}
                                      << QStringList{"00:02:00", "00:00:00", ""};
}

// A run lasts the minutes set, across midnight and across a change of the
// local clock's offset.
void TstWedstrijd::overgang()
{
    QFETCH(QString, begin);
    QFETCH(QList<qint64>, tikken);
    QFETCH(QStringList, teksten);

    // Set before the conversions to local time below, which depend on it.
    const Tijdzone zone("Europe/Amsterdam");
    const qint64 start = QDateTime::fromString(begin, Qt::ISODate).toMSecsSinceEpoch();
    const QDateTime lokaalBegin = QDateTime::fromMSecsSinceEpoch(start);
    const QDateTime lokaalEinde = QDateTime::fromMSecsSinceEpoch(start + tikken.last());
    // Makes sure the row really crosses a midnight or a change of offset. On a system without this
    // zone's data the two summer time rows would otherwise pass without testing anything.
    QVERIFY2(lokaalBegin.date() != lokaalEinde.date() || lokaalBegin.offsetFromUtc() != lokaalEinde.offsetFromUtc(),
             qPrintable(lokaalBegin.toString(Qt::ISODate) + " " + lokaalEinde.toString(Qt::ISODate)));

    Venster v;
    QVERIFY(v.toon());
    NepKlok::Nu = start;
    QVERIFY(v.startWedstrijd(5));
    for (qsizetype i = 0; i < tikken.size(); ++i) {
        // Tik() adds its argument to Begin, so Begin is taken off first and the clock lands on
        // start + tikken[i].
        Tik(v, start - NepKlok::Begin + tikken[i]);
        const bool einde = teksten[i].isEmpty();
        VERGELIJK_TOESTAND(v, einde ? Toestand::Uitslag : Toestand::Loopt);
        if (!einde)
            QCOMPARE(v.tekst(Naam::KlokVenster), teksten[i]);
    }
}

void TstWedstrijd::minutenZonderGeheelGetal_data()
{
    QTest::addColumn<QString>("aanvaard");   // minutes accepted beforehand, if any
    QTest::addColumn<QString>("tekst");      // what the field holds at START
    QTest::addColumn<QString>("klok");       // after the first tick; "" when the run ended
    QTest::newRow("empty") << "" << "" << "";
    QTest::newRow("letters") << "" << "abc" << "";
    QTest::newRow("zero") << "" << "0" << "";
    QTest::newRow("negative") << "" << "-3" << "";
    // Letters do not replace the 5 minutes accepted earlier, so the first tick at one second shows
    // 00:04:59. In the rows above no minutes were accepted, and the run is over at that same tick.
    QTest::newRow("letters over 5 in force") << "5" << "abc" << "00:04:59";
}

// Unreachable through the settings panel; should it happen, the value in
// force counts, no error box shows, and 0 or less ends at the first tick.
void TstWedstrijd::minutenZonderGeheelGetal()
{
    QFETCH(QString, aanvaard);
    QFETCH(QString, tekst);
    QFETCH(QString, klok);

    Venster v;
    QVERIFY(v.toon());
    Foutbewaker bewaker;
    if (!aanvaard.isEmpty())
        v.instel(Naam::TimerMinuten, aanvaard);
    // Setting the text directly skips the rule that would refuse it on leaving the field, and
    // START has to be shown by hand because it is hidden without minutes.
    v.zoek<QLineEdit>(Naam::TimerMinuten)->setText(tekst);
    v.zoek(Naam::Startknop)->show();
    v.klik(Naam::Startknop);
    VERGELIJK_TOESTAND(v, Toestand::Loopt);

    Tik(v, 1000);
    if (klok.isEmpty()) {
        VERGELIJK_TOESTAND(v, Toestand::Uitslag);
        QCOMPARE(Uitslag(v), (QStringList{"0", "0", "0"}));
    } else {
        VERGELIJK_TOESTAND(v, Toestand::Loopt);
        QCOMPARE(v.tekst(Naam::KlokVenster), klok);
    }
    QVERIFY2(bewaker.melding().isEmpty(), qPrintable(bewaker.melding()));
    v.klik(Naam::OKKnop1);
    // The run over 5 minutes is still ticking when RESET comes, so its timer has one tick to go;
    // the others had ended already.
    VERGELIJK_TOESTAND(v, klok.isEmpty() ? Toestand::Oefenen : Toestand::Stoppen);
}

// CONTROLEER had the focus when the time was up: it is hidden now, and
// Enter must not press it behind the results.
void TstWedstrijd::enterOpDeUitslag()
{
    Venster v;
    QVERIFY(v.toon());
    QVERIFY(v.startWedstrijd(1));
    v.klik(Naam::Kontroleer);
    Tik(v, Minuut + 1);
    VERGELIJK_TOESTAND(v, Toestand::Uitslag);
    // Taken after the end, so that a later change can only come from the Enter below.
    const QStringList stand = v.stand();
    QWidget* doel = QApplication::focusWidget();
    QTest::keyClick(doel ? doel : v.form(), Qt::Key_Return);
    VERGELIJK_TOESTAND(v, Toestand::Uitslag);
    QCOMPARE(v.stand(), stand);
    QVERIFY(v.zoek(Naam::VolgendeOefening)->isHidden());
}

void TstWedstrijd::eindeMetEenAnderVensterActief_data()
{
    QTest::addColumn<QString>("blad");
    QTest::addColumn<QStringList>("uitslag");
    // The two rows pull the maximum in opposite directions: tidying wipes the letters, which
    // leaves 3, but keeps 36.0 as 36,0, which makes it 10. An answer left untidied would show up
    // in the results or in the field's text.
    QTest::newRow("letters in row 10") << "GGG------L" << QStringList{"3", "3", "100"};
    QTest::newRow("a full stop in row 10") << "GG-------P" << QStringList{"3", "10", "30"};
}

// The pupil switched to another program before the time ran out: the
// answer being typed is tidied all the same, so the results do not depend
// on which window was active.
void TstWedstrijd::eindeMetEenAnderVensterActief()
{
    QFETCH(QString, blad);
    QFETCH(QStringList, uitslag);
    Venster v;
    QVERIFY(v.toon());
    QVERIFY(v.startWedstrijd(1));
    VulBlad(v, blad);
    QWidget ander;
    ander.show();
    ander.activateWindow();
    // The other window has to be active before the clock moves on; otherwise this would be the
    // ordinary end that einde() covers.
    QVERIFY(QTest::qWaitForWindowActive(&ander));
    Tik(v, Minuut + 1);
    VERGELIJK_TOESTAND(v, Toestand::Uitslag);
    QCOMPARE(Uitslag(v), uitslag);
    QCOMPARE(v.antwoord(10)->text(), NaVerlaten(blad, 10));
}

QTEST_MAIN(TstWedstrijd)
#include "tst_wedstrijd.moc"
