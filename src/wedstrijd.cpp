#include "hoofdvenster.h"

#include "besturingen.h"
#include "getallen.h"
#include "klok.h"
#include "tekst.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QPushButton>
#include <QTimer>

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

// The results panel of a timed run.
void TForm1::BouwWedstrijd()
{
    constexpr Letter Groot{"MS Sans Serif", 32, Vet};
    constexpr Letter Middel{"MS Sans Serif", 19, Vet};
    Onderdelen.Voeg(Vormgeving::MaakAlle({
        {"Label47", Soort::Label, 370, 44, 116, 24, "Puntentotaal", Middel, Kleur::Wit, 0, Midden, nullptr},
        {"Label48", Soort::Label, 254, 116, 122, 37, "", Groot, Kleur::Geel, 0, Rechts, nullptr},
        {"Label50", Soort::Label, 414, 124, 30, 24, "OP", Middel, Kleur::Wit, 0, Midden, nullptr},
        {"Label49", Soort::Label, 480, 114, 122, 37, "", Groot, Kleur::Geel, 0, 0, nullptr},
        {"Label51", Soort::Label, 348, 209, 98, 41, "", Groot, Kleur::Limoen, 0, Rechts, nullptr},
        {"Label52", Soort::Label, 456, 208, 30, 37, "%", Groot, Kleur::Wit, 0, 0, nullptr},
    }, Onderdelen.Neem("Panel3")));

    KlokVenster = Onderdelen.Neem<QLabel>("KlokVenster");
    OKKnop1 = Onderdelen.Neem<QPushButton>("OKKnop1");
    Uitslag = Onderdelen.Neem("Panel3");
    UitslagPunten = Onderdelen.Neem<QLabel>("Label48");
    UitslagMaximum = Onderdelen.Neem<QLabel>("Label49");
    UitslagPercentage = Onderdelen.Neem<QLabel>("Label51");
    InstellingenGroep = Onderdelen.Neem("Instellingen");
    HelpVak = Onderdelen.Neem("Help");
}

void TForm1::VerbindWedstrijd()
{
    Verbind(Startknop, &QPushButton::clicked, [this] { StartknopClick(); });
    Verbind(OKKnop1, &QPushButton::clicked, [this] { OKKnop1Click(); });
    Verbind(Timer1, &QTimer::timeout, [this] { Timer1Timer(); });
}

// The minutes are the value in force, always a whole number: an entry being
// typed or left unreadable never reaches here. With 0 or less the run ends
// at its first tick.
void TForm1::StartknopClick()
{
    NieuweOefening();
    NieuweReeks();
    Rijen[0].Result->setFocus(Qt::OtherFocusReason);
    const std::int32_t minuten = Instelling(TimerMinuten);
    EindTijd = HuidigMoment() + minuten * Minuut;
    Startknop->hide();
    // The clock keeps its last text until the first tick.
    KlokVenster->show();
    TimerLoopt = true;
    // A timer still running from a run just reset keeps its rhythm.
    if (!Timer1->isActive())
        Timer1->start();
    OKKnop1->show();
    InstellingenGroep->setEnabled(false);
}

void TForm1::Timer1Timer()
{
    TimerTik();
}

// The remaining time comes from the clock at every tick, never from counting
// ticks, so a late or missed tick does not put the clock wrong.
void TForm1::TimerTik()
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
}

// A 12-hour time with its designator is wider than the clock: the font
// shrinks until the whole text fits, the clock keeps its size.
void TForm1::ZetKloktekst(const QString& tekst)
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

void TForm1::EindeWedstrijd()
{
    TimerLoopt = false;
    Timer1->stop();
    // Takes the focus from an answer being typed, so its exit rule tidies
    // it before the check. With another window active no focus moves and no
    // exit runs: the answer is tidied here then, the same way.
    if (!isActiveWindow()) {
        for (int rij = 0; rij < int(Rijen.size()); ++rij) {
            if (focusWidget() == Rijen[static_cast<std::size_t>(rij)].Result)
                OefResultExit(rij);
        }
    }
    BladPaneel->setEnabled(false);
    // A hidden button that kept the focus would still be pressed by Enter.
    Kontroleer->clearFocus();
    Kontroleer->hide();
    KontroleerOefening();

    MaximumPunten -= OnbeantwoordAanEinde();
    const bool berekenbaar = MaximumPunten != 0;
    const QString punten = berekenbaar ? NaarQt(SchrijfGeheelGetal(BehaaldePunten)) : QStringLiteral("0");
    const QString maximum = berekenbaar ? NaarQt(SchrijfGeheelGetal(MaximumPunten)) : QStringLiteral("0");
    // Both fit their text and keep the edge that faces "OP".
    Vormgeving::ZetGroeiendeTekst(UitslagPunten, punten, 0, true);
    Vormgeving::ZetGroeiendeTekst(UitslagMaximum, maximum, 0);
    UitslagPercentage->setText(PercentageTekst(BehaaldePunten, MaximumPunten));

    Uitslag->show();
    VolgendeOefening->hide();
}

// The empty answer fields at the foot of the sheet, up to the first answered
// one: rows the time did not reach count neither as points nor as maximum.
int TForm1::OnbeantwoordAanEinde() const
{
    int leeg = 0;
    for (auto rij = Rijen.rbegin(); rij != Rijen.rend() && rij->Result->text().isEmpty(); ++rij)
        ++leeg;
    return leeg;
}

// Leaves a run or its results for practice with a fresh series. The timer is
// left alone: a running one stops at its next tick, on the hidden clock.
void TForm1::OKKnop1Click()
{
    BladPaneel->setEnabled(true);
    Kontroleer->show();
    KlokVenster->hide();
    OKKnop1->hide();
    TimerMinuten.Veld->setText(QStringLiteral("0"));
    TimerMinuten.InKracht = TimerMinuten.Veld->text();
    Uitslag->hide();
    NieuweOefening();
    NieuweReeks();
    InstellingenGroep->setEnabled(true);
}

// Escape presses RESET while it is shown, as a cancel button does; the help
// box keeps Escape for itself.
bool TForm1::WedstrijdToets(const QKeyEvent& toets)
{
    constexpr Qt::KeyboardModifiers Wijzigers = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    if (toets.key() != Qt::Key_Escape || (toets.modifiers() & Wijzigers) || OKKnop1->isHidden()
        || QApplication::focusWidget() == HelpVak)
        return false;
    OKKnop1Click();
    return true;
}
