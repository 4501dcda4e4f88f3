// The sheet in the window: sums, answer fields, checking, series and points.

#include "venster.h"

#include <QApplication>

class TstOefenblad : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void sommenVolgenDeStandaard();
    void oordeelInHetVenster_data();
    void oordeelInHetVenster();
    void puntenOverDeReeks();
    void controleerTweemaalTeltEenmaal();
    void enterGaatNaarVolgendeRij();
    void verlatenMaaktNetjes_data();
    void verlatenMaaktNetjes();
    void klikMaaktLeegEnVerbergtVolgende();
    void volgendeOefeningMaaktNieuwBlad();
};

namespace {

// Types the right product into the first `goed` rows and a wrong one into
// the rest; the default sums are whole numbers.
void BeantwoordBlad(const Venster& v, int goed)
{
    for (int rij = 1; rij <= 10; ++rij) {
        const int product = v.term1(rij)->text().toInt() * v.term2(rij)->text().toInt();
        v.typ(rij, QString::number(rij <= goed ? product : product + 1));
    }
}

} // namespace

void TstOefenblad::initTestCase()
{
    QApplication::setStyle(QStringLiteral("Fusion"));
}

void TstOefenblad::sommenVolgenDeStandaard()
{
    Venster v;
    QVERIFY(v.toon());
    QSet<int> gezien;
    for (int blad = 0; blad < 30; ++blad) {
        for (int rij = 1; rij <= 10; ++rij) {
            const int a = v.term1(rij)->text().toInt();
            const int b = v.term2(rij)->text().toInt();
            QVERIFY2(b >= 0 && a <= 10 && a >= b, qPrintable(v.sommen().join(' ')));
            QCOMPARE(v.term1(rij)->text(), QString::number(a));
            gezien << a << b;
        }
        v.klik("Kontroleer");
        v.klik("VolgendeOefening");
    }
    QCOMPARE(gezien.size(), 11);
}

void TstOefenblad::oordeelInHetVenster_data()
{
    QTest::addColumn<QString>("term1");
    QTest::addColumn<QString>("term2");
    QTest::addColumn<QString>("antwoord");
    QTest::addColumn<QString>("oordeel");
    QTest::newRow("right") << "7" << "8" << "56.0" << "GOED";
    QTest::newRow("wrong") << "7" << "8" << "56,5" << "FOUT";
    QTest::newRow("empty") << "7" << "8" << "" << "FOUT";
    QTest::newRow("letters") << "7" << "8" << "abc" << "FOUT";
}

void TstOefenblad::oordeelInHetVenster()
{
    QFETCH(QString, term1);
    QFETCH(QString, term2);
    QFETCH(QString, antwoord);
    QFETCH(QString, oordeel);

    Venster v;
    QVERIFY(v.toon());
    v.zetSom(4, term1, term2);
    v.typ(4, antwoord);
    v.klik("Kontroleer");
    QCOMPARE(v.kontrol(4)->text(), oordeel);
    const QColor kleur = oordeel == "GOED" ? QColor(0, 128, 0) : QColor(255, 0, 0);
    QCOMPARE(v.kontrol(4)->palette().color(QPalette::WindowText), kleur);
    QVERIFY(!v.zoek<QPushButton>("VolgendeOefening")->isHidden());
}

void TstOefenblad::puntenOverDeReeks()
{
    Venster v;
    QVERIFY(v.toon());
    BeantwoordBlad(v, 7);
    v.klik("Kontroleer");
    QCOMPARE(v.stand(), (QStringList{"1", "7", "10"}));

    // Correcting two answers replaces the sheet's points.
    BeantwoordBlad(v, 9);
    v.klik("Kontroleer");
    QCOMPARE(v.stand(), (QStringList{"1", "9", "10"}));

    v.klik("VolgendeOefening");
    QCOMPARE(v.stand(), (QStringList{"2", "9", "20"}));
    BeantwoordBlad(v, 4);
    v.klik("Kontroleer");
    QCOMPARE(v.stand(), (QStringList{"2", "13", "20"}));
}

void TstOefenblad::controleerTweemaalTeltEenmaal()
{
    Venster v;
    QVERIFY(v.toon());
    BeantwoordBlad(v, 3);
    v.klik("Kontroleer");
    v.klik("Kontroleer");
    QCOMPARE(v.stand(), (QStringList{"1", "3", "10"}));
}

void TstOefenblad::enterGaatNaarVolgendeRij()
{
    Venster v;
    QVERIFY(v.toon());
    QStringList bezocht;
    for (int stap = 0; stap < 10; ++stap) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        bezocht << QApplication::focusWidget()->objectName();
    }
    QStringList verwacht;
    for (int rij : {2, 3, 4, 5, 6, 7, 8, 9, 10, 1})
        verwacht << QStringLiteral("Oef%1Result").arg(rij);
    QCOMPARE(bezocht, verwacht);

    // Enter only moves on; it checks nothing.
    QTest::keyClicks(v.antwoord(1), "3");
    QTest::keyClick(v.antwoord(1), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(QApplication::focusWidget(), v.antwoord(2));
    QCOMPARE(v.antwoord(1)->text(), QStringLiteral("3"));
    QVERIFY(v.kontrol(1)->text().isEmpty());
}

void TstOefenblad::verlatenMaaktNetjes_data()
{
    QTest::addColumn<QString>("getypt");
    QTest::addColumn<QString>("getoond");
    QTest::newRow("full stop") << "12.5" << "12,5";
    QTest::newRow("two full stops") << "1.2.3" << "";
    QTest::newRow("blanks") << "  42 " << "42";
    QTest::newRow("letters") << "abc" << "";
    QTest::newRow("exponent") << "1e3" << "1e3";
    QTest::newRow("comma") << "7,25" << "7,25";
}

void TstOefenblad::verlatenMaaktNetjes()
{
    QFETCH(QString, getypt);
    QFETCH(QString, getoond);

    Venster v;
    QVERIFY(v.toon());
    v.typ(3, getypt);
    QTest::keyClick(v.antwoord(3), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), v.antwoord(4));
    QCOMPARE(v.antwoord(3)->text(), getoond);
}

void TstOefenblad::klikMaaktLeegEnVerbergtVolgende()
{
    Venster v;
    QVERIFY(v.toon());
    v.typ(5, "17");
    v.klik("Kontroleer");
    const QString oordeel = v.kontrol(5)->text();
    QVERIFY(!v.zoek<QPushButton>("VolgendeOefening")->isHidden());

    QTest::mouseClick(v.antwoord(5), Qt::LeftButton);
    QVERIFY(v.antwoord(5)->text().isEmpty());
    QVERIFY(v.zoek<QPushButton>("VolgendeOefening")->isHidden());
    QCOMPARE(v.kontrol(5)->text(), oordeel);
}

void TstOefenblad::volgendeOefeningMaaktNieuwBlad()
{
    Venster v;
    QVERIFY(v.toon());
    BeantwoordBlad(v, 10);
    v.klik("Kontroleer");
    v.klik("VolgendeOefening");
    for (int rij = 1; rij <= 10; ++rij) {
        QVERIFY(v.antwoord(rij)->text().isEmpty());
        QVERIFY(v.kontrol(rij)->text().isEmpty());
    }
    QCOMPARE(QApplication::focusWidget(), v.antwoord(1));
    QVERIFY(v.zoek<QPushButton>("VolgendeOefening")->isHidden());
}

QTEST_MAIN(TstOefenblad)
#include "tst_oefenblad.moc"
