// SPDX-License-Identifier: GPL-3.0-or-later
// Each part built alone on a bare window, without TForm1: what it makes,
// what it reports by its signals and what it asks of the parts it needs.

#include "besturingen.h"
#include "namen.h"
#include "hulp.h"
#include "instellingen.h"
#include "nepklok.h"
#include "oefenblad.h"
#include "besturingsfabriek.h"
#include "vormgeving.h"
#include "wedstrijd.h"
#include "werkblad.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

class TstDelen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void instellingenMeldenWijziging_data();
    void instellingenMeldenWijziging();
    void bladVolgtDeInstellingen();
    void bladHerstartEnSluit();
    void wedstrijdOpEenEigenBaan();
    void langeReeksGroeitVanOpWeg();
    void hulpLeestDeRijen();
    void instellingenMeldenDePlaatjes();
};

namespace {

// A plain top-level window that a part fills, shown and active so that its
// fields take the focus.
struct KaalVenster {
    QWidget Venster;
    KaalVenster()
    {
        Venster.resize(888, 647);
    }
    bool Toon()
    {
        Venster.show();
        Venster.activateWindow();
        return QTest::qWaitForWindowActive(&Venster);
    }
    template <class T = QWidget>
    T* Zoek(const QString& naam) const
    {
        T* widget = Venster.findChild<T*>(naam);
        if (!widget)
            qFatal("no control named %s", qPrintable(naam));
        return widget;
    }
};

// The sheet with the settings it draws from, on a bare window.
struct KaalBlad : KaalVenster {
    Instellingenpaneel Instellingen{&Venster};
    Oefenblad Blad{Instellingen, &Venster};
    KaalBlad()
    {
        Instellingen.Verbind();
        Blad.Verbind();
    }
    QLabel* Term(int rij, int term) const
    {
        return Venster.findChild<QLabel*>(term == 1 ? Naam::Term1(rij) : Naam::Term2(rij));
    }
};

// Records what a timed run asks of the sheet and the settings.
class Logbaan : public Wedstrijdbaan {
public:
    QStringList Log;
    Eindstand Stand;

    std::int32_t Minuten() const override { return 2; }
    void ZetMinutenNul() override { Log << QStringLiteral("minuten 0"); }
    void NieuweStart() override { Log << QStringLiteral("nieuwe start"); }
    void ZetInstellingenBeschikbaar(bool beschikbaar) override
    {
        Log << (beschikbaar ? QStringLiteral("instellingen aan") : QStringLiteral("instellingen uit"));
    }
    Eindstand SluitBlad() override
    {
        Log << QStringLiteral("blad dicht");
        return Stand;
    }
    void OpenBlad() override { Log << QStringLiteral("blad open"); }
    void VerbergVolgendeOefening() override { Log << QStringLiteral("volgende weg"); }
};

// The fake clock past the end of a two-minute run, and the timer's next tick.
void TweeMinutenVoorbij(const KaalVenster& kaal)
{
    NepKlok::Nu = NepKlok::Begin + 2 * NepKlok::Minuut + 1;
    QMetaObject::invokeMethod(kaal.Zoek<QTimer>(Naam::Timer1), "timeout", Qt::DirectConnection);
}

} // namespace

void TstDelen::initTestCase()
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    NepKlok::Neem();
}

void TstDelen::cleanupTestCase()
{
    NepKlok::Los();
}

void TstDelen::instellingenMeldenWijziging_data()
{
    QTest::addColumn<QString>("veld");
    QTest::addColumn<QString>("invoer");
    QTest::addColumn<QString>("getoond");
    QTest::addColumn<int>("wijzigingen");
    QTest::addColumn<int>("maxTerm1");

    QTest::newRow("new largest multiplicand") << QString(Naam::MaxTerm1) << "7" << "7" << 1 << 7;
    QTest::newRow("no number: put back") << QString(Naam::MaxTerm1) << "x" << "10" << 0 << 10;
    QTest::newRow("same text") << QString(Naam::MaxTerm1) << "10" << "10" << 0 << 10;
    QTest::newRow("timer minutes always restart") << QString(Naam::TimerMinuten) << "0" << "0" << 1 << 10;
}

void TstDelen::instellingenMeldenWijziging()
{
    QFETCH(QString, veld);
    QFETCH(QString, invoer);
    QFETCH(QString, getoond);
    QFETCH(int, wijzigingen);
    QFETCH(int, maxTerm1);

    KaalVenster kaal;
    Instellingenpaneel paneel(&kaal.Venster);
    paneel.Verbind();
    QVERIFY(kaal.Toon());
    QSignalSpy gewijzigd(&paneel, &Instellingenpaneel::gewijzigdeInstellingen);
    QSignalSpy bevestigd(&paneel, &Instellingenpaneel::invoerBevestigd);

    auto* invoerveld = kaal.Zoek<QLineEdit>(veld.toLatin1().constData());
    QTest::mouseClick(invoerveld, Qt::LeftButton);
    QCOMPARE(invoerveld->text(), QString());
    QTest::keyClicks(invoerveld, invoer);
    QTest::keyClick(invoerveld, Qt::Key_Return);
    // Enter hands the focus on; leaving the field settles the entry.
    QCOMPARE(bevestigd.count(), 1);
    invoerveld->clearFocus();

    QCOMPARE(invoerveld->text(), getoond);
    QCOMPARE(gewijzigd.count(), wijzigingen);
    QCOMPARE(paneel.HuidigeInstellingen().MaxTerm1, maxTerm1);
}

// The sheet draws from the settings part it was given, and nothing else.
void TstDelen::bladVolgtDeInstellingen()
{
    KaalBlad kaal;
    QVERIFY(kaal.Toon());

    kaal.Zoek<QCheckBox>(Naam::Negatief)->setChecked(true);
    kaal.Blad.NieuweOefening();
    for (int rij = 1; rij <= Oefenblad::AantalRijen; ++rij) {
        for (int term = 1; term <= 2; ++term) {
            const QString tekst = kaal.Term(rij, term)->text();
            bool getal = false;
            const int waarde = tekst.toInt(&getal);
            QVERIFY2(getal && waarde <= 0 && waarde >= -10, qPrintable(tekst));
        }
    }
    QCOMPARE(QApplication::focusWidget(), kaal.Venster.findChild<QWidget*>(Naam::Result(1)));
}

// Checking counts into the series, the restart clears it, and the end of a
// run locks the sheet and takes the unanswered rows at its foot off the
// maximum.
void TstDelen::bladHerstartEnSluit()
{
    KaalBlad kaal;
    Oefenblad& blad = kaal.Blad;
    QVERIFY(kaal.Toon());
    QSignalSpy gecontroleerd(&blad, &Oefenblad::gecontroleerd);

    blad.Herstart();
    for (int rij = 1; rij <= 3; ++rij) {
        kaal.Term(rij, 1)->setText(QStringLiteral("6"));
        kaal.Term(rij, 2)->setText(QStringLiteral("7"));
        kaal.Venster.findChild<QLineEdit*>(Naam::Result(rij))->setText(QStringLiteral("42"));
    }
    QTest::mouseClick(kaal.Zoek<QPushButton>(Naam::Kontroleer), Qt::LeftButton);
    QCOMPARE(gecontroleerd.count(), 1);
    QCOMPARE(kaal.Zoek<QLabel>(Naam::Label6)->text(), QStringLiteral("3"));
    QVERIFY(kaal.Zoek<QPushButton>(Naam::VolgendeOefening)->isVisible());

    const Eindstand stand = blad.SluitBlad();
    QCOMPARE(stand.Behaald, 3);
    QCOMPARE(stand.Maximum, 3);   // rows 4 to 10 were left empty
    QVERIFY(!kaal.Zoek(Naam::Panel1)->isEnabled());
    QVERIFY(kaal.Zoek<QPushButton>(Naam::Kontroleer)->isHidden());

    blad.Ontgrendel();
    blad.Herstart();
    QVERIFY(kaal.Zoek(Naam::Panel1)->isEnabled());
    const QStringList stand0 = {kaal.Zoek<QLabel>(Naam::Reeksteller)->text(), kaal.Zoek<QLabel>(Naam::Label6)->text(),
                                kaal.Zoek<QLabel>(Naam::Label8)->text()};
    QCOMPARE(stand0, (QStringList{"1", "0", "10"}));
}

// The run asks the sheet and the settings for exactly these steps, in this
// order, and shows the points the sheet reports.
void TstDelen::wedstrijdOpEenEigenBaan()
{
    KaalVenster kaal;
    Logbaan baan;
    baan.Stand = {.Behaald = 7, .Maximum = 9};
    Wedstrijd wedstrijd(baan, &kaal.Venster);
    wedstrijd.Verbind();
    QVERIFY(kaal.Toon());

    auto* start = kaal.Zoek<QPushButton>(Naam::Startknop);
    QVERIFY(start->isHidden());
    wedstrijd.TimerMinutenAanvaard(2);
    QVERIFY(!start->isHidden());
    QTest::mouseClick(start, Qt::LeftButton);
    QCOMPARE(baan.Log, (QStringList{"nieuwe start", "instellingen uit"}));

    baan.Log.clear();
    TweeMinutenVoorbij(kaal);
    QCOMPARE(baan.Log, (QStringList{"blad dicht", "volgende weg"}));
    QVERIFY(wedstrijd.UitslagGetoond());
    QCOMPARE(kaal.Zoek<QLabel>(Naam::Label48)->text(), QStringLiteral("7"));
    QCOMPARE(kaal.Zoek<QLabel>(Naam::Label49)->text(), QStringLiteral("9"));
    QCOMPARE(kaal.Zoek<QLabel>(Naam::Label51)->text(), QStringLiteral("77,7"));

    baan.Log.clear();
    QTest::mouseClick(kaal.Zoek<QPushButton>(Naam::OKKnop1), Qt::LeftButton);
    QCOMPARE(baan.Log, (QStringList{"blad open", "minuten 0", "nieuwe start", "instellingen aan"}));
    QVERIFY(!wedstrijd.UitslagGetoond());
}

// The help box and the screen reader take their texts from the rows of
// whatever controls the window holds, also ones the help part never heard of.
// A series far beyond any real run: the maximum grows to the right of "OP",
// and a share too small for a fixed-point text is cut from its plain value.
void TstDelen::langeReeksGroeitVanOpWeg()
{
    KaalVenster kaal;
    Logbaan baan;
    baan.Stand = {.Behaald = 10, .Maximum = 999999980};
    Wedstrijd wedstrijd(baan, &kaal.Venster);
    wedstrijd.Verbind();
    QVERIFY(kaal.Toon());
    wedstrijd.TimerMinutenAanvaard(2);
    NepKlok::Nu = NepKlok::Begin;
    QTest::mouseClick(kaal.Zoek<QPushButton>(Naam::Startknop), Qt::LeftButton);
    TweeMinutenVoorbij(kaal);

    QVERIFY(wedstrijd.UitslagGetoond());
    QCOMPARE(kaal.Zoek<QLabel>(Naam::Label48)->text(), QStringLiteral("10"));
    QCOMPARE(kaal.Zoek<QLabel>(Naam::Label49)->text(), QStringLiteral("999999980"));
    QCOMPARE(kaal.Zoek<QLabel>(Naam::Label51)->text(), QStringLiteral("0,0"));
    const QRect maximum = kaal.Zoek(Naam::Label49)->geometry();
    QCOMPARE(maximum.left(), 480);
    QVERIFY2(maximum.width() > 122, qPrintable(QString::number(maximum.width())));
    const QRect punten = kaal.Zoek(Naam::Label48)->geometry();
    QCOMPARE(punten.left() + punten.width(), 376);
}

void TstDelen::hulpLeestDeRijen()
{
    KaalVenster kaal;
    QWidget* knop = Fabriek::Maak({.Naam = "Proefknop", .Aard = Soort::Knop, .Plaats = {40, 200, 80, 25},
                                      .Tekst = "Proef", .Hulp = "Dit is een proef.", .Tip = "Een proef.",
                                      .Spreeknaam = "Proefknop"},
                                     &kaal.Venster);
    Hulp hulp(&kaal.Venster);
    hulp.Verbind();
    QVERIFY(kaal.Toon());

    QCOMPARE(knop->toolTip(), QStringLiteral("Een proef."));
    QCOMPARE(knop->accessibleName(), QStringLiteral("Proefknop"));
    // The help is read by Shift+F1, not each time the focus arrives.
    QCOMPARE(knop->accessibleDescription(), QStringLiteral("Uitleg met Shift+F1."));
    const QPoint midden = knop->geometry().center();
    QTest::mouseMove(kaal.Venster.windowHandle(), midden + QPoint(1, 0));
    QTest::mouseMove(kaal.Venster.windowHandle(), midden);
    QCOMPARE(kaal.Zoek<QTextEdit>(Naam::Help)->toPlainText(), QStringLiteral("Dit is een proef."));

    hulp.ToonInfo();
    QVERIFY(kaal.Zoek(Naam::Info)->isVisible());
}

// The printer and info pictures sit in the settings' box, which reports
// their clicks; the printer's opens the print dialog.
void TstDelen::instellingenMeldenDePlaatjes()
{
    KaalBlad kaal;
    Werkblad werkblad(kaal.Blad, &kaal.Venster);
    werkblad.Verbind();
    QObject::connect(&kaal.Instellingen, &Instellingenpaneel::printenGevraagd, &werkblad, &Werkblad::OpenPrintdialoog);
    QSignalSpy info(&kaal.Instellingen, &Instellingenpaneel::infoGevraagd);
    QVERIFY(kaal.Toon());

    auto* printer = kaal.Zoek<Plaatje>(Naam::Image3);
    QCOMPARE(printer->parentWidget(), kaal.Zoek(Naam::Instellingen));
    QVERIFY(!werkblad.DialoogOpen());
    printer->klik();
    QVERIFY(werkblad.DialoogOpen());

    auto* programma = kaal.Zoek<Plaatje>(Naam::Image1);
    QCOMPARE(programma->parentWidget(), kaal.Zoek(Naam::Instellingen));
    programma->klik();
    QCOMPARE(info.count(), 1);
}

QTEST_MAIN(TstDelen)
#include "tst_delen.moc"
