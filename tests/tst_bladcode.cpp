// SPDX-License-Identifier: GPL-3.0-or-later
// Sheet codes: a code carries a sheet's settings and seed there and back,
// every single mistyped symbol and every swap of two neighbours is refused,
// and a code printed today draws the same forty sums in every later version.

#include "bladcode.h"
#include "bladtrekking.h"

#include <QSet>
#include <QtTest>

#include <random>
#include <stdexcept>

// Checks sheet codes from both ends: settings and a seed go through MaakBladcode and back through
// LeesBladcode, and codes written out by hand go through LeesBladcode and TrekBlad to the sums
// they must draw. Settings and sums are flattened to text by the helpers below, so a plain string
// comparison decides and a failure prints both sides. The data functions supply rows, and the
// tests share no state, so they can run in any order. Random input runs from fixed generator
// seeds, while the literal rows pin the format itself.
class TstBladcode : public QObject {
    Q_OBJECT

private slots:
    void heenEnTerug_data();
    void heenEnTerug();
    void tikfoutGeweigerd_data();
    void tikfoutGeweigerd();
    void vasteCodesVasteBladen_data();
    void vasteCodesVasteBladen();
    void schrijfwijze_data();
    void schrijfwijze();
    void nietTeDragen_data();
    void nietTeDragen();
    void klassetVerschillend();
};

namespace {

// Stands for the two flags Negatief and PositiefNegatief, so that no test sets both at once.
// heenEnTerug casts a number from 0 to 2 to this type; an added value needs that range widened
// too.
enum class Teken { Positief, Negatief, Beide };

// A negative cijfers asks for whole numbers and stores 0 decimals. So -1 and 0 both give
// CijfersNaDeKomma 0 and differ only in GeheleGetallen, and a code has to keep them apart. Tafels
// stays at its default; a caller that wants tables fills it in afterwards.
SomInstellingen Instellingen(std::int32_t max1, std::int32_t max2, Teken teken, std::int32_t cijfers, bool groter)
{
    SomInstellingen s;
    s.MaxTerm1 = max1;
    s.MaxTerm2 = max2;
    s.Negatief = teken == Teken::Negatief;
    s.PositiefNegatief = teken == Teken::Beide;
    s.GeheleGetallen = cijfers < 0;
    s.CijfersNaDeKomma = std::max(0, cijfers);
    s.VermenigvuldigtalGroter = groter;
    return s;
}

// Every field, so two settings compare as text and a difference reads plainly.
QString Beschrijf(const Bladgegevens& blad)
{
    // heenEnTerug compares nothing but this text, so a setting missing from it could change on the
    // way there and back unnoticed. The fixed rows of vasteCodesVasteBladen hold the same text
    // literally and must follow any change of wording. Flags print as 0 or 1.
    const SomInstellingen& s = blad.Instellingen;
    QStringList tafels;
    for (const std::int32_t tafel : s.Tafels)
        tafels << QString::number(tafel);
    return QStringLiteral("max %1/%2 neg %3 posneg %4 heel %5 cijfers %6 groter %7 tafels [%8] zaad %9")
        .arg(s.MaxTerm1)
        .arg(s.MaxTerm2)
        .arg(s.Negatief)
        .arg(s.PositiefNegatief)
        .arg(s.GeheleGetallen)
        .arg(s.CijfersNaDeKomma)
        .arg(s.VermenigvuldigtalGroter)
        .arg(tafels.join(QLatin1Char(' ')))
        .arg(blad.Zaad);
}

// Keeps the order of the draw, so the same sums in another order count as a different sheet.
QString Sommen(const Opgaventabel& opgaven)
{
    QStringList sommen;
    for (const Opgave& o : opgaven)
        sommen << QString::fromStdString(o.Vermenigvuldigtal + " x " + o.Vermenigvuldiger + " = " + o.Product);
    return sommen.join(QStringLiteral("; "));
}

// Without hyphens each index is a symbol, so tikfoutGeweigerd never replaces or swaps a hyphen,
// which carries no meaning.
QString Symbolen(const std::string& code)
{
    return QString::fromStdString(code).remove(QLatin1Char('-'));
}

// Refusal means an empty result from LeesBladcode; an exception would not count as one.
bool Geweigerd(const QString& code)
{
    return !LeesBladcode(code.toStdString());
}

} // namespace

void TstBladcode::heenEnTerug_data()
{
    QTest::addColumn<unsigned>("zaad");
    // This seeds the test's own generator, not a sheet: each row is a separate, repeatable series
    // of 3000 sheets.
    for (unsigned zaad = 1; zaad <= 6; ++zaad)
        QTest::newRow(qPrintable(QStringLiteral("random settings, run %1").arg(zaad))) << zaad;
}

// Any settings a code can carry, with any seed, come back as they went in;
// small, large, negative and extreme largest values alike.
void TstBladcode::heenEnTerug()
{
    QFETCH(unsigned, zaad);
    std::mt19937 bron(zaad);
    // Draws in 64 bits and narrows afterwards; every range asked for below fits in 32 bits. Both
    // ends are included.
    const auto tussen = [&bron](std::int64_t laag, std::int64_t hoog) {
        return static_cast<std::int32_t>(std::uniform_int_distribution<std::int64_t>(laag, hoog)(bron));
    };
    // Five equally likely kinds, because an even draw over the whole range would seldom give a
    // small value and hardly ever the limits -99999 and 999999.
    const auto maxTerm = [&] {
        switch (tussen(0, 4)) {
        case 0: return tussen(0, 30);
        case 1: return tussen(31, 999999);
        case 2: return tussen(-99999, -1);
        case 3: return tussen(0, 1) ? std::int32_t{-99999} : std::int32_t{999999};
        default: return tussen(-99999, 999999);
        }
    };
    // No tables, a few of the small ones, or any of 0 to 100.
    const auto tafels = [&] {
        std::vector<std::int32_t> gekozen;
        // 0 gives no tables, 1 picks from 0 to 12, 2 from 0 to 100, each table with a chance of
        // one in four. The list comes out ascending and without duplicates, and can be empty by
        // chance for kinds 1 and 2 as well.
        const int soort = tussen(0, 2);
        for (std::int32_t tafel = 0; soort > 0 && tafel <= (soort == 1 ? 12 : 100); ++tafel) {
            if (tussen(0, 3) == 0)
                gekozen.push_back(tafel);
        }
        return gekozen;
    };
    for (int keer = 0; keer < 3000; ++keer) {
        // The compiler may evaluate the arguments in any order, so the same run can build other
        // sheets elsewhere. That does no harm, as each sheet is compared only with itself.
        Bladgegevens blad{Instellingen(maxTerm(), maxTerm(), static_cast<Teken>(tussen(0, 2)), tussen(-1, 3),
                                       tussen(0, 1) == 1),
                          static_cast<std::uint32_t>(tussen(0, BladcodeZaden - 1))};
        blad.Instellingen.Tafels = tafels();
        const std::string code = MaakBladcode(blad);
        const auto terug = LeesBladcode(code);
        // Leaves the test on failure, so terug is dereferenced only when it holds a value; the
        // message names the code that was refused.
        QVERIFY2(terug, code.c_str());
        QCOMPARE(Beschrijf(*terug), Beschrijf(blad));
    }
}

void TstBladcode::tikfoutGeweigerd_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("defaults, seed 0") << Symbolen(MaakBladcode({SomInstellingen{}, 0}));
    QTest::newRow("negative with decimals")
        << Symbolen(MaakBladcode({Instellingen(12, 5, Teken::Negatief, 2, false), 123456}));
    QTest::newRow("large and negative largest values")
        << Symbolen(MaakBladcode({Instellingen(999999, -99999, Teken::Beide, 3, true), BladcodeZaden - 1}));
}

// Exhaustive over each code: every symbol replaced by every other one, and
// by a look-alike outside the alphabet, and every swap of two different
// neighbours.
void TstBladcode::tikfoutGeweigerd()
{
    QFETCH(QString, code);
    // Without this a reader that refused everything would pass all the checks below.
    QVERIFY(!Geweigerd(code));
    const QString alfabet = QString::fromLatin1(BladcodeAlfabet.data(), BladcodeAlfabet.size()) + "0O1IL";
    int varianten = 0;
    for (qsizetype plaats = 0; plaats < code.size(); ++plaats) {
        for (const QChar ander : alfabet) {
            // The same symbol would give back the valid code, which is rightly accepted. Swapping
            // two equal neighbours is skipped below for the same reason.
            if (ander == code[plaats])
                continue;
            QString fout = code;
            fout[plaats] = ander;
            QVERIFY2(Geweigerd(fout), qPrintable(fout));
            ++varianten;
        }
        if (plaats + 1 < code.size() && code[plaats] != code[plaats + 1]) {
            QString verwisseld = code;
            std::swap(verwisseld[plaats], verwisseld[plaats + 1]);
            QVERIFY2(Geweigerd(verwisseld), qPrintable(verwisseld));
            ++varianten;
        }
    }
    // 35 wrong symbols at every place, and the swaps.
    QVERIFY(varianten >= 35 * code.size());
}

void TstBladcode::vasteCodesVasteBladen_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("blad");
    QTest::addColumn<QString>("sommen");
    // Written once from version 1; a change that draws differently fails here.
    QTest::newRow("defaults")
        << "36JW-C222-2U" << "max 10/10 neg 0 posneg 0 heel 1 cijfers 0 groter 1 tafels [] zaad 0"
        << "10 x 1 = 10; 3 x 1 = 3; 7 x 4 = 28; 5 x 2 = 10; 9 x 7 = 63; "
           "9 x 4 = 36; 9 x 1 = 9; 10 x 5 = 50; 7 x 2 = 14; 8 x 6 = 48; "
           "9 x 8 = 72; 8 x 2 = 16; 9 x 2 = 18; 6 x 3 = 18; 6 x 6 = 36; "
           "5 x 5 = 25; 7 x 1 = 7; 10 x 6 = 60; 9 x 1 = 9; 5 x 0 = 0; "
           "10 x 9 = 90; 8 x 4 = 32; 9 x 5 = 45; 7 x 2 = 14; 2 x 2 = 4; "
           "9 x 5 = 45; 3 x 1 = 3; 3 x 2 = 6; 3 x 1 = 3; 8 x 5 = 40; "
           "1 x 0 = 0; 9 x 3 = 27; 1 x 0 = 0; 4 x 3 = 12; 9 x 6 = 54; "
           "9 x 7 = 63; 8 x 1 = 8; 5 x 3 = 15; 10 x 8 = 80; 6 x 4 = 24";
    // Pins the notation too: products are cut off after three decimals, not rounded. 12,09 x 5,24
    // is 63,3516 and stands as 63,351.
    QTest::newRow("negative, two decimals, unordered")
        << "34BH-766G-GE" << "max 12/5 neg 1 posneg 0 heel 0 cijfers 2 groter 0 tafels [] zaad 123456"
        << "-5,61 x -1,7 = 9,537; -9 x -2,1 = 18,900; -3 x -2 = 6; -7,3 x -4,40 = 32,120; -1,4 x -5,5 = 7,700; "
           "-3,81 x -5,1 = 19,431; 0 x -3 = 0; -12 x -3 = 36; -9,66 x -2 = 19,320; -9 x -2,60 = 23,400; "
           "-12,09 x -5,24 = 63,351; -12,36 x 0,82 = -10,135; -3 x -2,2 = 6,600; -4 x -2 = 8; -9 x -5,4 = 48,600; "
           "-12,91 x -5,5 = 71,005; -7,8 x -2,2 = 17,160; -12,6 x -4 = 50,400; -8,08 x -4 = 32,320; -10,2 x -1 = 10,200; "
           "-11 x -2 = 22; -5 x -5 = 25; -1 x 0 = 0; -7,90 x -4,6 = 36,340; -4 x -5,81 = 23,240; "
           "-4,26 x -4,44 = 18,914; -7,4 x -3,3 = 24,420; -6 x -5 = 30; -8,11 x 0,67 = -5,433; -9,5 x -3,55 = 33,725; "
           "-4,5 x -3 = 13,500; -4 x -5,98 = 23,920; -3,9 x -3 = 11,700; -4 x -2,9 = 11,600; -5,6 x -5,7 = 31,920; "
           "0,62 x -2 = -1,240; -6,96 x -2,4 = 16,704; -1,34 x -3 = 4,020; -6 x -5,7 = 34,200; -5,7 x -5,98 = 34,086";
    // The larger factor comes first by value, sign included: -2 x -75 and 0 x -168.
    QTest::newRow("both signs, a large and a negative largest value, last seed")
        << "359M-FK9M-ZZZZ-8" << "max 250/-7 neg 0 posneg 1 heel 1 cijfers 0 groter 1 tafels [] zaad 923520"
        << "-2 x -75 = 150; -1 x -213 = 213; 140 x 0 = 0; 3 x -9 = -27; 4 x -208 = -832; "
           "-4 x -211 = 844; 79 x 6 = 474; 112 x -7 = -784; 7 x -121 = -847; 69 x -4 = -276; "
           "200 x 6 = 1200; 13 x -1 = -13; -3 x -64 = 192; 68 x 5 = 340; -5 x -226 = 1130; "
           "186 x 3 = 558; 6 x -49 = -294; -4 x -103 = 412; 0 x -168 = 0; 235 x -4 = -940; "
           "195 x -5 = -975; 5 x -106 = -530; 162 x -6 = -972; 16 x 2 = 32; 44 x -7 = -308; "
           "133 x 1 = 133; 248 x 2 = 496; 28 x -7 = -196; 152 x 5 = 760; 153 x -6 = -918; "
           "237 x -7 = -1659; 5 x -118 = -590; -1 x -133 = 133; 40 x 0 = 0; 39 x 2 = 78; "
           "-5 x -38 = 190; 186 x -7 = -1302; 4 x -213 = -852; -7 x -241 = 1687; -3 x -100 = 300";
    // Every sum has a 3 or a 7 as a factor, on either side, since the larger one goes first: 7 x 2
    // but 10 x 3.
    QTest::newRow("tables 3 and 7")
        << "3SPC-BWC2-6EVV" << "max 10/10 neg 0 posneg 0 heel 1 cijfers 0 groter 1 tafels [3 7] zaad 4242"
        << "7 x 2 = 14; 10 x 3 = 30; 6 x 3 = 18; 8 x 3 = 24; 7 x 7 = 49; "
           "9 x 7 = 63; 7 x 1 = 7; 10 x 3 = 30; 7 x 5 = 35; 9 x 3 = 27; "
           "7 x 0 = 0; 5 x 3 = 15; 5 x 3 = 15; 7 x 3 = 21; 3 x 3 = 9; "
           "4 x 3 = 12; 7 x 7 = 49; 3 x 0 = 0; 9 x 3 = 27; 4 x 3 = 12; "
           "3 x 2 = 6; 8 x 7 = 56; 3 x 2 = 6; 4 x 3 = 12; 7 x 3 = 21; "
           "3 x 0 = 0; 7 x 0 = 0; 7 x 3 = 21; 7 x 7 = 49; 7 x 7 = 49; "
           "7 x 2 = 14; 7 x 7 = 49; 6 x 3 = 18; 3 x 1 = 3; 7 x 3 = 21; "
           "9 x 3 = 27; 3 x 2 = 6; 10 x 7 = 70; 3 x 3 = 9; 7 x 7 = 49";
}

void TstBladcode::vasteCodesVasteBladen()
{
    QFETCH(QString, code);
    QFETCH(QString, blad);
    QFETCH(QString, sommen);
    const auto gelezen = LeesBladcode(code.toStdString());
    QVERIFY(gelezen);
    // Settings are compared before sums, so a failure here points to the reading of the code and
    // one on the next line to the drawing.
    QCOMPARE(Beschrijf(*gelezen), blad);
    QCOMPARE(Sommen(TrekBlad(*gelezen)), sommen);
    QCOMPARE(QString::fromStdString(MaakBladcode(*gelezen)), code);
}

void TstBladcode::schrijfwijze_data()
{
    QTest::addColumn<QString>("getypt");
    QTest::newRow("as printed") << "36JW-C222-2U";
    QTest::newRow("lower case") << "36jw-c222-2u";
    QTest::newRow("without hyphens") << "36JWC2222U";
    QTest::newRow("blanks around and between") << " 36JW C222 2U ";
}

// Case, blanks and hyphens do not matter.
void TstBladcode::schrijfwijze()
{
    QFETCH(QString, getypt);
    const auto blad = LeesBladcode(getypt.toStdString());
    QVERIFY(blad);
    // However it was typed, the code is written back in its one printed form.
    QCOMPARE(QString::fromStdString(MaakBladcode(*blad)), QStringLiteral("36JW-C222-2U"));
}

void TstBladcode::nietTeDragen_data()
{
    QTest::addColumn<int>("max1");
    QTest::addColumn<int>("cijfers");
    QTest::addColumn<int>("teken");
    QTest::addColumn<unsigned>("zaad");
    // Each row goes one step past a single limit and keeps the rest in range. The u suffix is
    // needed because the value's type must match the unsigned column.
    QTest::newRow("largest value above 999999") << 1000000 << -1 << int(Teken::Positief) << 0u;
    QTest::newRow("largest value below -99999") << -100000 << -1 << int(Teken::Positief) << 0u;
    QTest::newRow("four digits after the comma") << 10 << 4 << int(Teken::Positief) << 0u;
    QTest::newRow("seed beyond the last") << 10 << -1 << int(Teken::Positief) << 923521u;
}

void TstBladcode::nietTeDragen()
{
    QFETCH(int, max1);
    QFETCH(int, cijfers);
    QFETCH(int, teken);
    QFETCH(unsigned, zaad);
    // Only std::invalid_argument passes; returning a code or throwing another type fails.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             MaakBladcode({Instellingen(max1, 10, static_cast<Teken>(teken), cijfers, true), zaad}));
}

// Thirty sheets of a set are thirty different sheets, each as its own code
// draws it.
void TstBladcode::klassetVerschillend()
{
    // Ten below the number of seeds, with thirty sheets asked: counting straight up from there
    // would pass the last seed, 923520, and MaakBladcode throws beyond it.
    const std::vector<Bladgegevens> set = Klasset(SomInstellingen{}, 30, BladcodeZaden - 10);
    QCOMPARE(set.size(), std::size_t{30});
    QSet<QString> codes;
    QSet<QString> bladen;
    for (const Bladgegevens& blad : set) {
        const std::string code = MaakBladcode(blad);
        codes << QString::fromStdString(code);
        // Drawn from the code as read back, not from blad, so this is the sheet someone typing the
        // code gets. Different codes alone would not prove different sums.
        bladen << Sommen(TrekBlad(*LeesBladcode(code)));
    }
    QCOMPARE(codes.size(), 30);
    QCOMPARE(bladen.size(), 30);
}

// Runs without a GUI application, so no display is needed; a test that opens a window could not be
// added here as it stands.
QTEST_GUILESS_MAIN(TstBladcode)
#include "tst_bladcode.moc"
