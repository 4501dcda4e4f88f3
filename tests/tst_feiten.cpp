// SPDX-License-Identifier: GPL-3.0-or-later
// The fact book: which fact a sum is, how its verdicts add up, and how a
// cell of the map is read out.

#include "feiten.h"

#include <QtTest>

// Tests of the book that counts right and wrong answers for each multiplication fact. Noteer takes
// the two terms as text with a verdict, FeitVan reduces such terms to a pair of numbers without
// sign, and Stand or Samen returns the counts from which SoortVan derives the kind. The order of
// the verdicts matters, because a later right answer turns a wrong fact into another kind.
class TstFeiten : public QObject {
    Q_OBJECT

private slots:
    void feitVan_data();
    void feitVan();
    void soort_data();
    void soort();
    void voorlezing_data();
    void voorlezing();
    void samen();
};

void TstFeiten::feitVan_data()
{
    QTest::addColumn<QString>("term1");
    QTest::addColumn<QString>("term2");
    QTest::addColumn<bool>("feit");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::newRow("plain") << "7" << "8" << true << 7 << 8;
    QTest::newRow("signs play no part") << "-7" << "-8" << true << 7 << 8;
    QTest::newRow("zero") << "0" << "9" << true << 0 << 9;
    QTest::newRow("decimals are no fact") << "7,5" << "2" << false << 0 << 0;
    // Without its sign this number would be 2147483648, which does not fit in 32 bits, so it gives
    // no fact.
    QTest::newRow("lowest whole number") << "-2147483648" << "2" << false << 0 << 0;
}

void TstFeiten::feitVan()
{
    QFETCH(QString, term1);
    QFETCH(QString, term2);
    QFETCH(bool, feit);
    QFETCH(int, a);
    QFETCH(int, b);
    const auto gevonden = Feitenboek::FeitVan({term1.toStdString(), term2.toStdString()});
    QCOMPARE(gevonden.has_value(), feit);
    // On rows without a fact, a and b are mere fillers and are not compared.
    if (feit)
        QCOMPARE(*gevonden, (Feitenboek::Feit{a, b}));
}

void TstFeiten::soort_data()
{
    QTest::addColumn<QString>("oordelen");   // G right, F wrong, in order
    QTest::addColumn<int>("soort");
    QTest::newRow("never met") << "" << int(Feitsoort::NietGemaakt);
    QTest::newRow("right") << "GG" << int(Feitsoort::Goed);
    QTest::newRow("wrong") << "F" << int(Feitsoort::Fout);
    QTest::newRow("wrong, then right") << "FG" << int(Feitsoort::FoutDanGoed);
    QTest::newRow("right, then wrong") << "GGF" << int(Feitsoort::Fout);
    QTest::newRow("wrong again after right") << "FGF" << int(Feitsoort::Fout);
}

void TstFeiten::soort()
{
    QFETCH(QString, oordelen);
    QFETCH(int, soort);
    Feitenboek boek;
    // Noted under -7 and read back as 7, so this also proves that signs are dropped. An empty text
    // notes nothing.
    for (const QChar oordeel : oordelen)
        boek.Noteer({"-7", "8"}, oordeel == QLatin1Char('G'));
    QCOMPARE(int(SoortVan(boek.Stand(7, 8))), soort);
}

void TstFeiten::voorlezing_data()
{
    QTest::addColumn<int>("goed");
    QTest::addColumn<int>("fout");
    QTest::addColumn<QString>("tekst");
    QTest::newRow("never met") << 0 << 0 << "7 keer 8: nog niet gemaakt";
    QTest::newRow("counts") << 2 << 1 << "7 keer 8: 2 keer goed, 1 keer fout";
    QTest::newRow("only wrong") << 0 << 3 << "7 keer 8: 0 keer goed, 3 keer fout";
}

void TstFeiten::voorlezing()
{
    QFETCH(int, goed);
    QFETCH(int, fout);
    QFETCH(QString, tekst);
    QCOMPARE(QString::fromStdString(Voorlezing(7, 8, {goed, fout, false})), tekst);
}

// Cells that stand for many facts add them up; one fact still wrong makes
// the whole cell wrong.
void TstFeiten::samen()
{
    Feitenboek boek;
    boek.Noteer({"21", "3"}, true);
    boek.Noteer({"30", "3"}, false);
    boek.Noteer({"30", "3"}, true);
    boek.Noteer({"25", "4"}, false);
    // A decimal term is no fact, so this wrong answer must not show up in the counts below.
    boek.Noteer({"7,5", "3"}, false);
    // Takes in 21 x 3 (right) and 30 x 3 (wrong, then right): 2 right, 1 wrong. 25 x 4 falls
    // outside, as the second term must be 3.
    const Feitstand drie = boek.Samen({21, 3}, {1000, 3});
    QCOMPARE(drie.Goed, 2);
    QCOMPARE(drie.Fout, 1);
    QCOMPARE(SoortVan(drie), Feitsoort::FoutDanGoed);
    // The wider range includes 25 x 4, whose last verdict is wrong.
    QCOMPARE(SoortVan(boek.Samen({21, 0}, {1000, 10})), Feitsoort::Fout);
    QCOMPARE(SoortVan(boek.Samen({0, 0}, {20, 10})), Feitsoort::NietGemaakt);
    // Each term's largest value is taken apart: 30 from 30 x 3 and 4 from 25 x 4, though 30 x 4
    // was not noted.
    QCOMPARE(boek.Grootste(), (Feitenboek::Feit{30, 4}));
}

QTEST_APPLESS_MAIN(TstFeiten)
#include "tst_feiten.moc"
