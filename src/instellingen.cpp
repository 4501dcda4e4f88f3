#include "hoofdvenster.h"

#include "besturingen.h"
#include "controle.h"
#include "getallen.h"
#include "sommen.h"
#include "tekst.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

struct Veldregel {
    const char* naam;
    int lengte;
};

} // namespace

void TForm1::BouwInstellingen()
{
    auto* instellingen = Onderdelen.Neem("Instellingen");
    const Letter veldLetter = SansSerif13;
    Onderdelen.Voeg(Vormgeving::MaakAlle({
        {"Label1", Soort::Label, 9, 16, 168, 16, "Max. vermenigvuldigtal :", {}, 0, 0, 0, nullptr},
        {"Label3", Soort::Label, 12, 40, 165, 16, "Max. vermenigvuldiger :", {}, 0, 0, 0, nullptr},
        {"Label4", Soort::Label, 61, 64, 116, 16, "Timer (minuten) :", {}, 0, 0, 0, nullptr},
        {"MaxTerm1", Soort::Veld, 181, 16, 57, 17, "10", veldLetter, Kleur::Zwart, Kleur::Venster, 0,
         "Enter hier de grootste waarde voor het vermenigvuldigtal."},
        {"MaxTerm2", Soort::Veld, 180, 40, 58, 17, "10", veldLetter, Kleur::Zwart, Kleur::Venster, 0,
         "Enter hier de grootste waarde voor de vermenigvuldiger."},
        {"TimerMinuten", Soort::Veld, 179, 64, 59, 17, "0", veldLetter, Kleur::Zwart, Kleur::Venster, 0,
         "Indien de timer moet gebruikt worden, hier het aantal minuten invullen."},
        {"RadioGroup1", Soort::Groep, 246, 0, 197, 89, "", {}, 0, 0, Verboden, nullptr},
        {"Positief", Soort::Vinkje, 272, 18, 129, 17, "Enkel positief", {}, 0, 0, Aangevinkt, nullptr},
        {"Negatief", Soort::Vinkje, 272, 42, 129, 17, "Enkel negatief", {}, 0, 0, 0, nullptr},
        {"PositiefNegatief", Soort::Vinkje, 272, 64, 161, 17, "Positief én negatief", {}, 0, 0, 0, nullptr},
        {"Groep1", Soort::Paneel, 442, 8, 259, 80, nullptr, {}, 0, Kleur::Blauwgroen, Verboden, nullptr},
        {"Image3", Soort::Plaatje, 718, 30, 37, 36, nullptr, {}, 0, 0, 0,
         "Aanmaken en printen van een schriftelijke opgave."},
        {"Image1", Soort::Plaatje, 787, 32, 35, 33, nullptr, {}, 0, 0, 0, "Info over het Programma."},
    }, instellingen));

    auto* groep1 = Onderdelen.Neem<Paneel>("Groep1");
    groep1->setStijl({Paneel::Rand::Verhoogd, Paneel::Rand::Geen, 1, 0, false});
    Onderdelen.Voeg(Vormgeving::MaakAlle({
        {"VermenigvuldigtalGroterDanVermenigvuldiger", Soort::LinksVinkje, 11, 8, 228, 17,
         "Verm.tal > Vermenigvuldiger :", {}, 0, 0, Aangevinkt, nullptr},
        {"GeheleGetallen", Soort::LinksVinkje, 96, 31, 143, 17, "Gehele getallen :", {}, 0, 0, Aangevinkt,
         "Keuze tussen oefenen met gehele getallen en oefenen met getallen na de komma."},
        {"NaDeKomma", Soort::Label, 13, 55, 208, 16, "Cijfers na de komma  (max.3) :", {}, 0, Kleur::Blauwgroen,
         Verborgen, nullptr},
        {"CijfersNaDeKomma", Soort::Veld, 225, 54, 17, 19, "0", veldLetter, Kleur::Zwart, Kleur::Venster, Verborgen,
         "Het aantal toegelaten cijfers nà de komma."},
    }, groep1));

    Onderdelen.Neem<Plaatje>("Image3")->setPixmap(Vormgeving::PrinterPlaatje());
    Onderdelen.Neem<Plaatje>("Image1")->setPixmap(Vormgeving::ProgrammaIcoon());
    for (auto* plaatje : instellingen->findChildren<Plaatje*>())
        plaatje->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Positief = Onderdelen.Neem<QCheckBox>("Positief");
    Negatief = Onderdelen.Neem<QCheckBox>("Negatief");
    PositiefNegatief = Onderdelen.Neem<QCheckBox>("PositiefNegatief");
    GeheleGetallen = Onderdelen.Neem<QCheckBox>("GeheleGetallen");
    VermenigvuldigtalGroterDanVermenigvuldiger =
        Onderdelen.Neem<QCheckBox>("VermenigvuldigtalGroterDanVermenigvuldiger");
    NaDeKomma = Onderdelen.Neem<QLabel>("NaDeKomma");
    Startknop = Onderdelen.Neem<QPushButton>("Startknop");

    const std::pair<Getalveld&, Veldregel> velden[] = {
        {MaxTerm1, {"MaxTerm1", 6}},
        {MaxTerm2, {"MaxTerm2", 6}},
        {CijfersNaDeKomma, {"CijfersNaDeKomma", 1}},
        {TimerMinuten, {"TimerMinuten", 3}},
    };
    for (const auto& [veld, regel] : velden) {
        veld.Veld = Onderdelen.Neem<Invoerveld>(regel.naam);
        veld.Veld->setMaxLength(regel.lengte);
        veld.InKracht = veld.Veld->text();
    }
    CijfersNaDeKomma.Regel = Aanvaarding::Decimalen;
    TimerMinuten.Regel = Aanvaarding::Timer;
}

void TForm1::VerbindInstellingen()
{
    for (Getalveld* veld : {&MaxTerm1, &MaxTerm2, &CijfersNaDeKomma, &TimerMinuten}) {
        // Every way the mouse brings the focus runs the click step, as a
        // plain click does: the right button, a press released outside.
        Verbind(veld->Veld, &Invoerveld::geklikt, [this, veld] { GetalveldClick(*veld); });
        Verbind(veld->Veld, &Invoerveld::muisBinnen, [this, veld] { GetalveldClick(*veld); });
        Verbind(veld->Veld, &Invoerveld::enterToets, [this, veld] { GetalveldKeyPress(*veld); });
        Verbind(veld->Veld, &Invoerveld::buiten, [this, veld] { GetalveldExit(*veld); });
        if (veld == &TimerMinuten)
            Verbind(veld->Veld, &Invoerveld::binnen, [this] { TimerMinutenEnter(); });
        else
            Verbind(veld->Veld, &Invoerveld::binnen, [this] { MaxTerm1Enter(); });
    }

    // The program's own changes of a box run its handler too, nested.
    for (QCheckBox* teken : {Positief, Negatief, PositiefNegatief})
        Verbind(teken, &QCheckBox::toggled, [this, teken] { TekenKeuzeClick(teken); });
    Verbind(GeheleGetallen, &QCheckBox::toggled, [this] { GeheleGetallenClick(); });
    Verbind(VermenigvuldigtalGroterDanVermenigvuldiger, &QCheckBox::toggled,
            [this] { VermenigvuldigtalGroterDanVermenigvuldigerClick(); });
}

// The settings a sum is drawn from, read once per sum.
SomInstellingen TForm1::HuidigeInstellingen() const
{
    SomInstellingen s;
    s.MaxTerm1 = Instelling(MaxTerm1);
    s.MaxTerm2 = Instelling(MaxTerm2);
    s.Negatief = Negatief->isChecked();
    s.PositiefNegatief = PositiefNegatief->isChecked();
    s.GeheleGetallen = GeheleGetallen->isChecked();
    if (!s.GeheleGetallen)
        s.CijfersNaDeKomma = Instelling(CijfersNaDeKomma);
    s.VermenigvuldigtalGroter = VermenigvuldigtalGroterDanVermenigvuldiger->isChecked();
    return s;
}

// The value in force. While a field is being edited its text may be empty
// or half typed: the sums keep following the last accepted text.
std::int32_t TForm1::Instelling(const Getalveld& veld) const
{
    const QString tekst = veld.Veld->text();
    const bool leesbaar = !veld.Bewerkt && !GeenGeheelGetal(NaarStd(tekst));
    return LeesGeheelGetal(NaarStd(leesbaar ? tekst : veld.InKracht));
}

// A click saves the text and empties the field. A second click while the
// field is still being edited keeps the first saved text, so a half-typed
// entry can never pass for the value in force.
void TForm1::GetalveldClick(Getalveld& veld)
{
    if (!veld.Bewerkt)
        veld.Oud = veld.Veld->text();
    veld.Bewerkt = true;
    MaakLeeg(veld.Veld);
    veld.Veld->setFocus(Qt::MouseFocusReason);
}

namespace {

// Trims the field; an entry that is no whole number gets back the saved
// text, or the last accepted one when nothing readable was saved.
bool Herstel(QLineEdit* veld, const QString& oud, const QString& aanvaard)
{
    ZetVeldtekst(veld, NaarQt(Bijsnijden(NaarStd(veld->text()))));
    if (!GeenGeheelGetal(NaarStd(veld->text())))
        return false;
    ZetVeldtekst(veld, GeenGeheelGetal(NaarStd(oud)) ? aanvaard : oud);
    return true;
}

} // namespace

void TForm1::GetalveldKeyPress(Getalveld& veld)
{
    Herstel(veld.Veld, veld.Oud, veld.InKracht);
    Rijen[0].Result->setFocus(Qt::OtherFocusReason);
}

void TForm1::GetalveldExit(Getalveld& veld)
{
    veld.Bewerkt = false;
    // What was typed is settled now: undo must not bring it back.
    VergeetGeschiedenis(veld.Veld);
    if (Herstel(veld.Veld, veld.Oud, veld.InKracht))
        return;
    AanvaardInvoer(veld);
}

void TForm1::AanvaardInvoer(Getalveld& veld)
{
    QLineEdit* invoer = veld.Veld;
    const bool gewijzigd = invoer->text() != veld.Oud;
    // The cap comes after the comparison: '7' over '0' is a change.
    if (veld.Regel == Aanvaarding::Decimalen && gewijzigd
        && LeesGeheelGetal(NaarStd(invoer->text())) > 3)
        invoer->setText(QStringLiteral("3"));
    veld.InKracht = invoer->text();

    // The timer minutes restart the series even when unchanged.
    const bool timer = veld.Regel == Aanvaarding::Timer;
    if (gewijzigd || timer) {
        NieuweOefening();
        NieuweReeks();
    }
    if (timer)
        Startknop->setVisible(LeesGeheelGetal(NaarStd(invoer->text())) > 0);
}

void TForm1::TimerMinutenEnter()
{
    VolgendeOefening->hide();
}

// One choice of three: the box clicked stays checked, the others go out;
// clicking the checked box falls back to only positive.
void TForm1::TekenKeuzeClick(QCheckBox* vak)
{
    if (vak->isChecked()) {
        const std::array<QCheckBox*, 2> andere = vak == Positief ? std::array{Negatief, PositiefNegatief}
            : vak == Negatief                                    ? std::array{Positief, PositiefNegatief}
                                                                 : std::array{Negatief, Positief};
        for (QCheckBox* ander : andere)
            ander->setChecked(false);
    }
    if (!Positief->isChecked() && !Negatief->isChecked() && !PositiefNegatief->isChecked())
        Positief->setChecked(true);
    NieuweReeks();
    NieuweOefening();
}

void TForm1::GeheleGetallenClick()
{
    if (GeheleGetallen->isChecked()) {
        CijfersNaDeKomma.Veld->hide();
        NaDeKomma->hide();
    } else {
        CijfersNaDeKomma.Veld->show();
        NaDeKomma->show();
    }
    NieuweReeks();
    NieuweOefening();
}

void TForm1::VermenigvuldigtalGroterDanVermenigvuldigerClick()
{
    NieuweReeks();
    NieuweOefening();
}
