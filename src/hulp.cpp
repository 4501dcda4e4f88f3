#include "hoofdvenster.h"

#include "besturingen.h"

#include <QPushButton>

namespace {

const char* const Beschrijving =
    "Maalvink is een flexibel programma om de vermenigvuldiging in te oefenen. Het kan ingesteld worden van "
    "zeer gemakkelijk tot zeer moeilijk, en het kan een schriftelijke oefening aanmaken en printen. Met de "
    "timer kan er als wedstrijd gewerkt worden: zoveel mogelijk juiste oplossingen binnen een ingestelde tijd.";

QString Opgelet()
{
    return QStringLiteral("Opgelet: Cijfers na de komma.") + QString(82, QLatin1Char(' '))
        + QStringLiteral("1) De computer controleert op fouten tot slechts 3 cijfers na de komma.")
        + QString(10, QLatin1Char(' '))
        + QStringLiteral("2) Indien mogelijk 'MOET' tot (minstens) 3 cijfers na de komma gerekend worden, "
                         "anders zal de oplossing als 'fout' worden aanzien.");
}

} // namespace

// The About panel.
void TForm1::BouwHulp()
{
    auto* info = Onderdelen.Neem("Info");
    const Besturingen panel = Vormgeving::MaakAlle({
        {"Label42", Soort::Label, 58, 13, 103, 16, "Een product van :", {"MS Sans Serif", 13, Gewoon}, Kleur::Geel,
         0, 0, nullptr},
        {"Label43", Soort::Label, 176, 8, 141, 24, "Team Maalvink", {"MS Sans Serif", 19, Vet | Schuin},
         Kleur::Geel, 0, 0, nullptr},
        {"Label46", Soort::Label, 161, 31, 162, 16, "maalvink.example", {"MS Sans Serif", 13, Vet | Schuin},
         Kleur::Wit, 0, 0, nullptr},
        {"Image2", Soort::Plaatje, 537, 6, 33, 36, nullptr, {}, 0, 0, 0, nullptr},
        {"Label44", Soort::Label, 216, 75, 171, 20, "Maalvink v.6", {"MS Sans Serif", 16, Vet | Onderlijnd},
         Kleur::Geel, 0, 0, nullptr},
        {"Label45", Soort::Label, 16, 99, 543, 16, Beschrijving, {}, 0, 0, Afbreken, nullptr},
        {"Label2", Soort::Label, 16, 214, 553, 83, nullptr, {"MS Sans Serif", 16, Gewoon}, Kleur::Wit,
         Kleur::Zwart, Afbreken, nullptr},
        {"OKKnop", Soort::Knop, 286, 314, 36, 25, "", {}, 0, 0, 0, nullptr},
    }, info);
    Onderdelen.Voeg(panel);

    // Labels paint the panel's colour, so the panel's caption stays behind them.
    for (auto* label : info->findChildren<QLabel*>())
        label->setAutoFillBackground(true);
    panel.Neem<Plaatje>("Image2")->setPixmap(Vormgeving::ProgrammaIcoon());
    panel.Neem<QLabel>("Label2")->setText(Opgelet());
    auto* beschrijving = panel.Neem<QLabel>("Label45");
    beschrijving->resize(beschrijving->width(), beschrijving->heightForWidth(beschrijving->width()));
    panel.Neem<QPushButton>("OKKnop")->setIcon(QIcon(Vormgeving::VinkPlaatje()));
}

bool TForm1::HulpToets(const QKeyEvent&)
{
    return false;
}
