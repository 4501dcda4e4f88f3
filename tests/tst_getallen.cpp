// SPDX-License-Identifier: GPL-3.0-or-later
#include "getallen.h"

#include <QtTest>

#include <array>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <set>
#include <vector>

// Tests of reading, writing, trimming and cutting number texts with a decimal comma, and of the
// random generator. The _data slots supply rows of input and expected result; a global table on
// top repeats each test under two locales, which init() sets before each run. Expected long
// doubles are compared bit for bit, so the tables assume the x87 format with a 64-bit mantissa.
// That type must be declared as a metatype here before a column or QFETCH can carry it.
Q_DECLARE_METATYPE(long double)

namespace {

using Limieten = std::numeric_limits<long double>;

// The length comes from the array, so zero bytes inside a text count. The view owns nothing: the
// array must outlive it.
std::string_view Zicht(const QByteArray& tekst)
{
    return {tekst.constData(), static_cast<std::size_t>(tekst.size())};
}

// Copies by length as well, so a zero byte does not cut the result short before it is compared.
QByteArray Bytes(const std::string& tekst)
{
    return QByteArray(tekst.data(), static_cast<qsizetype>(tekst.size()));
}

// Enough digits to tell any two long doubles apart.
QByteArray Toon(long double waarde)
{
    // Ample room: sign, 21 digits, decimal sign and an exponent such as e-4951 take about 30
    // characters.
    char tekst[64];
    std::snprintf(tekst, sizeof tekst, "%.21Lg", waarde);
    return tekst;
}

// Bit-for-bit: negative zero must stay negative.
bool Zelfde(long double a, long double b)
{
    // The comparison alone holds for 0.0 and -0.0; the sign bit tells them apart.
    return a == b && std::signbit(a) == std::signbit(b);
}

QByteArray Tag(const QByteArray& tekst) { return "'" + tekst + "'"; }

// The table of a text operation: a text and what the operation makes of it.
void TekstKolommen()
{
    QTest::addColumn<QByteArray>("tekst");
    QTest::addColumn<QByteArray>("uitkomst");
}

// Checks the operation on the row's text, byte for byte.
void VergelijkBewerking(std::string (*bewerking)(std::string_view))
{
    // QFETCH finds the row of the running test, so it works in a helper too. A failed comparison
    // returns from this helper only, so callers should do nothing after it.
    QFETCH(QByteArray, tekst);
    QFETCH(QByteArray, uitkomst);
    QCOMPARE(Bytes(bewerking(Zicht(tekst))), uitkomst);
}

// Chi-square bound that a fair generator exceeds with a probability far
// below 1e-8, whatever the number of cells.
double ChiKwadraatGrens(int vrijheidsgraden)
{
    // A chi-square value has mean k and variance 2k for k degrees of freedom. The bound lies ten
    // standard deviations plus 20 above the mean: for k = 10 that is 10 + 44.7 + 20, about 74.7.
    return vrijheidsgraden + 10.0 * std::sqrt(2.0 * vrijheidsgraden) + 20.0;
}

}  // namespace

// The two global locale rows multiply with a test's own rows, so a table of 11 rows gives 22 runs.
// A test without a table, such as willekeurigZaad, runs twice.
class TestGetallen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data();
    void init();
    void cleanupTestCase();

    void leesGeheelGetal_data();
    void leesGeheelGetal();
    void leesGetal_data();
    void leesGetal();
    void puntNaarKommaEnLezen_data();
    void puntNaarKommaEnLezen();
    void schrijfGeheelGetal_data();
    void schrijfGeheelGetal();
    void schrijfGetal_data();
    void schrijfGetal();
    void schrijfEnTerugLezen_data();
    void schrijfEnTerugLezen();
    void bijsnijden_data();
    void bijsnijden();
    void puntNaarKomma_data();
    void puntNaarKomma();
    void decimalenAfkappen_data();
    void decimalenAfkappen();
    void willekeurigBereik_data();
    void willekeurigBereik();
    void willekeurigGelijkverdeeld_data();
    void willekeurigGelijkverdeeld();
    void willekeurigZaad();
};

// Every test runs under the plain C locale and under a Dutch one whose
// decimal separator is a comma, as the window's setlocale may leave it.
void TestGetallen::initTestCase_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QByteArray>("decimaalteken");
    QTest::newRow("C") << QByteArray("C") << QByteArray(".");
    QTest::newRow("nl_NL") << QByteArray("nl_NL.UTF-8") << QByteArray(",");
}

void TestGetallen::init()
{
    QFETCH_GLOBAL(QByteArray, locale);
    QFETCH_GLOBAL(QByteArray, decimaalteken);
    // setlocale gives null when the system lacks the locale. The failure in init() then keeps the
    // test itself from running under the wrong locale.
    QVERIFY2(std::setlocale(LC_ALL, locale.constData()) != nullptr,
             "locale " + locale + " is not installed (see scripts/vereisten.sh)");
    // Without this check, a Dutch locale that uses a full stop would let the comma runs pass
    // without proving anything.
    QCOMPARE(QByteArray(std::localeconv()->decimal_point), decimaalteken);
}

// The locale belongs to the whole process, so it is put back after the last test.
void TestGetallen::cleanupTestCase() { std::setlocale(LC_ALL, "C"); }

void TestGetallen::leesGeheelGetal_data()
{
    QTest::addColumn<QByteArray>("tekst");
    QTest::addColumn<bool>("leesbaar");
    QTest::addColumn<int>("waarde");

    const auto leest = [](const QByteArray& tekst, int waarde) {
        QTest::newRow(Tag(tekst).constData()) << tekst << true << waarde;
    };
    const auto faalt = [](const char* tag, const QByteArray& tekst) {
        // The 0 is a filler: for a row that must fail, only the exception and its message are
        // checked.
        QTest::newRow(tag) << tekst << false << 0;
    };
    const auto faaltTekst = [&](const QByteArray& tekst) { faalt(Tag(tekst).constData(), tekst); };

    for (const char* nul : {"0", "-0", "+0", "00"}) leest(nul, 0);
    leest("007", 7);
    leest("+5", 5);
    leest("  12", 12);
    leest(" -5", -5);
    leest("-3", -3);
    leest("12", 12);
    // Blanks are skipped in front of the number but not behind it.
    faaltTekst("12 ");
    faalt("empty", "");
    faalt("one blank", " ");
    // A sign must be followed at once by a digit or a hexadecimal prefix, and a whole number takes
    // no decimals or exponent.
    for (const char* t : {"-", "+", "- 5", "--5", "+-5", "1,0", "1.0", "1e3", "12a", "1,5", "abc"})
        faaltTekst(t);
    // Of the characters up to the blank, only the blank itself may lead: a tab or line feed fails.
    faalt("tab before 12", "\t12");
    faalt("line feed before 12", "\n12");
    faalt("code 1 after 12", "12\x01");

    // The range is not symmetric: 2147483648 fails, but with a minus it is the lowest value and
    // must be read.
    leest("2147483647", 2147483647);
    faaltTekst("2147483648");
    leest("-2147483648", std::numeric_limits<std::int32_t>::min());
    faaltTekst("-2147483649");
    // Leading zeros must not count as digits, so a limit on the text's length would be wrong.
    leest("0000000000000000000000000002147483647", 2147483647);
    // Too large for 64 bits as well, so overflow has to be noticed while the digits are read.
    faaltTekst("99999999999999999999999999999");
    faaltTekst("-99999999999999999999999999999");

    for (const char* t : {"$1A", "x1a", "X1A", "0x1A", "0X1a", "$1a", "+$1A", " $1A"}) leest(t, 26);
    leest("$A", 10);
    leest("-$10", -16);
    leest("-0x10", -16);
    // A prefix needs at least one digit after it, the sign goes before the prefix, and exactly one
    // zero may precede the x.
    for (const char* t : {"$", "x", "X", "0x", "0X", "$G", "$-5", "$+5", "-$", "00x1", "$1 ", "$ 1", "0x1G"})
        faaltTekst(t);
    leest("$7FFFFFFF", 2147483647);
    // Hexadecimal texts fill all 32 bits, and the top bit makes the result negative: $80000000 is
    // the lowest value and $FFFFFFFF is -1. A 33rd bit fails.
    leest("$80000000", std::numeric_limits<std::int32_t>::min());
    leest("$FFFFFFFF", -1);
    leest("$0FFFFFFFF", -1);
    leest("$ffffffff", -1);
    leest("$00000000000000000000000001", 1);
    faaltTekst("$100000000");
    faaltTekst("$FFFFFFFFFFFFFFFFFFFF");
    // The minus negates the 32 bits with wrap-around.
    leest("-$80000000", std::numeric_limits<std::int32_t>::min());
    // $FFFFFFFF is -1, so the minus gives 1. In the same way 0x80000001 is -2147483647 and becomes
    // positive.
    leest("-$FFFFFFFF", 1);
    leest("-0x80000001", 2147483647);
}

void TestGetallen::leesGeheelGetal()
{
    QFETCH(QByteArray, tekst);
    QFETCH(bool, leesbaar);
    QFETCH(int, waarde);
    try {
        const std::int32_t gelezen = LeesGeheelGetal(Zicht(tekst));
        // Reached only when nothing was thrown; a row that should fail stops here and shows what
        // was read.
        QVERIFY2(leesbaar, "read as " + QByteArray::number(gelezen));
        QCOMPARE(gelezen, waarde);
    } catch (const GetalFout& fout) {
        QVERIFY2(!leesbaar, fout.what());
        // The message quotes the text as it was given, with its blanks and control characters.
        QCOMPARE(QByteArray(fout.what()), "'" + tekst + "' is not a valid integer value");
    }
}

void TestGetallen::leesGetal_data()
{
    QTest::addColumn<QByteArray>("tekst");
    QTest::addColumn<bool>("leesbaar");
    QTest::addColumn<long double>("waarde");

    const auto leest = [](const char* tag, const QByteArray& tekst, long double waarde) {
        QTest::newRow(tag) << tekst << true << waarde;
    };
    const auto leestTekst = [&](const QByteArray& tekst, long double waarde) {
        leest(Tag(tekst).constData(), tekst, waarde);
    };
    const auto faalt = [](const char* tag, const QByteArray& tekst) {
        QTest::newRow(tag) << tekst << false << 0.0L;
    };
    const auto faaltTekst = [&](const QByteArray& tekst) { faalt(Tag(tekst).constData(), tekst); };

    // Unlike a whole number, this one may have blanks behind it as well as in front.
    for (const char* t : {"2,5", "2,50", "02,5", " 2,5 ", "+2,5", "25e-1", "0,25E1"}) leestTekst(t, 2.5L);
    leestTekst("-7", -7.0L);
    leestTekst("5,", 5.0L);
    leestTekst(",5", 0.5L);
    // A comma without digits is enough to read as zero, even with a bare e after it; an exponent
    // letter with neither digit nor comma fails below.
    leestTekst(",", 0.0L);
    leestTekst(",e", 0.0L);
    leestTekst("-,", -0.0L);
    leestTekst("-0", -0.0L);
    leestTekst("-0,000e3", -0.0L);
    for (const char* t : {"1e3", "1E3", "1E+3"}) leestTekst(t, 1000.0L);
    // An exponent letter without digits counts as exponent 0.
    for (const char* t : {"5e", "5E+", "5e-"}) leestTekst(t, 5.0L);
    leestTekst("1,5e-1", 0.15L);
    leestTekst("1E0500", 1e500L);
    faaltTekst("1E5000");
    faalt("empty", "");
    faalt("one blank", " ");
    for (const char* t : {"-", "+", "E", "e5", "-e1", "+E"}) faaltTekst(t);
    faalt("tab before 5", "\t5");
    faalt("tab after 5", "5\t");
    // A full stop is not accepted as decimal sign here, which is why answers pass through
    // PuntNaarKomma first.
    for (const char* t : {"2.5", "1.000", "1,2,3", "1 5", "1 000", "- 5", "12abc", "1E+-2", "1E2,5", "1E2E3", "1e 5"})
        faaltTekst(t);

    // Rounded once, straight from the decimal value.
    leestTekst("0,1", 0.1L);
    leestTekst("-0,3", -0.3L);
    // The expected literals are rounded by the compiler to the nearest long double, so a reader
    // that rounds twice can miss them by one bit.
    leestTekst("121932631112,635", 121932631112.635L);
    leestTekst("9999999999999999999", 9999999999999999999.0L);
    leestTekst("99999999999999999999", 99999999999999999999.0L);
    // 10^27 is the largest power of ten that a 64-bit mantissa holds exactly, since 5^27 is below
    // 2^64 and 5^28 is not. From 1e28 on, scaling by a stored power already brings in a rounding.
    leestTekst("1e27", 1e27L);
    leestTekst("1e28", 1e28L);
    leestTekst("1e-27", 1e-27L);
    leestTekst("1e-28", 1e-28L);
    leestTekst("123456789012345678e-27", 123456789012345678e-27L);
    leestTekst("3,14159265358979323846264338327950288", 3.14159265358979323846264338327950288L);
    // 2^64 + 1 and 2^64 + 3 lie exactly between two neighbours: ties go to even.
    leestTekst("18446744073709551617", 18446744073709551616.0L);
    // Above 2^64 the neighbours lie 2 apart. 2^64 + 3 is halfway between + 2 and + 4, and + 4 has
    // the even mantissa.
    leestTekst("18446744073709551619", 18446744073709551620.0L);
    const QByteArray veelNullen(20000, '0');
    leest("2^64 + 1 with 20000 zero decimals", "18446744073709551617," + veelNullen, 18446744073709551616.0L);
    // The last 1 lifts the value just above the tie, so it rounds up to 2^64 + 2. Digits far
    // behind the comma may therefore not be ignored.
    leest("2^64 + 1 with 20000 zeros, then 1", "18446744073709551617," + veelNullen + "1",
          18446744073709551618.0L);
    leest("5000 leading zeros", QByteArray(5000, '0') + "1,5", 1.5L);
    // Neither 10^-4999 nor 10^4999 fits in a long double, but their product is 1. The exponent has
    // to be combined with the position of the digits before anything is scaled.
    leest("10^-4999 written out, times E4999", "0," + QByteArray(4998, '0') + "1E4999", 1.0L);
    leest("10^-4999 written out, times E499", "0," + QByteArray(4998, '0') + "1E499", 1e-4500L);

    // The exponent takes digits only while it is below 500.
    leestTekst("1E00000000499", 1e499L);
    // 0500 is taken digit by digit as 0, 5, 50, 500. In 5000 the reading stops at 500 and the last
    // 0 is left over, so the text fails, even with a negative exponent.
    leestTekst("1E-0500", 1e-500L);
    faaltTekst("1E50000");
    faaltTekst("1E-5000");
    faaltTekst("1E4999");  // reads the exponent 4999 and overflows

    // The edges of the range: too large fails, too small goes towards zero.
    leestTekst("1,18973149535723176502E4932", Limieten::max());
    // Slightly above the largest value but less than half a step, so it rounds back to it. The
    // next text lies past the halfway point and overflows.
    leestTekst("1,18973149535723176505E4932", Limieten::max());
    faaltTekst("1,189731495357231765054E4932");
    faaltTekst("-1,2E4932");
    leestTekst("3,3621031431120935063E-4932", Limieten::min());
    leestTekst("3,6451995318824746025e-4951", Limieten::denorm_min());
    // More than half of the smallest subnormal, about 3,6E-4951, so it rounds up to it; 1e-4951 is
    // less than half and becomes zero.
    leestTekst("2e-4951", Limieten::denorm_min());
    leestTekst("1e-4951", 0.0L);
    leestTekst("1E-4999", 0.0L);
    // The sign survives when a value is too small and becomes zero.
    leestTekst("-1E-4999", -0.0L);
    // Zero stays zero with any exponent that can be read, so a large exponent alone is no
    // overflow.
    leestTekst("0E4999", 0.0L);
}

void TestGetallen::leesGetal()
{
    QFETCH(QByteArray, tekst);
    QFETCH(bool, leesbaar);
    QFETCH(long double, waarde);
    try {
        const long double gelezen = LeesGetal(Zicht(tekst));
        QVERIFY2(leesbaar, "read as " + Toon(gelezen));
        QVERIFY2(Zelfde(gelezen, waarde), Toon(gelezen) + " instead of " + Toon(waarde));
    } catch (const GetalFout& fout) {
        // Some texts hold 20000 digits; the message is cut to keep the report readable.
        QVERIFY2(!leesbaar, QByteArray(fout.what()).left(200));
        QCOMPARE(QByteArray(fout.what()), "'" + tekst + "' is not a valid floating point value");
    }
}

// How an answer field is tested for being a number: the first full stop
// becomes a comma, then the text is read.
void TestGetallen::puntNaarKommaEnLezen_data()
{
    QTest::addColumn<QByteArray>("tekst");
    QTest::addColumn<bool>("leesbaar");

    for (const char* t : {"2,5", "2.5", " 2.5 ", ".", "1e3", "-.5"}) QTest::newRow(Tag(t).constData()) << QByteArray(t) << true;
    // Only the first full stop changes: 2.5.1 becomes 2,5.1 and 2,5.1 becomes 2,5,1, and neither
    // can be read.
    for (const char* t : {"2.5.1", "abc", "2,5.1", "1.000.000"}) QTest::newRow(Tag(t).constData()) << QByteArray(t) << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestGetallen::puntNaarKommaEnLezen()
{
    QFETCH(QByteArray, tekst);
    QFETCH(bool, leesbaar);
    bool gelezen = true;
    try {
        // The value is dropped; what counts is whether reading throws GetalFout.
        LeesGetal(PuntNaarKomma(Zicht(tekst)));
    } catch (const GetalFout&) {
        gelezen = false;
    }
    QCOMPARE(gelezen, leesbaar);
}

void TestGetallen::schrijfGeheelGetal_data()
{
    QTest::addColumn<int>("getal");
    QTest::addColumn<QByteArray>("tekst");

    QTest::newRow("0") << 0 << QByteArray("0");
    QTest::newRow("42") << 42 << QByteArray("42");
    QTest::newRow("-15") << -15 << QByteArray("-15");
    QTest::newRow("7") << 7 << QByteArray("7");
    // No separators between thousands, under the Dutch locale either.
    QTest::newRow("1000000") << 1000000 << QByteArray("1000000");
    QTest::newRow("max") << 2147483647 << QByteArray("2147483647");
    QTest::newRow("min") << std::numeric_limits<std::int32_t>::min() << QByteArray("-2147483648");
}

void TestGetallen::schrijfGeheelGetal()
{
    QFETCH(int, getal);
    QFETCH(QByteArray, tekst);
    QCOMPARE(Bytes(SchrijfGeheelGetal(getal)), tekst);
}

void TestGetallen::schrijfGetal_data()
{
    QTest::addColumn<long double>("getal");
    QTest::addColumn<QByteArray>("tekst");

    const auto rij = [](const char* tag, long double getal, const char* tekst) {
        QTest::newRow(tag) << getal << QByteArray(tekst);
    };
    rij("zero", 0.0L, "0");
    // Writing drops the sign of zero, although reading keeps it.
    rij("negative zero", -0.0L, "0");
    rij("2.5", 2.5L, "2,5");
    rij("100", 100.0L, "100");
    rij("-0.5", -0.5L, "-0,5");
    rij("-7", -7.0L, "-7");
    rij("0.125", 0.125L, "0,125");
    rij("1.5625", 1.5625L, "1,5625");
    rij("0.1", 0.1L, "0,1");
    rij("1/3", 1.0L / 3.0L, "0,333333333333333");
    rij("2/3", 2.0L / 3.0L, "0,666666666666667");
    // Fifteen significant digits in all: two before the comma leave thirteen behind it, and the
    // last is rounded up.
    rij("200/3", 200.0L / 3.0L, "66,6666666666667");
    rij("-200/3", -200.0L / 3.0L, "-66,6666666666667");
    rij("0.0001", 0.0001L, "0,0001");
    rij("0.001", 0.001L, "0,001");
    // Below 0,0001 the exponent form takes over, without padding zeros in the exponent.
    rij("0.00005", 0.00005L, "5E-5");
    rij("0.000005", 0.000005L, "5E-6");
    rij("0.000022", 0.000022L, "2,2E-5");
    rij("0.00001", 0.00001L, "1E-5");
    rij("0.000123456789012345678", 0.000123456789012345678L, "0,000123456789012346");
    rij("123456.789 x 987654.321", 123456.789L * 987654.321L, "121932631112,635");
    // The exact product ends in ,000001, beyond the 15th digit; the zeros that remain are dropped
    // together with the comma.
    rij("999999.999 x 999999.999", 999999.999L * 999999.999L, "999999998000");
    rij("1e14", 1e14L, "100000000000000");
    rij("999999999999999", 999999999999999.0L, "999999999999999");
    rij("123456789012345.6", 123456789012345.6L, "123456789012346");
    // Fifteen digits before the comma are the most in fixed form; a sixteenth switches to the
    // exponent form, without a plus sign.
    rij("10^15", 1e15L, "1E15");
    rij("1234567890123456", 1234567890123456.0L, "1,23456789012346E15");
    rij("12345678901234567890", 12345678901234567890.0L, "1,23456789012346E19");
    rij("10^20", 1e20L, "1E20");
    rij("-1.5 x 10^20", -1.5e20L, "-1,5E20");
    rij("10^4932", 1e4932L, "1E4932");
    rij("10^-4000", 1e-4000L, "1E-4000");
    rij("largest", Limieten::max(), "1,18973149535723E4932");
    rij("-largest", -Limieten::max(), "-1,18973149535723E4932");
    rij("smallest normal", Limieten::min(), "3,36210314311209E-4932");
    rij("smallest subnormal", Limieten::denorm_min(), "3,64519953188247E-4951");

    // Exact ties at the 16th digit go away from zero, where printf would
    // round to even.
    rij("tie 100000000000000.5", 100000000000000.5L, "100000000000001");
    rij("tie -100000000000000.5", -100000000000000.5L, "-100000000000001");
    rij("tie 100000000000001.5", 100000000000001.5L, "100000000000002");
    // The 16th digit is a lone 5 after an even 2: rounding to even would give ,2, but away from
    // zero gives ,3.
    rij("tie 10000000000000.25", 10000000000000.25L, "10000000000000,3");
    rij("tie 1234567890123465", 1234567890123465.0L, "1,23456789012347E15");
    // Rounding 999999999999999,5 carries into a sixteenth digit, so the form must be chosen after
    // rounding: 1E15.
    rij("tie 10^15 - 0.5 carries out", 1e15L - 0.5L, "1E15");
    rij("tie -(10^15 - 0.5)", -(1e15L - 0.5L), "-1E15");
    // The neighbours just below the ties stay down.
    rij("below 100000000000000.5", std::nextafter(100000000000000.5L, 0.0L), "100000000000000");
    // One step below the tie is 999999999999999.49994. Rounding first to 17 digits would turn it
    // into .50 and then wrongly up, so the digits must be rounded once.
    rij("below 10^15 - 0.5", std::nextafter(1e15L - 0.5L, 0.0L), "999999999999999");
    rij("below 1234567890123465", std::nextafter(1234567890123465.0L, 0.0L), "1,23456789012346E15");
    // Around the switch between exponent form and fixed form at 0,0001.
    rij("just above 0.00009999999999999995", 0.00009999999999999995001L, "0,0001");
    // The 16th digit is a 4, so fifteen nines remain and the exponent form stays. The row above
    // rounds up to 0,0001 and gets the fixed form.
    rij("just below 0.00009999999999999995", 0.00009999999999999994999L, "9,99999999999999E-5");
    rij("below 0.0001", std::nextafter(0.0001L, 0.0L), "0,0001");
    rij("0.000099999999999999", 0.000099999999999999L, "9,9999999999999E-5");
}

void TestGetallen::schrijfGetal()
{
    QFETCH(long double, getal);
    QFETCH(QByteArray, tekst);
    QCOMPARE(Bytes(SchrijfGetal(getal)), tekst);
}

// Writing keeps 15 significant digits, and a written text reads back to a
// number that is written the same way again.
void TestGetallen::schrijfEnTerugLezen_data()
{
    QTest::addColumn<long double>("getal");

    QTest::newRow("1/3") << 1.0L / 3.0L;
    QTest::newRow("-2/3") << -2.0L / 3.0L;
    QTest::newRow("pi") << 3.14159265358979323846L;
    QTest::newRow("0.1") << 0.1L;
    QTest::newRow("product") << 123456.789L * 987654.321L;
    QTest::newRow("1/7 x 10^-4") << 1.0L / 7.0L * 1e-4L;
    QTest::newRow("1/7 x 10^15") << 1.0L / 7.0L * 1e15L;
    QTest::newRow("2^-16000") << std::ldexp(1.0L, -16000);
    // Its fifteen digits round down, to 1,18973149535723E4932; rounded up, the text would be too
    // large to read back.
    QTest::newRow("largest") << Limieten::max();
    QTest::newRow("smallest normal") << Limieten::min();
    QTest::newRow("smallest subnormal") << Limieten::denorm_min();
    // 2^50 - 1 units of the smallest subnormal: fewer bits than a normal number has, yet still
    // about 15 digits' worth.
    QTest::newRow("subnormal with 50 bits") << std::ldexp(0x3FFFFFFFFFFFFLL * 1.0L, -16445);
    QTest::newRow("tie 100000000000000.5") << 100000000000000.5L;
    QTest::newRow("below 10^15 - 0.5") << std::nextafter(1e15L - 0.5L, 0.0L);
}

void TestGetallen::schrijfEnTerugLezen()
{
    QFETCH(long double, getal);
    const std::string tekst = SchrijfGetal(getal);
    const long double terug = LeesGetal(tekst);
    // Half a unit in the 15th digit, plus the rounding of the reading.
    const long double grens = std::fabs(getal) * 5.0001e-15L + Limieten::denorm_min();
    // Half a unit in the 15th digit weighs most when the digits start with 1,000: 5E-15 of the
    // value. For the smallest subnormal that share vanishes, so one such step is added to the
    // bound.
    QVERIFY2(std::fabs(terug - getal) <= grens, Bytes(tekst) + " reads as " + Toon(terug));
    QCOMPARE(Bytes(SchrijfGetal(terug)), Bytes(tekst));
}

void TestGetallen::bijsnijden_data()
{
    TekstKolommen();

    QTest::newRow("blanks") << QByteArray(" 12 ") << QByteArray("12");
    QTest::newRow("tab, CR, LF") << QByteArray("\t12\r\n") << QByteArray("12");
    QTest::newRow("blank inside") << QByteArray("1 2") << QByteArray("1 2");
    QTest::newRow("three blanks") << QByteArray("   ") << QByteArray("");
    QTest::newRow("empty") << QByteArray("") << QByteArray("");
    // The length is given because the zero bytes would otherwise end the text, and the literal is
    // split so that the 5 is not taken as part of \x1f.
    QTest::newRow("codes 0, 1 and 31") << QByteArray("\0\x01\x1f" "5 6\x1f\0", 8) << QByteArray("5 6");
    QTest::newRow("code 127 stays") << QByteArray("\x7f" "12") << QByteArray("\x7f" "12");
    // These bytes are negative where char is signed, so a plain "not above blank" comparison would
    // strip them.
    QTest::newRow("non-breaking space stays") << QByteArray("\xc2\xa0" "12 ") << QByteArray("\xc2\xa0" "12");
    QTest::newRow("Latin-1 byte 160 stays") << QByteArray(" \xa0") << QByteArray("\xa0");
    QTest::newRow("nothing to strip") << QByteArray("-2,5") << QByteArray("-2,5");
}

void TestGetallen::bijsnijden()
{
    VergelijkBewerking(Bijsnijden);
}

void TestGetallen::puntNaarKomma_data()
{
    TekstKolommen();

    const auto rij = [](const char* tekst, const char* uitkomst) {
        QTest::newRow(Tag(tekst).constData()) << QByteArray(tekst) << QByteArray(uitkomst);
    };
    rij("12.5", "12,5");
    rij("1.2.3", "1,2.3");
    rij(".5", ",5");
    rij(".", ",");
    rij("12,5", "12,5");
    rij("12", "12");
    // A comma already present does not stop the replacement, so the result may be no number at
    // all.
    rij("1,2.3", "1,2,3");
    rij("", "");
}

void TestGetallen::puntNaarKomma()
{
    VergelijkBewerking(PuntNaarKomma);
}

void TestGetallen::decimalenAfkappen_data()
{
    QTest::addColumn<QByteArray>("tekst");
    QTest::addColumn<int>("n");
    QTest::addColumn<QByteArray>("uitkomst");

    const auto rij = [](const char* tekst, int n, const char* uitkomst) {
        // The tag includes n because texts such as '1,5' and '7,' occur with different values of
        // it.
        QTest::addRow("'%s', %d", tekst, n) << QByteArray(tekst) << n << QByteArray(uitkomst);
    };
    rij("3,375", 3, "3,375");
    rij("1,5625", 3, "1,562");
    rij("2,5", 3, "2,500");
    rij("-0,5", 3, "-0,500");
    rij("7,", 3, "7,000");
    // A text without a comma gets no decimals, while '7,' above is filled up to 7,000.
    rij("12", 3, "12");
    rij("66,6666666666667", 1, "66,6");
    rij("33,3333333333333", 1, "33,3");
    rij("50", 1, "50");
    rij(",5", 3, ",500");
    rij("-,", 1, "-,0");
    rij("0,99999", 3, "0,999");
    rij("1,5", 5, "1,50000");
    rij("7,", 5, "7,00000");
    // With n = 0 the digits go but the comma stays.
    rij("1,5", 0, "1,");
    rij("1,2,3", 3, "1,2,3");

    // Exponent form: the plain decimal expansion of the value, cut.
    rij("2,2E-5", 3, "0,000");
    // The minus stays even when only zeros are left.
    rij("-2,2e-5", 3, "-0,000");
    rij("5E-5", 3, "0,000");
    rij("8125e-3", 3, "8,125");
    rij("5e2", 3, "500");
    rij("2,5E0", 3, "2,500");
    rij("0,25E1", 3, "2,500");
    rij("-1,5625e0", 3, "-1,562");
    rij("66,6666666666667E0", 1, "66,6");
    rij("1,5e-1", 1, "0,1");
    rij("12345e-2", 1, "123,4");
    rij("0,0012345E3", 3, "1,234");
    // The exponent moves the comma just behind the last digit, where it stays and is padded. In
    // 1,23456789012346E15 below it moves one place further than the 14 decimals, so a zero is
    // added and no comma is written.
    rij("3,7E1", 1, "37,0");
    rij("7,e0", 3, "7,000");
    rij("12e", 3, "12");
    rij("+5e+1", 3, "50");
    rij(" 2,5e1 ", 3, "25,000");
    rij("9,99999999999999E-5", 3, "0,000");
    rij("1,23456789012346E15", 3, "1234567890123460");
    rij("1E-0500", 3, "0,000");
    // Not a number text: left as it is.
    rij("abcE", 3, "abcE");
    rij("E", 3, "E");
    rij("1e 5", 3, "1e 5");
    rij("1,2E3,4", 3, "1,2E3,4");
    // The reader rejects this exponent, and that of the next row overflows, so both texts come
    // back unchanged.
    rij("1E5000", 3, "1E5000");
    rij("1E4999", 3, "1E4999");
}

void TestGetallen::decimalenAfkappen()
{
    QFETCH(QByteArray, tekst);
    QFETCH(int, n);
    QFETCH(QByteArray, uitkomst);
    const QByteArray afgekapt = Bytes(DecimalenAfkappen(Zicht(tekst), n));
    QCOMPARE(afgekapt, uitkomst);

    // A number text in exponent form must give a number text again, never
    // larger in size.
    if (!tekst.contains('E') && !tekst.contains('e')) return;
    long double waarde = 0.0L;
    try {
        waarde = LeesGetal(Zicht(tekst));
    } catch (const GetalFout&) {
        // Texts that are no number have no value to compare; that they come back unchanged was
        // checked above.
        return;
    }
    // Outside the try on purpose of the check: a result that cannot be read throws GetalFout here
    // and fails the test.
    const long double kort = LeesGetal(Zicht(afgekapt));
    // Sizes are compared without sign, as cutting brings negatives closer to zero: -1,5625 becomes
    // -1,562.
    QVERIFY(std::fabs(kort) <= std::fabs(waarde));
}

void TestGetallen::willekeurigBereik_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("laagste");
    QTest::addColumn<int>("hoogste");

    const int min = std::numeric_limits<std::int32_t>::min();
    QTest::newRow("n = 1") << 1 << 0 << 0;
    // An n of 0 is allowed and gives 0.
    QTest::newRow("n = 0") << 0 << 0 << 0;
    QTest::newRow("n = 2") << 2 << 0 << 1;
    QTest::newRow("n = 11") << 11 << 0 << 10;
    QTest::newRow("n = 1000") << 1000 << 0 << 999;
    QTest::newRow("n = max") << 2147483647 << 0 << 2147483646;
    // A negative n is M + 1 for a negative largest value M: from M to 0.
    QTest::newRow("n = -1") << -1 << -2 << 0;
    // Here M is -11, so twelve values are possible, from -11 to 0.
    QTest::newRow("n = -10") << -10 << -11 << 0;
    QTest::newRow("n = -2147483646") << -2147483646 << -2147483647 << 0;
    // n - 1 would be -2147483648 here and would not even fit for the next row; both expect
    // -2147483647 as the lowest value.
    QTest::newRow("n = min + 1") << min + 1 << -2147483647 << 0;
    QTest::newRow("n = min") << min << -2147483647 << 0;
}

void TestGetallen::willekeurigBereik()
{
    QFETCH(int, n);
    QFETCH(int, laagste);
    QFETCH(int, hoogste);

    // A fixed seed makes the draws the same in each run, so the outcome does not depend on chance.
    ZaaiWillekeurigMet(20240611);
    // Counted in 64 bits: from -2147483647 to 0 there are 2147483648 values, one too many for an
    // int.
    const std::int64_t breedte = std::int64_t{hoogste} - laagste + 1;
    std::set<int> gezien;
    bool onderKwart = false;
    bool bovenKwart = false;
    for (int i = 0; i < 5000; ++i) {
        const int x = Willekeurig(n);
        QVERIFY2(x >= laagste && x <= hoogste, QByteArray::number(x));
        if (breedte <= 20) gezien.insert(x);
        // Tells whether a draw fell in the lowest quarter, multiplied in 64 bits to avoid
        // overflow. With a single value the test is 0 < 1, so both quarters count as reached.
        onderKwart = onderKwart || (x - std::int64_t{laagste}) * 4 < breedte;
        bovenKwart = bovenKwart || (std::int64_t{hoogste} - x) * 4 < breedte;
    }
    // Small ranges are seen whole, large ones reach both ends.
    if (breedte <= 20)
        QCOMPARE(static_cast<std::int64_t>(gezien.size()), breedte);
    QVERIFY(onderKwart);
    QVERIFY(bovenKwart);
}

void TestGetallen::willekeurigGelijkverdeeld_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("laagste");
    QTest::addColumn<int>("waarden");

    QTest::newRow("n = 2") << 2 << 0 << 2;
    QTest::newRow("n = 6") << 6 << 0 << 6;
    QTest::newRow("n = 11") << 11 << 0 << 11;
    QTest::newRow("n = -9") << -9 << -10 << 11;
}

// Each value equally often, and each pair of successive draws too.
void TestGetallen::willekeurigGelijkverdeeld()
{
    QFETCH(int, n);
    QFETCH(int, laagste);
    QFETCH(int, waarden);

    ZaaiWillekeurigMet(977);
    // Gives about 2000 draws for each pair: with 11 values 242000 draws, so each single value is
    // expected 22000 times.
    const int trekkingen = 2000 * waarden * waarden;
    std::vector<double> enkel(static_cast<std::size_t>(waarden));
    std::vector<double> paren(static_cast<std::size_t>(waarden * waarden));
    // Marks that there is no previous draw yet; real values start at 0 after laagste is taken off.
    int vorige = -1;
    for (int i = 0; i < trekkingen; ++i) {
        const int x = Willekeurig(n) - laagste;
        QVERIFY(x >= 0 && x < waarden);
        enkel[static_cast<std::size_t>(x)] += 1;
        // A pair gets its own cell, row by row: with 11 values, 3 followed by 5 is cell 3 * 11 + 5
        // = 38.
        if (vorige >= 0) paren[static_cast<std::size_t>(vorige * waarden + x)] += 1;
        vorige = x;
    }
    const auto chiKwadraat = [](const std::vector<double>& tellingen, double totaal) {
        const double verwacht = totaal / static_cast<double>(tellingen.size());
        double som = 0;
        for (double t : tellingen) som += (t - verwacht) * (t - verwacht) / verwacht;
        return som;
    };
    const double chiEnkel = chiKwadraat(enkel, trekkingen);
    // The first draw has no predecessor, so there is one pair fewer than there are draws.
    const double chiParen = chiKwadraat(paren, trekkingen - 1);
    QVERIFY2(chiEnkel < ChiKwadraatGrens(waarden - 1), QByteArray::number(chiEnkel));
    // The total is fixed, which takes away one degree of freedom: 121 cells leave 120, for a bound
    // of about 295.
    QVERIFY2(chiParen < ChiKwadraatGrens(waarden * waarden - 1), QByteArray::number(chiParen));
}

void TestGetallen::willekeurigZaad()
{
    const auto reeks = [] {
        // With 32 draws out of a thousand million values, two different series are practically
        // certain to differ somewhere.
        std::array<std::int32_t, 32> getallen{};
        for (auto& g : getallen) g = Willekeurig(1000000000);
        return getallen;
    };
    ZaaiWillekeurigMet(1);
    const auto eerste = reeks();
    ZaaiWillekeurigMet(1);
    QVERIFY(reeks() == eerste);
    ZaaiWillekeurigMet(2);
    QVERIFY(reeks() != eerste);

    // The clock moves on between two seedings.
    ZaaiWillekeurig();
    // Drawn before the second seeding, since both series come from the same generator.
    const auto klok1 = reeks();
    ZaaiWillekeurig();
    QVERIFY(reeks() != klok1);
}

QTEST_APPLESS_MAIN(TestGetallen)

#include "tst_getallen.moc"
