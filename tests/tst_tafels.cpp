// SPDX-License-Identifier: GPL-3.0-or-later
// The chosen tables: what a teacher may type, and the plain form the field
// shows afterwards.

#include "tafels.h"

#include <QtTest>

#include <random>

using Lijst = QList<std::int32_t>;

// Checks the reading of typed tables by LeesTafels and the writing of them by SchrijfTafels, first
// apart with fixed rows and then against each other. Reading gives either a sorted list without
// repeats or a refusal, and an empty list is a valid result that stands for every table. The last
// test writes random sets and reads them back, which ties the two functions together.
class TstTafels : public QObject {
    Q_OBJECT

private slots:
    void lezen_data();
    void lezen();
    void geweigerd_data();
    void geweigerd();
    void schrijven_data();
    void schrijven();
    void schrijvenLeestTerug();
};

void TstTafels::lezen_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<Lijst>("tafels");
    QTest::newRow("empty: every table") << "" << Lijst{};
    QTest::newRow("blanks: every table") << "   " << Lijst{};
    QTest::newRow("one") << "7" << Lijst{7};
    QTest::newRow("blank between") << "3 4" << Lijst{3, 4};
    QTest::newRow("comma between") << "6,8" << Lijst{6, 8};
    QTest::newRow("range") << "2-5" << Lijst{2, 3, 4, 5};
    QTest::newRow("range in words") << "2 t/m 5" << Lijst{2, 3, 4, 5};
    // The ends of a range may come in either order; the result still ascends.
    QTest::newRow("range backwards") << "5 - 2" << Lijst{2, 3, 4, 5};
    QTest::newRow("sorted, repeats once") << " 8 ; 3,3 " << Lijst{3, 8};
    QTest::newRow("range and single overlap") << "2-4, 3, 10" << Lijst{2, 3, 4, 10};
    QTest::newRow("lowest and highest") << "0 100" << Lijst{0, 100};
    QTest::newRow("leading zeros") << "007" << Lijst{7};
}

void TstTafels::lezen()
{
    QFETCH(QString, tekst);
    QFETCH(Lijst, tafels);
    const auto gelezen = LeesTafels(tekst.toStdString());
    // Must come before the dereference below. Blank text passes here too, as an empty list rather
    // than a refusal.
    QVERIFY(gelezen);
    QCOMPARE(Lijst(gelezen->begin(), gelezen->end()), tafels);
}

void TstTafels::geweigerd_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::newRow("a word") << "zeven";
    QTest::newRow("negative") << "-7";
    QTest::newRow("above 100") << "101";
    // Refused for its length, not its value: 007 is accepted as 7.
    QTest::newRow("four digits") << "0007";
    QTest::newRow("open range") << "7-";
    QTest::newRow("range of three") << "2-5-7";
    // A point does not separate tables, whereas the comma in 6,8 does.
    QTest::newRow("decimal") << "7.5";
    QTest::newRow("letter after a number") << "7 8x";
    QTest::newRow("trailing word") << "7 x";
    QTest::newRow("words first") << "t/m 5";
}

void TstTafels::geweigerd()
{
    QFETCH(QString, tekst);
    QVERIFY(!LeesTafels(tekst.toStdString()));
}

void TstTafels::schrijven_data()
{
    QTest::addColumn<Lijst>("tafels");
    QTest::addColumn<QString>("tekst");
    QTest::newRow("every table") << Lijst{} << "";
    QTest::newRow("one") << Lijst{7} << "7";
    QTest::newRow("two apart") << Lijst{6, 8} << "6, 8";
    QTest::newRow("two in a row stay two") << Lijst{2, 3} << "2, 3";
    // A range takes at least three tables in a row: 2 to 5 is joined, the lone 7 follows after a
    // comma.
    QTest::newRow("three in a row are a range") << Lijst{2, 3, 4, 5, 7} << "2-5, 7";
    QTest::newRow("two ranges") << Lijst{0, 1, 2, 98, 99, 100} << "0-2, 98-100";
}

void TstTafels::schrijven()
{
    QFETCH(Lijst, tafels);
    QFETCH(QString, tekst);
    QCOMPARE(QString::fromStdString(SchrijfTafels({tafels.begin(), tafels.end()})), tekst);
}

// Any set of tables, written and read again, is the same set.
void TstTafels::schrijvenLeestTerug()
{
    // A fixed seed makes a failing round come back on the next run.
    std::mt19937 bron(7);
    for (int ronde = 0; ronde < 2000; ++ronde) {
        std::vector<std::int32_t> tafels;
        // Drawn anew each round, so the sets vary from empty (0 selects nothing) to nearly full
        // (99).
        const int kans = static_cast<int>(bron() % 100);
        // Going upwards keeps the set sorted and free of repeats, the form in which LeesTafels
        // returns it, so the two can be compared directly.
        for (std::int32_t tafel = KleinsteTafel; tafel <= GrootsteTafel; ++tafel) {
            if (static_cast<int>(bron() % 100) < kans)
                tafels.push_back(tafel);
        }
        const auto terug = LeesTafels(SchrijfTafels(tafels));
        QVERIFY(terug);
        QCOMPARE(*terug, tafels);
    }
}

QTEST_APPLESS_MAIN(TstTafels)
#include "tst_tafels.moc"
