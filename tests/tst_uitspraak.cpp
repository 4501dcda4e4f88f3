// SPDX-License-Identifier: GPL-3.0-or-later
// What the window says to a screen reader when something happens that the
// pupil would otherwise only see: the outcome of CONTROLEER, the results of
// a timed run, the About panel; and each answer field naming its sum.

#include "klok.h"
#include "melding.h"
#include "nepklok.h"
#include "toegankelijkheid.h"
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
    void somZoalsGezegd_data();
    void somZoalsGezegd();
    void nieuwBladNoemtReeksEnPunten();
    void instellingNaVerlaten_data();
    void instellingNaVerlaten();
    void somNietAlsDeFocusVerderIs();
    void instellingNoemtWaardeInKracht();
    void keuzeNaToets_data();
    void keuzeNaToets();
    void toetsZonderEffectZegtWaarom_data();
    void toetsZonderEffectZegtWaarom();
    void wedstrijdHardop();
    void infoSluitMetEscape();
    void uitlegMetShiftF1();
};

namespace {

// What the notification last said since the ear was put to it. It says it
// by turning visible (Qt 6.4) or by an announcement (Qt 6.8), which the
// offscreen platform passes to no screen reader; its signal tells both.
class Oor : public QObject {
public:
    explicit Oor(const Venster& v)
    {
        connect(v.zoek<Melding>(Naam::Melding), &Melding::gezegd, this, [this](const QString& tekst) {
            Laatste = tekst;
            Alles << tekst;
        });
    }
    QString Laatste;
    QStringList Alles;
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
    QTest::newRow("all right") << QStringList(10, goed) << "10 van de 10 goed; behaalde punten 10 op 10. Volgende oefening met F3.";
    QStringList eenFout(10, goed);
    eenFout[3] = "54";
    QTest::newRow("one wrong") << eenFout << "9 van de 10 goed; fout: som 4; behaalde punten 9 op 10. Volgende oefening met F3.";
    QStringList drieFout(10, goed);
    drieFout[2] = "";
    drieFout[7] = "55";
    drieFout[9] = "abc";
    QTest::newRow("three wrong") << drieFout << "7 van de 10 goed; fout: som 3, som 8 en som 10; behaalde punten 7 op 10. Volgende oefening met F3.";
    QTest::newRow("none answered") << QStringList(10, QString())
                                   << "0 van de 10 goed; fout: som 1, som 2, som 3, som 4, som 5, som 6, som 7, "
                                      "som 8, som 9 en som 10; behaalde punten 0 op 10. Volgende oefening met F3.";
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
    v.klik(Naam::Kontroleer);
    QCOMPARE(oor.Laatste, gezegd);
    // The focus stays where the click put it.
    QCOMPARE(QApplication::focusWidget(), v.zoek(Naam::Kontroleer));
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
                + v.term1(rij)->text() + QStringLiteral(" keer ") + v.term2(rij)->text() + QStringLiteral(", antwoord");
            QCOMPARE(v.antwoord(rij)->accessibleName(), verwacht);
        }
        v.klik(Naam::Kontroleer);
        v.klik(Naam::VolgendeOefening);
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
    QMetaObject::invokeMethod(v.zoek<QTimer>(Naam::Timer1), "timeout", Qt::DirectConnection);
    QTRY_COMPARE(oor.Laatste, QStringLiteral("De tijd is om. Puntentotaal 5 op 6, 83,3 procent juist. "
                                             "Terug naar de oefening met RESET of Escape."));
}

// RESET right after the end: the results are gone, and so is their text;
// what is said is the way back.
void TstUitspraak::geenUitslagNaReset()
{
    Venster v;
    QVERIFY(v.toon());
    Oor oor(v);
    QVERIFY(v.startWedstrijd(1));
    QTRY_COMPARE(oor.Laatste, QStringLiteral("De wedstrijd begint: 1 minuut. Resterende tijd met F4, stoppen met Escape."));
    NepKlok::Nu += 61 * 1000;
    QMetaObject::invokeMethod(v.zoek<QTimer>(Naam::Timer1), "timeout", Qt::DirectConnection);
    v.klik(Naam::OKKnop1);
    QTest::qWait(2000);
    QCOMPARE(oor.Laatste, QStringLiteral("Terug naar de oefening: een nieuwe reeks."));
}

void TstUitspraak::infoWordtVoorgelezen()
{
    Venster v;
    QVERIFY(v.toon());
    Oor oor(v);
    QWidget* focus = QApplication::focusWidget();
    v.klik(Naam::Image1);
    const QString gezegd = oor.Laatste;
    QVERIFY2(gezegd.startsWith(QStringLiteral("Info. Maalvink v.6 Een product van : ")), qPrintable(gezegd));
    QVERIFY2(gezegd.contains(QStringLiteral("flexibel programma om de vermenigvuldiging in te oefenen")),
             qPrintable(gezegd));
    QVERIFY2(gezegd.contains(QStringLiteral("Opgelet: Cijfers na de komma. 1) De computer controleert")),
             qPrintable(gezegd));
    QVERIFY2(gezegd.endsWith(QStringLiteral(" Sluiten met Enter of Escape.")), qPrintable(gezegd));
    QCOMPARE(QApplication::focusWidget(), focus);
}

// A new sheet is announced by the focus entering row 1, not by a notification.
void TstUitspraak::geenMeldingBijNieuwBlad()
{
    Venster v;
    QVERIFY(v.toon());
    v.klik(Naam::Kontroleer);
    Oor oor(v);
    v.klik(Naam::VolgendeOefening);
    QCOMPARE(oor.Laatste, QString());
}

// The spoken name of an answer field: the sum as said in Dutch, and after
// the check the answer and its verdict.
void TstUitspraak::somZoalsGezegd_data()
{
    QTest::addColumn<QString>("term1");
    QTest::addColumn<QString>("term2");
    QTest::addColumn<QString>("antwoord");
    QTest::addColumn<QString>("voor");
    QTest::addColumn<QString>("na");

    QTest::newRow("right") << "7" << "8" << "56" << "som 3: 7 keer 8, antwoord" << "som 3: 7 keer 8, antwoord 56, goed";
    QTest::newRow("wrong") << "7" << "8" << "54" << "som 3: 7 keer 8, antwoord" << "som 3: 7 keer 8, antwoord 54, fout";
    QTest::newRow("nothing") << "7" << "8" << "" << "som 3: 7 keer 8, antwoord" << "som 3: 7 keer 8, geen antwoord, fout";
    QTest::newRow("minus and decimals") << "-3" << "4,5" << "-13,5" << "som 3: min 3 keer 4,5, antwoord"
                                        << "som 3: min 3 keer 4,5, antwoord -13,5, goed";
    QTest::newRow("two minus") << "-2" << "-6" << "12" << "som 3: min 2 keer min 6, antwoord"
                               << "som 3: min 2 keer min 6, antwoord 12, goed";
}

void TstUitspraak::somZoalsGezegd()
{
    QFETCH(QString, term1);
    QFETCH(QString, term2);
    QFETCH(QString, antwoord);
    QFETCH(QString, voor);
    QFETCH(QString, na);

    Venster v;
    QVERIFY(v.toon());
    Oor oor(v);
    v.zetSom(3, term1, term2);
    // The name follows the sum as it is drawn; here the sum is set by hand.
    v.antwoord(3)->setAccessibleName(QStringLiteral("som 3: %1, antwoord").arg(Spreeksom(term1, term2)));
    QCOMPARE(v.antwoord(3)->accessibleName(), voor);
    if (!antwoord.isEmpty())
        v.typ(3, antwoord);
    v.klik(Naam::Kontroleer);
    QCOMPARE(v.antwoord(3)->accessibleName(), na);
    // The screen keeps its signs.
    QCOMPARE(v.term1(3)->text(), term1);
}

// The sheet's name says where in the series the pupil is; the focus
// entering the sheet reads it, and VOLGENDE OEFENING says it.
void TstUitspraak::nieuwBladNoemtReeksEnPunten()
{
    Venster v;
    QVERIFY(v.toon());
    Oor oor(v);
    QWidget* blad = v.zoek(Naam::Panel1);
    QCOMPARE(blad->accessibleName(), QStringLiteral("Oefening 1, behaalde punten 0 op 10"));
    for (int rij = 1; rij <= 3; ++rij) {
        v.zetSom(rij, "2", "3");
        v.typ(rij, "6");
    }
    v.klik(Naam::Kontroleer);
    v.klik(Naam::VolgendeOefening);
    QCOMPARE(blad->accessibleName(), QStringLiteral("Oefening 2, behaalde punten 3 op 20"));
    // Said as well, for a screen reader that missed the focus coming back.
    QTRY_COMPARE(oor.Laatste, QStringLiteral("Oefening 2, behaalde punten 3 op 20."));
}

void TstUitspraak::instellingNaVerlaten_data()
{
    QTest::addColumn<QString>("veld");
    QTest::addColumn<QString>("invoer");
    QTest::addColumn<QString>("gezegd");

    QTest::newRow("accepted") << QString(Naam::MaxTerm1) << "5" << "Max. vermenigvuldigtal is nu 5; nieuwe reeks.";
    QTest::newRow("no number") << QString(Naam::MaxTerm1) << "x" << "Max. vermenigvuldigtal: geen geheel getal, blijft 10.";
    QTest::newRow("nothing typed") << QString(Naam::MaxTerm2) << "" << "Max. vermenigvuldiger blijft 10.";
    QTest::newRow("same value") << QString(Naam::MaxTerm2) << "10" << "Max. vermenigvuldiger blijft 10.";
    QTest::newRow("capped") << QString(Naam::CijfersNaDeKomma) << "7" << "Cijfers na de komma is nu 3, het hoogste; nieuwe reeks.";
    QTest::newRow("timer") << QString(Naam::TimerMinuten) << "5" << "Timer in minuten is nu 5; nieuwe reeks; START met F4.";
    QTest::newRow("timer off") << QString(Naam::TimerMinuten) << "0" << "Timer in minuten is nu 0; nieuwe reeks.";
}

void TstUitspraak::instellingNaVerlaten()
{
    QFETCH(QString, veld);
    QFETCH(QString, invoer);
    QFETCH(QString, gezegd);

    Venster v;
    QVERIFY(v.toon());
    Oor oor(v);
    v.maakZichtbaar(veld);
    oor.Laatste.clear();
    v.instel(veld, invoer);
    // A new sheet: the sum with the focus is named too, for a screen reader
    // that took the focus there without a word.
    if (gezegd.contains(QLatin1String("nieuwe reeks")))
        gezegd += QStringLiteral(" Nu in ") + v.antwoord(1)->accessibleName() + '.';
    QTRY_COMPARE(oor.Laatste, gezegd);
}

// The sum is said for where the focus is: a pupil who moved on before it
// came does not hear the sum left behind.
void TstUitspraak::somNietAlsDeFocusVerderIs()
{
    Venster v;
    QVERIFY(v.toon());
    Oor oor(v);
    v.instel(Naam::MaxTerm1, "5");
    const QString som1 = v.antwoord(1)->accessibleName() + '.';
    QTest::keyClick(v.antwoord(1), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), v.antwoord(2));
    QTRY_COMPARE(oor.Laatste, QStringLiteral("Max. vermenigvuldigtal is nu 5; nieuwe reeks."));
    QVERIFY2(!oor.Alles.join(QLatin1Char('|')).contains(som1), qPrintable(oor.Alles.join(QLatin1Char('|'))));
}

// The click step empties the field; its name keeps the value in force, so
// a screen reader says it as the focus arrives.
void TstUitspraak::instellingNoemtWaardeInKracht()
{
    Venster v;
    QVERIFY(v.toon());
    Oor oor(v);
    v.instel(Naam::MaxTerm1, "7");
    auto* veld = v.zoek<QLineEdit>(Naam::MaxTerm1);
    QTest::keyClick(v.form(), Qt::Key_F5);
    QCOMPARE(QApplication::focusWidget(), veld);
    QCOMPARE(veld->text(), QString());
    QCOMPARE(veld->accessibleName(), QStringLiteral("Max. vermenigvuldigtal, nu 7"));
    QTest::keyClick(veld, Qt::Key_Return);
    QCOMPARE(veld->accessibleName(), QStringLiteral("Max. vermenigvuldigtal"));
}

void TstUitspraak::keuzeNaToets_data()
{
    QTest::addColumn<int>("toets");
    QTest::addColumn<QString>("gezegd");

    QTest::newRow("only negative") << int(Qt::Key_F6) << "Enkel negatief aan; nieuwe reeks.";
    QTest::newRow("only positive, already on") << int(Qt::Key_F5) << "Enkel positief aan; nieuwe reeks.";
    QTest::newRow("whole numbers off") << int(Qt::Key_F8)
                                       << "Gehele getallen uit, cijfers na de komma met F8; nieuwe reeks.";
    QTest::newRow("ordering off") << int(Qt::Key_F9) << "Verm.tal > Vermenigvuldiger uit; nieuwe reeks.";
}

void TstUitspraak::keuzeNaToets()
{
    QFETCH(int, toets);
    QFETCH(QString, gezegd);

    Venster v;
    QVERIFY(v.toon());
    Oor oor(v);
    QTest::keyClick(v.form(), Qt::Key(toets), Qt::ShiftModifier);
    QTRY_COMPARE(oor.Laatste, gezegd);
}

void TstUitspraak::toetsZonderEffectZegtWaarom_data()
{
    QTest::addColumn<int>("minuten");   // a timed run of this many minutes first; 0: none
    QTest::addColumn<int>("verstreken");   // seconds of the run gone by
    QTest::addColumn<int>("toets");
    QTest::addColumn<QString>("gezegd");

    QTest::newRow("F3 before the check") << 0 << 0 << int(Qt::Key_F3)
                                         << "VOLGENDE OEFENING komt na CONTROLEER: eerst F2, dan F3.";
    QTest::newRow("F4 without minutes") << 0 << 0 << int(Qt::Key_F4) << "START komt er met minuten in de timer: F7.";
    QTest::newRow("F4 in a run: the time left") << 2 << 30 << int(Qt::Key_F4) << "Nog 1 minuut en 30 seconden.";
    QTest::newRow("F4 in a run: one second") << 3 << 59 << int(Qt::Key_F4) << "Nog 2 minuten en 1 seconde.";
    QTest::newRow("settings in a run") << 2 << 30 << int(Qt::Key_F5)
                                       << "Tijdens de wedstrijd blijven de instellingen dicht; stoppen met Escape.";
}

void TstUitspraak::toetsZonderEffectZegtWaarom()
{
    QFETCH(int, minuten);
    QFETCH(int, verstreken);
    QFETCH(int, toets);
    QFETCH(QString, gezegd);

    Venster v;
    QVERIFY(v.toon());
    Oor oor(v);
    if (minuten > 0) {
        NepKlok::Nu = NepKlok::Begin;
        QVERIFY(v.startWedstrijd(minuten));
        NepKlok::Nu = NepKlok::Begin + verstreken * 1000;
    }
    oor.Laatste.clear();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : v.form(), Qt::Key(toets));
    QTRY_COMPARE(oor.Laatste, gezegd);
}

// A timed run by ear: its start, the warning in the last minute, the
// results kept where the focus is, and the way back.
void TstUitspraak::wedstrijdHardop()
{
    Venster v;
    QVERIFY(v.toon());
    Oor oor(v);
    NepKlok::Nu = NepKlok::Begin;
    QVERIFY(v.startWedstrijd(2));
    QTRY_COMPARE(oor.Laatste, QStringLiteral("De wedstrijd begint: 2 minuten. Resterende tijd met F4, stoppen met Escape."));

    auto* timer = v.zoek<QTimer>(Naam::Timer1);
    NepKlok::Nu = NepKlok::Begin + 50 * 1000;
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
    oor.Laatste.clear();
    QTest::qWait(1600);
    QCOMPARE(oor.Laatste, QString());
    NepKlok::Nu = NepKlok::Begin + 61 * 1000;
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
    QTRY_COMPARE(oor.Laatste, QStringLiteral("Nog één minuut."));

    NepKlok::Nu = NepKlok::Begin + 2 * 60 * 1000 + 1;
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
    QWidget* uitslag = v.zoek(Naam::Panel3);
    QCOMPARE(QApplication::focusWidget(), uitslag);
    QCOMPARE(uitslag->accessibleName(), QStringLiteral("De tijd is om. Puntentotaal 0 op 0, 0 procent juist. "
                                                       "Terug naar de oefening met RESET of Escape."));

    oor.Laatste.clear();
    QTest::keyClick(uitslag, Qt::Key_Escape);
    QVERIFY(uitslag->isHidden());
    QTRY_COMPARE(oor.Laatste, QStringLiteral("Terug naar de oefening: een nieuwe reeks."));
}

void TstUitspraak::infoSluitMetEscape()
{
    Venster v;
    QVERIFY(v.toon());
    Oor oor(v);
    QTest::keyClick(v.form(), Qt::Key_F1);
    QWidget* info = v.zoek(Naam::Info);
    QVERIFY(info->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(info->isHidden());
}

// Shift+F1 gives the help of the focused control without the mouse: in the
// help box, and spoken with the control's key.
void TstUitspraak::uitlegMetShiftF1()
{
    Venster v;
    QVERIFY(v.toon());
    Oor oor(v);
    QCOMPARE(QApplication::focusWidget(), v.antwoord(1));
    QCOMPARE(v.antwoord(1)->accessibleDescription(),
             QStringLiteral("Enter gaat naar de volgende som, F2 controleert. Uitleg met Shift+F1, het hele blad met Shift+F2."));
    QTest::keyClick(v.antwoord(1), Qt::Key_F1, Qt::ShiftModifier);
    const QString help = QStringLiteral("Hier moet u de oplossing invullen.\nNiet Numerieke invoer zal als \"FOUT\" "
                                        "worden aanzien.\nIndien nodig, tot 3 cijfers na de komma doorrekenen.");
    QCOMPARE(v.zoek<QTextEdit>(Naam::Help)->toPlainText(), help);
    QCOMPARE(oor.Laatste, help);

    v.zoek<QPushButton>(Naam::Kontroleer)->setFocus();
    QTest::keyClick(v.form(), Qt::Key_F1, Qt::ShiftModifier);
    QVERIFY2(oor.Laatste.endsWith(QStringLiteral(" Sneltoets: F2.")), qPrintable(oor.Laatste));
}

QTEST_MAIN(TstUitspraak)
#include "tst_uitspraak.moc"
