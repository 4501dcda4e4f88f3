// What the window says to a screen reader when something happens that the
// pupil would otherwise only see: the outcome of CONTROLEER, the results of
// a timed run, the About panel; and each answer field naming its sum.

#include "klok.h"
#include "melding.h"
#include "nepklok.h"
#include "venster.h"

#include <QTimer>

class TstUitspraak : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void uitkomstNaControle_data();
    void uitkomstNaControle();
    void antwoordveldNoemtZijnSom();
    void uitslagNaWedstrijd();
    void geenUitslagNaReset();
    void infoWordtVoorgelezen();
    void geenMeldingBijNieuwBlad();
};

namespace {

// What the notification last said since the ear was put to it. It says it
// by turning visible (Qt 6.4) or by an announcement (Qt 6.8), which the
// offscreen platform passes to no screen reader; its signal tells both.
class Oor : public QObject {
public:
    explicit Oor(const Venster& v)
    {
        connect(v.zoek<Melding>(QStringLiteral("Melding")), &Melding::gezegd, this,
                [this](const QString& tekst) { Laatste = tekst; });
    }
    QString Laatste;
};

} // namespace

void TstUitspraak::initTestCase()
{
    Programmastijl();
    NepKlok::Neem();
}

void TstUitspraak::cleanupTestCase()
{
    NepKlok::Los();
}

void TstUitspraak::uitkomstNaControle_data()
{
    QTest::addColumn<QStringList>("antwoorden");   // rows 1 to 10, every sum 7 x 8
    QTest::addColumn<QString>("gezegd");

    const QString goed = QStringLiteral("56");
    QTest::newRow("all right") << QStringList(10, goed) << "10 van de 10 goed; behaalde punten 10 op 10";
    QStringList eenFout(10, goed);
    eenFout[3] = "54";
    QTest::newRow("one wrong") << eenFout << "9 van de 10 goed; fout: som 4; behaalde punten 9 op 10";
    QStringList drieFout(10, goed);
    drieFout[2] = "";
    drieFout[7] = "55";
    drieFout[9] = "abc";
    QTest::newRow("three wrong") << drieFout << "7 van de 10 goed; fout: som 3, som 8 en som 10; behaalde punten 7 op 10";
    QTest::newRow("none answered") << QStringList(10, QString())
                                   << "0 van de 10 goed; fout: som 1, som 2, som 3, som 4, som 5, som 6, som 7, "
                                      "som 8, som 9 en som 10; behaalde punten 0 op 10";
}

void TstUitspraak::uitkomstNaControle()
{
    QFETCH(QStringList, antwoorden);
    QFETCH(QString, gezegd);

    Venster v;
    QVERIFY(v.toon());
    Oor oor(v);
    for (int rij = 1; rij <= 10; ++rij) {
        v.zetSom(rij, "7", "8");
        if (!antwoorden[rij - 1].isEmpty())
            v.typ(rij, antwoorden[rij - 1]);
    }
    QCOMPARE(oor.Laatste, QString());
    v.klik("Kontroleer");
    QCOMPARE(oor.Laatste, gezegd);
    // The focus stays where the click put it.
    QCOMPARE(QApplication::focusWidget(), v.zoek("Kontroleer"));
}

// The field's name carries the sum that stands beside it, renewed with
// every sheet.
void TstUitspraak::antwoordveldNoemtZijnSom()
{
    Venster v;
    QVERIFY(v.toon());
    for (int ronde = 0; ronde < 3; ++ronde) {
        for (int rij = 1; rij <= 10; ++rij) {
            const QString verwacht = QStringLiteral("som ") + QString::number(rij) + QStringLiteral(": ")
                + v.term1(rij)->text() + QStringLiteral(" x ") + v.term2(rij)->text() + QStringLiteral(", antwoord");
            QCOMPARE(v.antwoord(rij)->accessibleName(), verwacht);
        }
        v.klik("Kontroleer");
        v.klik("VolgendeOefening");
    }
}

void TstUitspraak::uitslagNaWedstrijd()
{
    Venster v;
    QVERIFY(v.toon());
    Oor oor(v);
    QVERIFY(v.startWedstrijd(1));
    for (int rij = 1; rij <= 6; ++rij) {
        v.zetSom(rij, "7", "8");
        v.typ(rij, rij == 2 ? "1" : "56");
    }
    QTest::keyClick(v.antwoord(6), Qt::Key_Return);

    NepKlok::Nu += 61 * 1000;
    QMetaObject::invokeMethod(v.zoek<QTimer>("Timer1"), "timeout", Qt::DirectConnection);
    QTRY_COMPARE(oor.Laatste, QStringLiteral("De tijd is om. Puntentotaal 5 op 6, 83,3 procent juist. "
                                             "Terug naar de oefening met RESET of Escape."));
}

// RESET right after the end: the results are gone, and so is their text.
void TstUitspraak::geenUitslagNaReset()
{
    Venster v;
    QVERIFY(v.toon());
    Oor oor(v);
    QVERIFY(v.startWedstrijd(1));
    NepKlok::Nu += 61 * 1000;
    QMetaObject::invokeMethod(v.zoek<QTimer>("Timer1"), "timeout", Qt::DirectConnection);
    v.klik("OKKnop1");
    QTest::qWait(2000);
    QCOMPARE(oor.Laatste, QString());
}

void TstUitspraak::infoWordtVoorgelezen()
{
    Venster v;
    QVERIFY(v.toon());
    Oor oor(v);
    QWidget* focus = QApplication::focusWidget();
    v.klik("Image1");
    const QString gezegd = oor.Laatste;
    QVERIFY2(gezegd.startsWith(QStringLiteral("Info. Maalvink v.6 Een product van : ")), qPrintable(gezegd));
    QVERIFY2(gezegd.contains(QStringLiteral("flexibel programma om de vermenigvuldiging in te oefenen")),
             qPrintable(gezegd));
    QVERIFY2(gezegd.contains(QStringLiteral("Opgelet: Cijfers na de komma. 1) De computer controleert")),
             qPrintable(gezegd));
    QVERIFY2(gezegd.endsWith(QStringLiteral(" Sluiten met Enter.")), qPrintable(gezegd));
    QCOMPARE(QApplication::focusWidget(), focus);
}

// A new sheet is announced by the focus entering row 1, not by a notification.
void TstUitspraak::geenMeldingBijNieuwBlad()
{
    Venster v;
    QVERIFY(v.toon());
    v.klik("Kontroleer");
    Oor oor(v);
    v.klik("VolgendeOefening");
    QCOMPARE(oor.Laatste, QString());
}

QTEST_MAIN(TstUitspraak)
#include "tst_uitspraak.moc"
