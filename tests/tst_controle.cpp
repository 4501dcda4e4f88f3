// SPDX-License-Identifier: GPL-3.0-or-later
// One sum without a window: its product, and the judging of answers.

#include "controle.h"
#include "getallen.h"

#include <QtTest>

// Table-driven tests check how one sum is worked out and how answers to it are judged. Qt Test
// runs a slot once for each row of the _data slot with the same name, so a column's name and type
// must match the QFETCH that reads it. One large table feeds ExactProduct, ProductTekst and
// AntwoordGoed together, so a row ties the product to the answers it accepts. Two small tables
// cover the checks on whole and decimal number texts.
class TstControle : public QObject {
    Q_OBJECT

private slots:
    void som_data();
    void som();
    void geenGeheelGetal_data();
    void geenGeheelGetal();
    void geenGetal_data();
    void geenGetal();
};

// One row a sum: its exact product (null: a term is no plain decimal
// text), the product as the solutions sheet writes it (null: a term cannot
// be read), and the answers judged right and wrong.
void TstControle::som_data()
{
    QTest::addColumn<QString>("term1");
    QTest::addColumn<QString>("term2");
    QTest::addColumn<bool>("geheel");
    QTest::addColumn<QString>("exact");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QStringList>("goed");
    QTest::addColumn<QStringList>("fout");

    // A nullptr becomes a null QString, which som() tells apart with isNull() as "no result"; an
    // empty literal would instead demand an empty text.
    const auto tekst = [](const char* t) { return t ? QString::fromLatin1(t) : QString(); };
    const auto rij = [&tekst](const char* t1, const char* t2, bool geheel, const char* exact, const char* product,
                              const QStringList& goed = {}, const QStringList& fout = {}) {
        QTest::addRow("%s x %s", t1, t2) << t1 << t2 << geheel << tekst(exact) << tekst(product) << goed << fout;
    };
    // Whole numbers.
    rij("7", "8", true, "56", "56", {"56", " 56 ", "56,0", "56.0", "5.6e1"}, {"56,5", "-56", "abc", "", "5.6.0"});
    rij("3", "4", true, "12", "12");
    // A zero product of whole terms carries no minus, whichever term is negative.
    rij("-9", "0", true, "0", "0", {"0"});
    rij("12", "0", true, "0", "0");
    rij("-12", "0", true, "0", "0");
    // This product needs 40 bits, so 32-bit arithmetic would overflow.
    rij("999999", "999999", true, "999998000001", "999998000001", {"999998000001"}, {"999998000000"});
    // Decimals: the product is cut, never rounded, at three digits, and so
    // is the answer before it is compared.
    rij("2,5", "3,25", false, "8,125", "8,125", {"8,125", "8.125", "8,1259", "8,12500", "8125e-3"}, {"8,12", "8,13"});
    // Cutting goes towards zero for negatives as well: -8,1259 becomes -8,125 and is right.
    rij("-2,5", "3,25", false, "-8,125", "-8,125", {"-8,125", "-8,1259"}, {"-8,13"});
    // The exact product has one decimal; the solutions text fills it up to three.
    rij("2,5", "3", false, "7,5", "7,500");
    rij("0,5", "0,5", false, "0,25", "0,250", {"0,25", "0,250", "0,2500"}, {"0,2"});
    rij("-0,5", "-0,5", false, "0,25", "0,250", {"0,25"});
    rij("-3", "-0,5", false, "1,5", "1,500");
    rij("1,234", "1,1", false, "1,3574", "1,357");
    // Rounding 7,006652 would give 7,007, which is listed as wrong.
    rij("1,234", "5,678", false, "7,006652", "7,006", {"7,006", "7,0069"}, {"7,007"});
    rij("123,456", "987,654", false, "121931,812224", "121931,812", {"121931,812"}, {"121931,813"});
    // A whole product keeps no comma.
    rij("1,5", "2", false, "3,0", "3", {"3", "3,0"});
    // The exact product keeps the decimals of both terms together, here 1 + 0, hence 10,0. The
    // solutions text drops them only when the product is whole: -6,50 below becomes -6,500.
    rij("2,5", "4", false, "10,0", "10");
    rij("-1,5", "2", false, "-3,0", "-3");
    rij("-3,25", "2", false, "-6,50", "-6,500");
    // Products beyond 15 significant digits keep their third decimal.
    rij("753159,261", "877820,367", false, "661138538900,468787", "661138538900,468",
        {"661138538900,468", "661138538900,4687"}, {"661138538900,469"});
    rij("999999,999", "999999,999", false, "999999998000,000001", "999999998000,000",
        {"999999998000", "999999998000,000"}, {"999999998000,001"});
    // The exact product has 25 significant digits, more than an x87 long double holds.
    rij("2147483647,999", "2147483647,999", false, "4611686018423092936,704001", "4611686018423092936,704");
    // Below 0,0001: fixed form, never an exponent, and no sign on zero.
    rij("0,01", "0,005", false, "0,00005", "0,000", {"0", "0,00005", "5E-5"}, {"0,001"});
    rij("0,012", "0,003", false, "0,000036", "0,000", {"0,000"});
    rij("0,001", "0,01", false, "0,00001", "0,000");
    // The exact text keeps its minus, but once cut to 0,000 the sign goes.
    rij("-0,001", "0,01", false, "-0,00001", "0,000");
    rij("0,012", "0,009", false, "0,000108", "0,000");
    rij("0,5", "0,002", false, "0,0010", "0,001");
    // Terms that are no plain decimal text.
    rij("1E3", "2", true, nullptr, "2000");
    // No product can be made here, whereas 1E3 above still reads as 1000 and gives 2000.
    rij("", "2", true, nullptr, nullptr);
    rij("1,2,3", "1", false, nullptr, nullptr);
    rij("-", "1", true, nullptr, nullptr);
}

void TstControle::som()
{
    QFETCH(QString, term1);
    QFETCH(QString, term2);
    QFETCH(bool, geheel);
    QFETCH(QString, exact);
    QFETCH(QString, product);
    QFETCH(QStringList, goed);
    QFETCH(QStringList, fout);
    const std::string t1 = term1.toStdString();
    const std::string t2 = term2.toStdString();

    const auto uitkomst = ExactProduct(t1, t2);
    // A mismatch ends the test here, so the optional is only dereferenced when the row expects a
    // value.
    QCOMPARE(uitkomst.has_value(), !exact.isNull());
    if (uitkomst)
        QCOMPARE(QString::fromStdString(*uitkomst), exact);

    // An exception of another type than GetalFout fails the row too.
    if (product.isNull())
        QVERIFY_THROWS_EXCEPTION(GetalFout, ProductTekst(t1, t2));
    else
        QCOMPARE(QString::fromStdString(ProductTekst(t1, t2)), product);

    // Rows without answers skip both loops and test the products alone.
    for (const QString& antwoord : goed)
        QVERIFY2(AntwoordGoed(antwoord.toStdString(), t1, t2, geheel), qPrintable("'" + antwoord + "' is right"));
    for (const QString& antwoord : fout)
        QVERIFY2(!AntwoordGoed(antwoord.toStdString(), t1, t2, geheel), qPrintable("'" + antwoord + "' is wrong"));
}

void TstControle::geenGeheelGetal_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<bool>("geen");
    // Blanks in front and a hexadecimal $ are accepted; the next list shows that a blank behind is
    // not.
    for (const char* tekst : {"12", "  12", "-3", "$A"})
        QTest::newRow(tekst) << tekst << false;
    // The quotes make the blank in '12 ' visible in the row's name and give the empty text a name.
    for (const char* tekst : {"12 ", "1,5", "abc", ""})
        QTest::addRow("'%s'", tekst) << tekst << true;
}

void TstControle::geenGeheelGetal()
{
    QFETCH(QString, tekst);
    QFETCH(bool, geen);
    QCOMPARE(GeenGeheelGetal(tekst.toStdString()), geen);
}

void TstControle::geenGetal_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<bool>("geen");
    // A lone full stop counts as a number: it becomes a comma, which reads as zero.
    for (const char* tekst : {"2,5", "2.5", " 2.5 ", ".", "1e3"})
        QTest::addRow("'%s'", tekst) << tekst << false;
    for (const char* tekst : {"2.5.1", "abc", ""})
        QTest::addRow("'%s'", tekst) << tekst << true;
}

void TstControle::geenGetal()
{
    QFETCH(QString, tekst);
    QFETCH(bool, geen);
    QCOMPARE(GeenGetal(tekst.toStdString()), geen);
}

QTEST_APPLESS_MAIN(TstControle)
#include "tst_controle.moc"
