// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing one sum from the settings, with scripted draws: which draws are
// made, in which order, and what text they give.

#include "getallen.h"
#include "sommen.h"

#include <QRegularExpression>
#include <QtTest>

#include <cstdlib>
#include <deque>

// Checks how TrekSom turns settings and a source of random draws into the two terms of a sum, by
// text and by the exact series of counts it asks for. The table-driven tests build settings from
// flags, hand TrekSom a scripted source and compare both the terms and the recorded counts, so a
// changed draw order fails even when the text stays right. Two tests leave the source out and rely
// on the generator that ZaaiWillekeurigMet seeds, which has to be seeded before each run for the
// sums to repeat. Those check properties over many sums instead of fixed outcomes.
class TstSommen : public QObject {
    Q_OBJECT

private slots:
    void trekSom_data();
    void trekSom();
    void grootsteWaardeBepaaltTelling_data();
    void grootsteWaardeBepaaltTelling();
    void vasteZaadHerhaaltSommen();
    void tafelsKiezenEenFactor_data();
    void tafelsKiezenEenFactor();
    void tafelsOverVeleBladen_data();
    void tafelsOverVeleBladen();
};

namespace {

// Replays scripted draws and records the count each one was asked for.
struct Script {
    // Used up from the front, one per draw. A row must script values from 0 to count - 1 itself,
    // since nothing here checks them against the count.
    std::deque<std::int32_t> Uitkomsten;
    QList<std::int32_t> Gevraagd;

    // The returned function holds a pointer to this Script, so the Script must stay alive and in
    // place while TrekSom draws, and the counts can be read from it afterwards.
    Trekking Trek()
    {
        return [this](std::int32_t n) {
            Gevraagd << n;
            // An exhausted script keeps answering 0 instead of failing; a surplus draw still shows
            // up as an extra entry in Gevraagd.
            if (Uitkomsten.empty())
                return std::int32_t{0};
            const std::int32_t uitkomst = Uitkomsten.front();
            Uitkomsten.pop_front();
            return uitkomst;
        };
    }
};

// Each value but Heel is a separate bit, so choices combine with |. Heel has no bit and stands for
// whole, ordered numbers without a minus sign.
enum Keuze : int { Heel = 0, Negatief = 1, Beide = 2, Decimalen = 4, Ongeordend = 8 };

SomInstellingen Instellingen(int keuze, std::int32_t max1, std::int32_t max2, std::int32_t cijfers)
{
    SomInstellingen s;
    s.MaxTerm1 = max1;
    s.MaxTerm2 = max2;
    s.Negatief = keuze & Negatief;
    s.PositiefNegatief = keuze & Beide;
    // Decimalen and Ongeordend work in reverse: setting the bit clears the setting. With keuze 0
    // both GeheleGetallen and VermenigvuldigtalGroter are therefore on.
    s.GeheleGetallen = !(keuze & Decimalen);
    s.CijfersNaDeKomma = cijfers;
    s.VermenigvuldigtalGroter = !(keuze & Ongeordend);
    return s;
}

using Lijst = QList<std::int32_t>;

} // namespace

void TstSommen::trekSom_data()
{
    QTest::addColumn<int>("keuze");
    QTest::addColumn<int>("cijfers");
    QTest::addColumn<Lijst>("trekkingen");
    QTest::addColumn<Lijst>("gevraagd");   // the counts asked for, in order
    QTest::addColumn<QString>("term1");
    QTest::addColumn<QString>("term2");

    // trekSom sets both maxima to 10, so each whole part is asked for with count 11 (0 to 10).
    QTest::newRow("whole, kept in order") << int(Heel) << 0 << Lijst{7, 3} << Lijst{11, 11} << "7" << "3";
    QTest::newRow("whole, swapped") << int(Heel) << 0 << Lijst{3, 7} << Lijst{11, 11} << "7" << "3";
    QTest::newRow("whole, unordered") << int(Ongeordend) << 0 << Lijst{3, 7} << Lijst{11, 11} << "3" << "7";
    QTest::newRow("equal stay") << int(Heel) << 0 << Lijst{4, 4} << Lijst{11, 11} << "4" << "4";
    // No sign draw is made here. Ordering is on although 3 is drawn before 7, and the terms stay
    // put because -3 is greater than -7: the comparison uses the signed values.
    QTest::newRow("only negative") << int(Negatief) << 0 << Lijst{3, 7} << Lijst{11, 11} << "-3" << "-7";
    QTest::newRow("only negative, zero unsigned") << int(Negatief) << 0 << Lijst{0, 2} << Lijst{11, 11} << "0" << "-2";
    // A sign draw of 1 gives minus and 0 gives plus: 3 then 1 becomes -3, 7 then 0 stays 7.
    QTest::newRow("both signs, draw after the whole part")
        << int(Beide | Ongeordend) << 0 << Lijst{3, 1, 7, 0} << Lijst{11, 2, 11, 2} << "-3" << "7";
    // The sign is drawn even when the whole part is 0, so the draws that follow keep their place;
    // the minus is then dropped.
    QTest::newRow("both signs, zero unsigned")
        << int(Beide | Ongeordend) << 0 << Lijst{0, 1, 5, 1} << Lijst{11, 2, 11, 2} << "0" << "-5";
    // Decimals: the 6-in-10 draw, the count (1 to D) and a draw per digit.
    QTest::newRow("decimals, digits may end in 0")
        << int(Decimalen | Ongeordend) << 3 << Lijst{2, 5, 1, 5, 0, 4, 6} << Lijst{11, 10, 3, 10, 10, 11, 10}
        << "2,50" << "4";
    // Draws 0 to 5 out of 10 give decimals, 6 to 9 do not. Here 6 leaves the 2 whole; for the 4,
    // draw 0 gives decimals, 2 out of 3 means three digits, and 9, 9, 9 follow.
    QTest::newRow("decimals, six in ten")
        << int(Decimalen | Ongeordend) << 3 << Lijst{2, 6, 4, 0, 2, 9, 9, 9} << Lijst{11, 10, 11, 10, 3, 10, 10, 10}
        << "2" << "4,999";
    // The digits go behind the signed whole part: -3 with 2 and 5 becomes -3,25, not -2,75.
    QTest::newRow("decimals widen away from zero")
        << int(Decimalen | Negatief | Ongeordend) << 2 << Lijst{3, 0, 1, 2, 5, 0, 9} << Lijst{11, 10, 2, 10, 10, 11, 10}
        << "-3,25" << "0";
    // With at most one decimal the digit count is still drawn, with count 1. The 0 that gains a 4
    // stays 0,4 even though only negative numbers are chosen.
    QTest::newRow("decimals on zero stay unsigned")
        << int(Decimalen | Negatief | Ongeordend) << 1 << Lijst{0, 3, 0, 4, 1, 9} << Lijst{11, 10, 1, 10, 11, 10}
        << "0,4" << "-1";
    // Both whole parts are 2, so the fractions decide: 2,1 is drawn first and 2,9 second, and they
    // swap.
    QTest::newRow("decimals, ordered by value")
        << int(Decimalen) << 1 << Lijst{2, 0, 0, 1, 2, 0, 0, 9} << Lijst{11, 10, 1, 10, 11, 10, 1, 10}
        << "2,9" << "2,1";
    // With no digits allowed even the 6-in-10 draw is skipped, leaving just the two whole parts.
    QTest::newRow("decimals with count 0 draw nothing more")
        << int(Decimalen) << 0 << Lijst{2, 8} << Lijst{11, 11} << "8" << "2";
    QTest::newRow("whole numbers ignore the count") << int(Heel) << 3 << Lijst{2, 8} << Lijst{11, 11} << "8" << "2";
}

void TstSommen::trekSom()
{
    QFETCH(int, keuze);
    QFETCH(int, cijfers);
    QFETCH(Lijst, trekkingen);
    QFETCH(Lijst, gevraagd);
    QFETCH(QString, term1);
    QFETCH(QString, term2);

    Script script{{trekkingen.begin(), trekkingen.end()}, {}};
    const SomTeksten som = TrekSom(Instellingen(keuze, 10, 10, cijfers), script.Trek());
    QCOMPARE(QString::fromStdString(som.Term1), term1);
    QCOMPARE(QString::fromStdString(som.Term2), term2);
    // Comparing the whole list also catches draws made after the script ran out, which the terms
    // alone might not show.
    QCOMPARE(script.Gevraagd, gevraagd);
}

void TstSommen::grootsteWaardeBepaaltTelling_data()
{
    QTest::addColumn<std::int32_t>("grootste");
    QTest::addColumn<std::int32_t>("telling");
    QTest::newRow("0 draws only 0") << std::int32_t{0} << std::int32_t{1};
    QTest::newRow("-1 passes 0") << std::int32_t{-1} << std::int32_t{0};
    QTest::newRow("-5 passes -4") << std::int32_t{-5} << std::int32_t{-4};
    QTest::newRow("999999") << std::int32_t{999999} << std::int32_t{1000000};
    // One more than this does not fit in 32 bits, so the count stays at the maximum instead of
    // overflowing.
    QTest::newRow("largest whole number stays in range") << std::int32_t{2147483647} << std::int32_t{2147483647};
}

// The whole part is drawn from 0 to the largest value: the count is one more.
void TstSommen::grootsteWaardeBepaaltTelling()
{
    QFETCH(std::int32_t, grootste);
    QFETCH(std::int32_t, telling);
    Script script;
    // The script is empty, so every draw gives 0; only the counts matter. The second maximum is
    // fixed at 3, which explains the 4 below.
    TrekSom(Instellingen(Ongeordend, grootste, 3, 0), script.Trek());
    // The extra parentheses keep the macro from splitting the braced list at its comma.
    QCOMPARE(script.Gevraagd, (Lijst{telling, 4}));
}

// The same seed gives the same sums; the rules hold for every one of them.
void TstSommen::vasteZaadHerhaaltSommen()
{
    const SomInstellingen s = Instellingen(Decimalen | Beide, 50, 20, 3);
    QStringList eerste;
    QStringList tweede;
    for (QStringList* lijst : {&eerste, &tweede}) {
        // Seeding again at the start of each pass is what makes the second list repeat the first.
        ZaaiWillekeurigMet(42);
        for (int i = 0; i < 500; ++i) {
            const SomTeksten som = TrekSom(s);
            *lijst << QString::fromStdString(som.Term1) << QString::fromStdString(som.Term2);
        }
    }
    QCOMPARE(eerste, tweede);
    // A minus must be followed by a digit from 1 to 9, so -0 and -0,5 are refused while 0,5
    // passes. After the comma come one to three digits, matching the setting of 3.
    const QRegularExpression vorm(QStringLiteral("^(-?[1-9]\\d*|0)(,\\d{1,3})?$"));
    for (const QString& getal : eerste)
        QVERIFY2(vorm.match(getal).hasMatch(), qPrintable(getal));
}

// With tables chosen, a draw of two picks the factor from the tables
// before the two numbers are drawn; the other factor keeps its range.
void TstSommen::tafelsKiezenEenFactor_data()
{
    QTest::addColumn<int>("keuze");
    QTest::addColumn<Lijst>("tafels");
    QTest::addColumn<Lijst>("trekkingen");
    QTest::addColumn<Lijst>("gevraagd");
    QTest::addColumn<QString>("term1");
    QTest::addColumn<QString>("term2");

    // The first draw picks the place: 0 puts the table in the first term, 1 in the second. The
    // table itself is then drawn by index, with the number of tables as count.
    QTest::newRow("table as multiplicand") << int(Ongeordend) << Lijst{7} << Lijst{0, 0, 3} << Lijst{2, 1, 11} << "7" << "3";
    QTest::newRow("table as multiplier") << int(Ongeordend) << Lijst{7} << Lijst{1, 3, 0} << Lijst{2, 11, 1} << "3" << "7";
    QTest::newRow("ordered: the larger first") << int(Heel) << Lijst{7} << Lijst{1, 9, 0} << Lijst{2, 11, 1} << "9" << "7";
    // The 3 is drawn first and the table second; ordering then swaps them, so the place drawn need
    // not be the place shown.
    QTest::newRow("ordered: the table first") << int(Heel) << Lijst{7} << Lijst{1, 3, 0} << Lijst{2, 11, 1} << "7" << "3";
    QTest::newRow("second of three tables") << int(Ongeordend) << Lijst{3, 6, 8} << Lijst{0, 1, 2}
                                            << Lijst{2, 3, 11} << "6" << "2";
    // The maximum of 10 limits the other factor but not the table.
    QTest::newRow("a table beyond the range") << int(Ongeordend) << Lijst{25} << Lijst{0, 0, 4} << Lijst{2, 1, 11}
                                              << "25" << "4";
    QTest::newRow("signs as before") << int(Negatief | Ongeordend) << Lijst{7} << Lijst{0, 0, 3} << Lijst{2, 1, 11}
                                     << "-7" << "-3";
    // The sign follows its own number, also for the table: place 1, then 3 with sign 1 gives -3,
    // then table index 0 with sign 0 gives 7.
    QTest::newRow("both signs, drawn after each number")
        << int(Beide | Ongeordend) << Lijst{7} << Lijst{1, 3, 1, 0, 0} << Lijst{2, 11, 2, 1, 2} << "-3" << "7";
    // With decimals on, neither the place nor a table is drawn; the counts are those of an
    // ordinary decimal sum.
    QTest::newRow("decimals: no tables") << int(Decimalen | Ongeordend) << Lijst{7} << Lijst{2, 8, 5, 9}
                                         << Lijst{11, 10, 11, 10} << "2" << "5";
}

void TstSommen::tafelsKiezenEenFactor()
{
    QFETCH(int, keuze);
    QFETCH(Lijst, tafels);
    QFETCH(Lijst, trekkingen);
    QFETCH(Lijst, gevraagd);
    QFETCH(QString, term1);
    QFETCH(QString, term2);

    SomInstellingen s = Instellingen(keuze, 10, 10, 2);
    s.Tafels.assign(tafels.begin(), tafels.end());
    Script script{{trekkingen.begin(), trekkingen.end()}, {}};
    const SomTeksten som = TrekSom(s, script.Trek());
    QCOMPARE(QString::fromStdString(som.Term1), term1);
    QCOMPARE(QString::fromStdString(som.Term2), term2);
    QCOMPARE(script.Gevraagd, gevraagd);
}

void TstSommen::tafelsOverVeleBladen_data()
{
    QTest::addColumn<int>("keuze");
    QTest::addColumn<Lijst>("tafels");
    QTest::addColumn<std::int32_t>("max1");
    QTest::addColumn<std::int32_t>("max2");
    QTest::newRow("7, ordered") << int(Heel) << Lijst{7} << 10 << 10;
    QTest::newRow("6 and 8, unordered") << int(Ongeordend) << Lijst{6, 8} << 10 << 10;
    QTest::newRow("2 to 5, both signs") << int(Beide) << Lijst{2, 3, 4, 5} << 12 << 12;
    // The table lies outside both ranges, so a 9 can come only from the table choice.
    QTest::newRow("9, small ranges") << int(Negatief | Ongeordend) << Lijst{9} << 3 << 5;
    QTest::newRow("0 and 100") << int(Heel) << Lijst{0, 100} << 20 << 20;
}

// Over many sheets and seeds: every sum has a factor from the tables, every
// table turns up, and so does every number of the other factor's range.
void TstSommen::tafelsOverVeleBladen()
{
    QFETCH(int, keuze);
    QFETCH(Lijst, tafels);
    QFETCH(std::int32_t, max1);
    QFETCH(std::int32_t, max2);
    SomInstellingen s = Instellingen(keuze, max1, max2, 0);
    s.Tafels.assign(tafels.begin(), tafels.end());
    // The sign is dropped first, because the tables are listed without one while the terms may be
    // negative.
    const auto tafel = [&](const std::string& term) { return tafels.contains(std::abs(LeesGeheelGetal(term))); };
    QSet<std::int32_t> gezieneTafels;
    QSet<std::int32_t> gezien;
    for (std::uint64_t zaad = 1; zaad <= 20; ++zaad) {
        ZaaiWillekeurigMet(zaad);
        for (int som = 0; som < 200; ++som) {
            const SomTeksten getrokken = TrekSom(s);
            // Either term may hold the table, through the place draw or through ordering.
            QVERIFY2(tafel(getrokken.Term1) || tafel(getrokken.Term2),
                     qPrintable(QString::fromStdString(getrokken.Term1 + " x " + getrokken.Term2)));
            for (const std::string& term : {getrokken.Term1, getrokken.Term2}) {
                const std::int32_t getal = std::abs(LeesGeheelGetal(term));
                if (tafel(term))
                    gezieneTafels << getal;
                gezien << getal;
            }
        }
    }
    // Only numbers that are tables enter this set, so equality means that none was left out.
    QCOMPARE(gezieneTafels, QSet<std::int32_t>(tafels.begin(), tafels.end()));
    // Every number of the smaller range turns up as the other factor.
    for (std::int32_t getal = 0; getal <= std::min(max1, max2); ++getal)
        QVERIFY2(gezien.contains(getal), qPrintable(QString::number(getal)));
}

QTEST_APPLESS_MAIN(TstSommen)
#include "tst_sommen.moc"
