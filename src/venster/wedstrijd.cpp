// SPDX-License-Identifier: GPL-3.0-or-later
#include "wedstrijd.h"

#include "besturingen.h"
#include "foutpoort.h"
#include "getallen.h"
#include "klok.h"
#include "tekst.h"
#include "besturingsfabriek.h"
#include "vormgeving.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {

constexpr std::int64_t Minuut = 60 * 1000;

// The share right, cut (never rounded) to one decimal; a whole share stays
// whole. Only a reduced maximum of 0 leaves it uncomputable.
QString PercentageTekst(std::int32_t behaald, std::int32_t maximum)
{
    if (maximum == 0)
        return QStringLiteral("0");
    const long double percentage = static_cast<long double>(behaald) / maximum * 100.0L;
    return NaarQt(DecimalenAfkappen(SchrijfGetal(percentage), 1));
}

} // namespace

Wedstrijd::Wedstrijd(Wedstrijdbaan& baan, QWidget* venster)
    : QObject(venster)
    , Baan(baan)
    , Venster(venster)
    , Timer1(new QTimer(this))
{
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);

    constexpr Letter Klok{"MS Sans Serif", 19, Vet};
    Fabriek::MaakAlle({
        {.Naam = "KlokVenster", .Plaats = {416, 106, 87, 24}, .Tekst = "", .Lettertype = Klok,
         .Voorgrond = Kleur::Rood, .Achtergrond = Kleur::Knoptekst, .Eigenschappen = Midden | Verborgen | Cirkel,
         .Voorvoegsel = "Resterende tijd", .Stapel = Laag::Klok, .In = KlokVenster},
        {.Naam = "Startknop", .Aard = Soort::Knop, .Plaats = {431, 107, 62, 22}, .Tekst = "START",
         .Lettertype = SansSerif13, .Voorgrond = Kleur::Groen, .Eigenschappen = Verborgen, .Toets = Qt::Key_F4, .Toetsdoel = "start of resterende tijd",
         .Stapel = Laag::Wedstrijdknoppen, .In = Startknop},
        {.Naam = "OKKnop1", .Aard = Soort::Knop, .Plaats = {350, 107, 62, 23}, .Tekst = "RESET",
         .Lettertype = {"MS Sans Serif", 13, Vet | Schuin}, .Voorgrond = Kleur::Groen, .Eigenschappen = Verborgen,
         .Stapel = Laag::Wedstrijdknoppen, .In = ResetKnop},
        {.Naam = "Panel3", .Aard = Soort::Paneel, .Plaats = {24, 136, 841, 313}, .Achtergrond = Kleur::Bureaublad,
         .Eigenschappen = Verborgen | Cirkel, .Spreeknaam = "Uitslag", .Stapel = Laag::Uitslag,
         .Rand = {.Buiten = Paneel::Rand::Verhoogd, .Binnen = Paneel::Rand::Verlaagd, .BevelBreedte = 3,
                  .RandBreedte = 3},
         .In = Uitslag},
    }, venster);

    constexpr Letter Groot{"MS Sans Serif", 32, Vet};
    constexpr Letter Middel{"MS Sans Serif", 19, Vet};
    Fabriek::MaakAlle({
        {.Naam = "Label47", .Plaats = {370, 44, 116, 24}, .Tekst = "Puntentotaal", .Lettertype = Middel,
         .Voorgrond = Kleur::Wit, .Eigenschappen = Midden},
        {.Naam = "Label48", .Plaats = {254, 116, 122, 37}, .Tekst = "", .Lettertype = Groot, .Voorgrond = Kleur::Geel,
         .Eigenschappen = Rechts, .Voorvoegsel = "Puntentotaal", .In = UitslagPunten},
        {.Naam = "Label50", .Plaats = {414, 124, 30, 24}, .Tekst = "OP", .Lettertype = Middel, .Voorgrond = Kleur::Wit,
         .Eigenschappen = Midden},
        {.Naam = "Label49", .Plaats = {480, 114, 122, 37}, .Tekst = "", .Lettertype = Groot, .Voorgrond = Kleur::Geel,
         .Voorvoegsel = "Maximum", .In = UitslagMaximum},
        {.Naam = "Label51", .Plaats = {348, 209, 98, 41}, .Tekst = "", .Lettertype = Groot,
         .Voorgrond = Kleur::Limoen, .Eigenschappen = Rechts, .Voorvoegsel = "Percentage juist",
         .In = UitslagPercentage},
        {.Naam = "Label52", .Plaats = {456, 208, 30, 37}, .Tekst = "%", .Lettertype = Groot, .Voorgrond = Kleur::Wit},
    }, Uitslag);
}

void Wedstrijd::Verbind()
{
    using Foutpoort::Verbind;
    Verbind(Venster, Startknop, &QPushButton::clicked, this, [this] { StartknopClick(); });
    Verbind(Venster, ResetKnop, &QPushButton::clicked, this, [this] { OKKnop1Click(); });
    Verbind(Venster, Timer1, &QTimer::timeout, this, [this] { TimerTik(); });
}

void Wedstrijd::TimerMinutenAanvaard(std::int32_t minuten)
{
    Startknop->setVisible(minuten > 0);
}

// The minutes are the value in force, always a whole number: an entry being
// typed or left unreadable never reaches here. With 0 or less the run ends
// at its first tick.
void Wedstrijd::StartknopClick()
{
    Baan.NieuweStart();
    EindTijd = HuidigMoment() + Baan.Minuten() * Minuut;
    // A run of a minute or less starts in its last minute: no warning then.
    Gewaarschuwd = Baan.Minuten() <= 1;
    const std::int32_t minuten = Baan.Minuten();
    emit gemeld(QStringLiteral("De wedstrijd begint: %1 %2. Resterende tijd met %3, stoppen met Escape.")
                    .arg(minuten)
                    .arg(minuten == 1 ? QStringLiteral("minuut") : QStringLiteral("minuten"), Fabriek::Toetsnaam(Startknop)));
    Startknop->hide();
    // The clock keeps its last text until the first tick.
    KlokVenster->show();
    TimerLoopt = true;
    // A timer still running from a run just reset keeps its rhythm.
    if (!Timer1->isActive())
        Timer1->start();
    ResetKnop->show();
    Baan.ZetInstellingenBeschikbaar(false);
}

QKeyCombination Wedstrijd::Starttoets() const
{
    return Fabriek::Toets(Startknop);
}

// The remaining time comes from the clock at every tick, never from counting
// ticks, so a late or missed tick does not put the clock wrong.
void Wedstrijd::TimerTik()
{
    if (!TimerLoopt)
        return;
    if (KlokVenster->isHidden()) {
        // RESET during the run: stop without checking anything.
        Timer1->stop();
        TimerLoopt = false;
        return;
    }
    const std::int64_t nu = HuidigMoment();
    if (nu - EindTijd >= 1) {
        EindeWedstrijd();
        return;
    }
    ZetKloktekst(Tijdtekst(EindTijd - nu, QLocale()));
    if (!Gewaarschuwd && EindTijd - nu <= Minuut) {
        Gewaarschuwd = true;
        emit gemeld(QStringLiteral("Nog één minuut."));
    }
}

// The time left as it is said: "4 minuten en 12 seconden".
QString Wedstrijd::Resterend() const
{
    const std::int64_t seconden = std::max<std::int64_t>(0, (EindTijd - HuidigMoment()) / 1000);
    const std::int64_t minuten = seconden / 60;
    QString tekst = minuten == 1 ? QStringLiteral("1 minuut") : QStringLiteral("%1 minuten").arg(minuten);
    if (minuten == 0)
        tekst.clear();
    if (seconden % 60 != 0 || minuten == 0)
        tekst += (tekst.isEmpty() ? QString() : QStringLiteral(" en "))
            + (seconden % 60 == 1 ? QStringLiteral("1 seconde") : QStringLiteral("%1 seconden").arg(seconden % 60));
    return tekst;
}

QString Wedstrijd::Waarom(const QWidget* besturing) const
{
    if (UitslagGetoond())
        return QStringLiteral("De tijd is om. Terug naar de oefening met Escape.");
    if (besturing == Startknop && TimerLoopt)
        return QStringLiteral("Nog ") + Resterend() + '.';
    if (besturing == Startknop)
        return QStringLiteral("START komt er met minuten in de timer: %1.").arg(Fabriek::Toetsnaam(Minutentoets));
    return {};
}

// A 12-hour time with its designator is wider than the clock: the font
// shrinks until the whole text fits, the clock keeps its size.
void Wedstrijd::ZetKloktekst(const QString& tekst)
{
    constexpr int Grootste = 19;
    QFont font = KlokVenster->font();
    int pixels = Grootste;
    for (font.setPixelSize(pixels); pixels > 8 && QFontMetrics(font).horizontalAdvance(tekst) > KlokVenster->width();
         font.setPixelSize(--pixels)) {
    }
    if (KlokVenster->font().pixelSize() != pixels)
        KlokVenster->setFont(font);
    KlokVenster->setText(tekst);
}

void Wedstrijd::EindeWedstrijd()
{
    TimerLoopt = false;
    Timer1->stop();
    // A context menu left open on an answer field would stay above the
    // results and act on a locked sheet.
    while (QWidget* menu = QApplication::activePopupWidget())
        menu->close();
    const Eindstand stand = Baan.SluitBlad();
    const bool berekenbaar = stand.Maximum != 0;
    const QString punten = berekenbaar ? NaarQt(SchrijfGeheelGetal(stand.Behaald)) : QStringLiteral("0");
    const QString maximum = berekenbaar ? NaarQt(SchrijfGeheelGetal(stand.Maximum)) : QStringLiteral("0");
    // Both fit their text and keep the edge that faces "OP".
    Vormgeving::ZetGroeiendeTekst(UitslagPunten, punten, 0, true);
    Vormgeving::ZetGroeiendeTekst(UitslagMaximum, maximum, 0);
    UitslagPercentage->setText(PercentageTekst(stand.Behaald, stand.Maximum));

    Uitslag->show();
    Baan.VerbergVolgendeOefening();
    // The results keep the focus, so a screen reader can read them again;
    // Escape leads back from there.
    Uitslag->setAccessibleName(Uitslagtekst());
    Uitslag->setFocus(Qt::OtherFocusReason);
    emit afgelopen();
}

// Leaves a run or its results for practice with a fresh series. The timer is
// left alone: a running one stops at its next tick, on the hidden clock.
void Wedstrijd::OKKnop1Click()
{
    Baan.OpenBlad();
    Uitslag->setAccessibleName(QStringLiteral("Uitslag"));
    KlokVenster->hide();
    ResetKnop->hide();
    Baan.ZetMinutenNul();
    Uitslag->hide();
    Baan.NieuweStart();
    Baan.ZetInstellingenBeschikbaar(true);
    emit gemeld(QStringLiteral("Terug naar de oefening: een nieuwe reeks."));
}

QString Wedstrijd::Uitslagtekst() const
{
    return QStringLiteral("De tijd is om. Puntentotaal %1 op %2, %3 procent juist. Terug naar de oefening met RESET of Escape.")
        .arg(UitslagPunten->text(), UitslagMaximum->text(), UitslagPercentage->text());
}

bool Wedstrijd::UitslagGetoond() const
{
    return Uitslag->isVisible();
}

bool Wedstrijd::Toets(const QKeyEvent& toets)
{
    if (IsEscape(toets) && !ResetKnop->isHidden()) {
        OKKnop1Click();
        return true;
    }
    // On the results nothing takes a key: every key but a lone modifier
    // reads them again, so no key goes unanswered.
    if (!UitslagGetoond() || IsLosseModificatie(toets))
        return false;
    emit uitgesproken(Uitslagtekst());
    return true;
}
