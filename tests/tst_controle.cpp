// SPDX-License-Identifier: GPL-3.0-or-later
// Judging one answer, without a window.

#include "controle.h"

#include <QtTest>

class TstControle : public QObject {
    Q_OBJECT

private slots:
    void antwoordGoed_data();
    void antwoordGoed();
    void exactProduct_data();
    void exactProduct();
    void geenGeheelGetal_data();
    void geenGeheelGetal();
    void geenGetal_data();
    void geenGetal();
};

void TstControle::antwoordGoed_data()
{
    QTest::addColumn<QString>("term1");
    QTest::addColumn<QString>("term2");
    QTest::addColumn<bool>("geheel");
    QTest::addColumn<QString>("antwoord");
    QTest::addColumn<bool>("goed");

    const auto rij = [](const char* t1, const char* t2, bool geheel, const char* antwoord, bool goed) {
        QTest::addRow("%s x %s = '%s'", t1, t2, antwoord) << t1 << t2 << geheel << antwoord << goed;
    };
    // Whole numbers.
    rij("7", "8", true, "56", true);
    rij("7", "8", true, " 56 ", true);
    rij("7", "8", true, "56,0", true);
    rij("7", "8", true, "56.0", true);
    rij("7", "8", true, "5.6e1", true);
    rij("7", "8", true, "56,5", false);
    rij("7", "8", true, "-56", false);
    rij("7", "8", true, "abc", false);
    rij("7", "8", true, "", false);
    rij("7", "8", true, "5.6.0", false);
    rij("-9", "0", true, "0", true);
    rij("999999", "999999", true, "999998000001", true);
    rij("999999", "999999", true, "999998000000", false);
    // Decimals: cut, never rounded, at three digits.
    rij("2,5", "3,25", false, "8,125", true);
    rij("2,5", "3,25", false, "8.125", true);
    rij("2,5", "3,25", false, "8,1259", true);
    rij("2,5", "3,25", false, "8,12500", true);
    rij("2,5", "3,25", false, "8125e-3", true);
    rij("2,5", "3,25", false, "8,12", false);
    rij("2,5", "3,25", false, "8,13", false);
    rij("1,5", "2", false, "3", true);
    rij("1,5", "2", false, "3,0", true);
    rij("0,5", "0,5", false, "0,25", true);
    rij("0,5", "0,5", false, "0,250", true);
    rij("0,5", "0,5", false, "0,2500", true);
    rij("0,5", "0,5", false, "0,2", false);
    rij("1,234", "5,678", false, "7,006", true);
    rij("1,234", "5,678", false, "7,0069", true);
    rij("1,234", "5,678", false, "7,007", false);
    rij("-2,5", "3,25", false, "-8,125", true);
    rij("-2,5", "3,25", false, "-8,1259", true);
    rij("-2,5", "3,25", false, "-8,13", false);
    rij("-0,5", "-0,5", false, "0,25", true);
    rij("123,456", "987,654", false, "121931,812", true);
    rij("123,456", "987,654", false, "121931,813", false);
    // Products with more than 15 significant digits keep their third decimal.
    rij("753159,261", "877820,367", false, "661138538900,468", true);
    rij("753159,261", "877820,367", false, "661138538900,4687", true);
    rij("753159,261", "877820,367", false, "661138538900,469", false);
    rij("999999,999", "999999,999", false, "999999998000", true);
    rij("999999,999", "999999,999", false, "999999998000,000", true);
    rij("999999,999", "999999,999", false, "999999998000,001", false);
    // Products below 0,0001 cut to zero.
    rij("0,01", "0,005", false, "0", true);
    rij("0,01", "0,005", false, "0,00005", true);
    rij("0,01", "0,005", false, "5E-5", true);
    rij("0,01", "0,005", false, "0,001", false);
    rij("0,012", "0,003", false, "0,000", true);
}

void TstControle::antwoordGoed()
{
    QFETCH(QString, term1);
    QFETCH(QString, term2);
    QFETCH(bool, geheel);
    QFETCH(QString, antwoord);
    QFETCH(bool, goed);
    QCOMPARE(AntwoordGoed(antwoord.toStdString(), term1.toStdString(), term2.toStdString(), geheel), goed);
}

void TstControle::exactProduct_data()
{
    QTest::addColumn<QString>("term1");
    QTest::addColumn<QString>("term2");
    QTest::addColumn<QString>("product");   // null: not a plain decimal term

    const auto rij = [](const char* a, const char* b, const char* p) {
        QTest::addRow("%s x %s", a, b) << a << b << (p ? QString::fromLatin1(p) : QString());
    };
    rij("7", "8", "56");
    rij("2,5", "3,25", "8,125");
    rij("0,5", "0,5", "0,25");
    rij("-3,25", "2", "-6,50");
    rij("-3", "-0,5", "1,5");
    rij("12", "0", "0");
    rij("753159,261", "877820,367", "661138538900,468787");
    rij("2147483647,999", "2147483647,999", "4611686018423092936,704001");
    rij("1E3", "2", nullptr);
    rij("", "2", nullptr);
    rij("1,2,3", "1", nullptr);
    rij("-", "1", nullptr);
}

void TstControle::exactProduct()
{
    QFETCH(QString, term1);
    QFETCH(QString, term2);
    QFETCH(QString, product);
    const auto uitkomst = ExactProduct(term1.toStdString(), term2.toStdString());
    QCOMPARE(uitkomst.has_value(), !product.isNull());
    if (uitkomst)
        QCOMPARE(QString::fromStdString(*uitkomst), product);
}

void TstControle::geenGeheelGetal_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<bool>("geen");
    for (const char* tekst : {"12", "  12", "-3", "$A"})
        QTest::newRow(tekst) << tekst << false;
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
