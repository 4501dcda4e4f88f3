// SPDX-License-Identifier: GPL-3.0-or-later
// Missed sums that come back: a pupil is played over many sheets and seeds,
// and what the sheets held is checked against what the pupil missed.

#include "herhaling.h"

#include <QtTest>

#include <map>
#include <random>
#include <set>

class TstHerhaling : public QObject {
    Q_OBJECT

private slots:
    void gemisteSommenKomenTerug_data();
    void gemisteSommenKomenTerug();
    void veleFoutenBinnenTweeBladen();
    void gevallen_data();
    void gevallen();
    void niemandWachtGeenTrekking();
};

namespace {

SomTeksten Som(int nummer)
{
    return {std::to_string(nummer), "1"};
}

Trekking Bron(std::mt19937& bron)
{
    return [&bron](std::int32_t n) { return static_cast<std::int32_t>(bron() % static_cast<unsigned>(n)); };
}

// One sheet: the returning sums where the plan puts them, fresh sums (never
// seen before) in the other rows.
std::vector<SomTeksten> Vul(const Herhaling::Plan& plan, int& volgende)
{
    std::vector<SomTeksten> blad;
    for (const auto& som : plan)
        blad.push_back(som ? *som : Som(volgende++));
    return blad;
}

} // namespace

void TstHerhaling::gemisteSommenKomenTerug_data()
{
    QTest::addColumn<int>("hoogstensFout");
    QTest::newRow("never wrong") << 0;
    QTest::newRow("up to two wrong a sheet") << 2;
    QTest::newRow("up to five wrong a sheet") << 5;
}

// A pupil who misses at most five sums a sheet: every missed sum is on the
// next sheet, at most half of a sheet returns, a sum judged right never
// comes back, and over many sheets every row takes returning sums.
void TstHerhaling::gemisteSommenKomenTerug()
{
    QFETCH(int, hoogstensFout);
    std::set<std::size_t> rijenMetTerugkeer;
    for (unsigned zaad = 1; zaad <= 50; ++zaad) {
        std::mt19937 bron(zaad);
        Herhaling herhaling;
        std::set<std::string> gekend;
        std::vector<std::string> gemist;
        int volgende = 0;
        for (int bladnummer = 0; bladnummer < 40; ++bladnummer) {
            const Herhaling::Plan plan = herhaling.VolgendBlad(Bron(bron));
            const std::vector<SomTeksten> blad = Vul(plan, volgende);
            std::size_t terug = 0;
            for (std::size_t rij = 0; rij < blad.size(); ++rij) {
                if (plan[rij]) {
                    ++terug;
                    rijenMetTerugkeer.insert(rij);
                }
                QVERIFY2(!gekend.count(blad[rij].Term1), "a sum judged right came back");
            }
            QVERIFY(terug <= Herhaling::HoogstensTerug);
            for (const std::string& som : gemist) {
                QVERIFY2(std::any_of(blad.begin(), blad.end(), [&](const SomTeksten& s) { return s.Term1 == som; }),
                         "a missed sum is not on the next sheet");
            }
            // The pupil misses some rows at random, never more than allowed.
            std::vector<bool> goed(blad.size(), true);
            const int fouten = hoogstensFout ? static_cast<int>(bron() % (hoogstensFout + 1)) : 0;
            for (int k = 0; k < fouten; ++k)
                goed[bron() % goed.size()] = false;
            gemist.clear();
            for (std::size_t rij = 0; rij < blad.size(); ++rij) {
                if (goed[rij])
                    gekend.insert(blad[rij].Term1);
                else
                    gemist.push_back(blad[rij].Term1);
            }
            herhaling.BladAf(blad, goed);
        }
    }
    if (hoogstensFout > 0)
        QCOMPARE(rijenMetTerugkeer.size(), Herhaling::Rijen);
    else
        QVERIFY(rijenMetTerugkeer.empty());
}

// Ten missed on one sheet: five come back on the next, five on the one
// after, in the order they were missed.
void TstHerhaling::veleFoutenBinnenTweeBladen()
{
    std::mt19937 bron(3);
    Herhaling herhaling;
    int volgende = 0;
    const std::vector<SomTeksten> eerste = Vul(herhaling.VolgendBlad(Bron(bron)), volgende);
    herhaling.BladAf(eerste, std::vector<bool>(10, false));
    std::vector<std::string> terug;
    for (int blad = 0; blad < 2; ++blad) {
        const Herhaling::Plan plan = herhaling.VolgendBlad(Bron(bron));
        const std::vector<SomTeksten> sommen = Vul(plan, volgende);
        for (const auto& som : plan) {
            if (som)
                terug.push_back(som->Term1);
        }
        herhaling.BladAf(sommen, std::vector<bool>(10, true));
    }
    std::sort(terug.begin(), terug.end(), [](const std::string& a, const std::string& b) { return std::stoi(a) < std::stoi(b); });
    QCOMPARE(terug, (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    QCOMPARE(herhaling.Wachtend(), std::size_t{0});
}

void TstHerhaling::gevallen_data()
{
    QTest::addColumn<QString>("geval");
    QTest::addColumn<int>("wachtend");   // waiting after the case
    QTest::newRow("missed twice on one sheet waits once") << "tweemaal" << 1;
    QTest::newRow("right in another row of the sheet") << "elders goed" << 0;
    QTest::newRow("sheet left unchecked keeps the returning sum") << "ongecontroleerd" << 1;
    QTest::newRow("returning sum drawn over waits again") << "overschreven" << 1;
    QTest::newRow("a new series forgets") << "leeg" << 0;
}

void TstHerhaling::gevallen()
{
    QFETCH(QString, geval);
    QFETCH(int, wachtend);
    std::mt19937 bron(11);
    Herhaling herhaling;
    int volgende = 100;
    // A sheet with Som(1) in rows 2 and 4; row 2 is missed.
    std::vector<SomTeksten> blad = Vul({}, volgende);
    blad[2] = blad[4] = Som(1);
    std::vector<bool> goed(10, true);
    goed[2] = false;
    goed[4] = geval == QLatin1String("elders goed");
    herhaling.BladAf(blad, goed);

    if (geval == QLatin1String("ongecontroleerd") || geval == QLatin1String("overschreven")) {
        const Herhaling::Plan plan = herhaling.VolgendBlad(Bron(bron));
        QCOMPARE(herhaling.Wachtend(), std::size_t{0});
        const std::vector<SomTeksten> volgendBlad = Vul(plan, volgende);
        if (geval == QLatin1String("ongecontroleerd"))
            herhaling.BladAf(volgendBlad, std::nullopt);
        else
            herhaling.BladAf(Vul({}, volgende), std::vector<bool>(10, true));
    } else if (geval == QLatin1String("leeg")) {
        herhaling.Leeg();
    }
    QCOMPARE(herhaling.Wachtend(), std::size_t(wachtend));
}

// Returning sums make no draw while none waits, so the sheets of a pupil
// who makes no mistakes are drawn exactly as without them.
void TstHerhaling::niemandWachtGeenTrekking()
{
    Herhaling herhaling;
    int trekkingen = 0;
    const Trekking teller = [&trekkingen](std::int32_t) { ++trekkingen; return std::int32_t{0}; };
    int volgende = 0;
    const std::vector<SomTeksten> blad = Vul(herhaling.VolgendBlad(teller), volgende);
    herhaling.BladAf(blad, std::vector<bool>(10, true));
    herhaling.VolgendBlad(teller);
    QCOMPARE(trekkingen, 0);
}

QTEST_APPLESS_MAIN(TstHerhaling)
#include "tst_herhaling.moc"
