#include "hoofdvenster.h"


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
}

bool TForm1::WedstrijdToets(const QKeyEvent&)
{
    return false;
}
