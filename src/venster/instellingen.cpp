// SPDX-License-Identifier: GPL-3.0-or-later
#include "instellingen.h"

#include "besturingen.h"
#include "controle.h"
#include "foutpoort.h"
#include "getallen.h"
#include "tafels.h"
#include "tekst.h"
#include "besturingsfabriek.h"
#include "vormgeving.h"
#include "plaatjes.h"

#include <QCheckBox>

#include <array>
#include <utility>

namespace {

// Trims the field; an entry that is no whole number gets back the saved
// text, or the last accepted one when nothing readable was saved.
bool Herstel(QLineEdit* veld, const QString& oud, const QString& aanvaard)
{
    // The text is trimmed before it is tested, so " 12 " becomes "12" and is accepted. The trimmed
    // text stays in the field whatever the outcome.
    ZetVeldtekst(veld, NaarQt(Bijsnijden(NaarStd(veld->text()))));
    if (!GeenGeheelGetal(NaarStd(veld->text())))
        return false;
    // Two fallbacks in order: with "abc" typed and "10" in oud the field shows "10"; with an empty
    // oud, as in a field that was never clicked, it shows aanvaard. True tells the caller that the
    // entry was replaced.
    ZetVeldtekst(veld, GeenGeheelGetal(NaarStd(oud)) ? aanvaard : oud);
    return true;
}

} // namespace

// Builds the controls from the outside in, because each group has to exist before it can hold
// rows: Groep first, then its rows with Groep1 among them, then the rows of Groep1. The number
// fields get their rules after that, once their widgets exist. No signal is connected here;
// Verbind does that.
Instellingenpaneel::Instellingenpaneel(QWidget* venster)
    : QObject(venster)
    , Venster(venster)
{
    // Maak fills Groep through In, and the rows below pass Groep as their parent, so this call has
    // to come first.
    Fabriek::Maak({.Naam = "Instellingen", .Aard = Soort::Groep, .Plaats = {24, 9, 841, 89},
                      .Tekst = "Instellingen", .Lettertype = SansSerif13, .Voorgrond = Kleur::Wit,
                      .Achtergrond = Kleur::Blauwgroen, .Eigenschappen = Verboden, .Hulp = "",
                      .Stapel = Laag::Instellingen, .In = Groep},
                     venster);

    // The look shared by the four number fields. The last argument is there for CijfersNaDeKomma,
    // which starts hidden because GeheleGetallen starts checked.
    const auto veld = [](const char* naam, Plek plaats, const char* tekst, unsigned eigenschappen = 0) {
        return Besturing{.Naam = naam, .Aard = Soort::Veld, .Plaats = plaats, .Tekst = tekst,
                         .Lettertype = SansSerif13, .Voorgrond = Kleur::Zwart, .Achtergrond = Kleur::Venster,
                         .Eigenschappen = eigenschappen};
    };
    // Adds help, tip, spoken name, key and storage place to a row. The row comes in by value, so
    // the temporary made by veld is changed and handed back without touching anything else.
    const auto metFeiten = [](Besturing rij, const char* hulp, const char* tip, const char* naam, QKeyCombination toets,
                              const char* doel, Bewaar in) {
        rij.Hulp = hulp;
        rij.Tip = tip;
        rij.Spreeknaam = naam;
        rij.Toets = toets;
        rij.Toetsdoel = doel;
        rij.In = std::move(in);
        return rij;
    };
    Fabriek::MaakAlle({
        {.Naam = "Label1", .Plaats = {9, 16, 168, 16}, .Tekst = "Max. vermenigvuldigtal :"},
        {.Naam = "Label3", .Plaats = {12, 40, 165, 16}, .Tekst = "Max. vermenigvuldiger :"},
        {.Naam = "Label4", .Plaats = {61, 64, 116, 16}, .Tekst = "Timer (minuten) :"},
        metFeiten(veld("MaxTerm1", {181, 16, 57, 17}, "10"),
                  "Dit is de hoogste waarde voor het vermenigvuldigtal in de huidige oefening.\n(standaard is dit 10).",
                  "Enter hier de grootste waarde voor het vermenigvuldigtal.", "Max. vermenigvuldigtal", Qt::Key_F5,
                  "hoogste vermenigvuldigtal",
                  MaxTerm1.Veld),
        metFeiten(veld("MaxTerm2", {180, 40, 58, 17}, "10"),
                  "Dit is de hoogste waarde voor de vermenigvuldiger in de huidige oefening.\n(standaard is dit 10).",
                  "Enter hier de grootste waarde voor de vermenigvuldiger.", "Max. vermenigvuldiger", Qt::Key_F6,
                  "hoogste vermenigvuldiger",
                  MaxTerm2.Veld),
        metFeiten(veld("TimerMinuten", {179, 64, 59, 17}, "0"),
                  "Indien u met de timer wenst te werken, moet hier het aantal minuten ingevuld worden.\n"
                  "Als deze waarde groter is dan \"0\", verschijnt boven de oefening een startknop. Een muisklik op "
                  "deze startknop zal de timer starten.\n"
                  "Als de timer afgelopen is, verschijnt een venster met de uitslag van de oefening (aantal gemaakte "
                  "oefeningen, aantal juiste oplossingen, percentage juiste oplossingen).\n"
                  "Het programma komt terug in oorspronkelijke staat na het gebruik van de resetknop die boven dit "
                  "venster staat.",
                  "Indien de timer moet gebruikt worden, hier het aantal minuten invullen.", "Timer in minuten",
                  Qt::Key_F7, "timer", TimerMinutenVeld.Veld),
        {.Naam = "RadioGroup1", .Aard = Soort::Groep, .Plaats = {246, 0, 197, 89}, .Tekst = "",
         .Eigenschappen = Verboden, .Spreeknaam = "Teken van de getallen"},
        {.Naam = "Positief", .Aard = Soort::Vinkje, .Plaats = {272, 18, 129, 17}, .Tekst = "Enkel positief",
         .Eigenschappen = Aangevinkt,
         .Hulp = "Enkel positief :\nAls deze optie aktief is, dan bestaat de oefening enkel uit positieve getallen.\n"
                 "(\"positief\" is de standaard-instelling.)",
         .Toets = Qt::SHIFT | Qt::Key_F5, .Toetsdoel = "enkel positief", .In = Positief},
        {.Naam = "Negatief", .Aard = Soort::Vinkje, .Plaats = {272, 42, 129, 17}, .Tekst = "Enkel negatief",
         .Hulp = "Enkel negatief :\nAls deze optie aktief is, dan bestaat de oefening enkel uit negatieve getallen.\n"
                 "(\"positief\" is de standaard-instelling.)",
         .Toets = Qt::SHIFT | Qt::Key_F6, .Toetsdoel = "enkel negatief", .In = Negatief},
        {.Naam = "PositiefNegatief", .Aard = Soort::Vinkje, .Plaats = {272, 64, 161, 17},
         .Tekst = "Positief én negatief",
         .Hulp = "Positief én negatief :\nAls deze optie aktief is, dan bestaat de oefening uit negatieve én "
                 "positieve getallen.\n(\"positief\" is de standaard-instelling.)",
         .Toets = Qt::SHIFT | Qt::Key_F7, .Toetsdoel = "positief én negatief", .In = PositiefNegatief},
        {.Naam = "Groep1", .Aard = Soort::Paneel, .Plaats = {442, 8, 259, 80}, .Achtergrond = Kleur::Blauwgroen,
         .Eigenschappen = Verboden, .Hulp = "", .Spreeknaam = "Soort getallen",
         .Rand = {.Buiten = Paneel::Rand::Verhoogd, .BevelBreedte = 1}, .In = Groep1},
    }, Groep);

    // These rows sit in Groep1, so their places count from its corner. NaDeKomma and
    // CijfersNaDeKomma start hidden to match the checked GeheleGetallen; GeheleGetallenClick shows
    // or hides the two together.
    Fabriek::MaakAlle({
        {.Naam = "VermenigvuldigtalGroterDanVermenigvuldiger", .Aard = Soort::LinksVinkje, .Plaats = {11, 8, 228, 17},
         .Tekst = "Verm.tal > Vermenigvuldiger :", .Eigenschappen = Aangevinkt,
         .Hulp = "Indien aangevinkt, zal het vermenigvuldigtal nooit kleiner zijn dan de vermenigvuldiger.",
         // Check boxes start with their caption, so voice control finds them by what it sees.
         .Spreeknaam = "Verm.tal > Vermenigvuldiger: vermenigvuldigtal niet kleiner dan vermenigvuldiger",
         .Toets = Qt::SHIFT | Qt::Key_F9, .Toetsdoel = "vermenigvuldigtal niet kleiner dan vermenigvuldiger", .In = VermenigvuldigtalGroterDanVermenigvuldiger},
        {.Naam = "GeheleGetallen", .Aard = Soort::LinksVinkje, .Plaats = {96, 31, 143, 17},
         .Tekst = "Gehele getallen :", .Eigenschappen = Aangevinkt,
         .Hulp = "Gehele getallen \"aangevinkt\":\nDe oefening bestaat enkel uit gehele getallen (dit is de "
                 "standaard-instelling).\n\nGehele getallen \"uitgevinkt\":\nDe oefening bestaat uit getallen met "
                 "cijfers nà de komma, afhankelijk van het aantal cijfers nà de komma dat is ingesteld in \"cijfers "
                 "na de komma\".",
         .Tip = "Keuze tussen oefenen met gehele getallen en oefenen met getallen na de komma.",
         .Spreeknaam = "Gehele getallen", .Toets = Qt::SHIFT | Qt::Key_F8, .Toetsdoel = "gehele getallen", .In = GeheleGetallen},
        {.Naam = "NaDeKomma", .Plaats = {13, 55, 208, 16}, .Tekst = "Cijfers na de komma  (max.3) :",
         .Achtergrond = Kleur::Blauwgroen, .Eigenschappen = Verborgen, .In = NaDeKomma},
        metFeiten(veld("CijfersNaDeKomma", {225, 54, 17, 19}, "0", Verborgen),
                  "Hier word het gewenste aantal cijfers na de komma ingevuld.",
                  "Het aantal toegelaten cijfers nà de komma.", "Cijfers na de komma", Qt::Key_F8,
                  "cijfers na de komma",
                  CijfersNaDeKomma.Veld),
    }, Groep1);

    // Ties a field to its length limit and to the rule that AanvaardInvoer follows when the field
    // is left. Veld is a reference, so the loop below sets up the members themselves and not
    // copies.
    struct Veldregel {
        Getalveld& Veld;
        int Lengte;
        Aanvaarding Regel;
    };
    // A length of 1 lets only a single digit into the decimals field, so 9 is the largest entry
    // that the cap of 3 in AanvaardInvoer has to deal with. The timer takes three digits at most,
    // so 999 minutes.
    const Veldregel velden[] = {
        {MaxTerm1, 6, Aanvaarding::Bereik},
        {MaxTerm2, 6, Aanvaarding::Bereik},
        {CijfersNaDeKomma, 1, Aanvaarding::Decimalen},
        {TimerMinutenVeld, 3, Aanvaarding::Timer},
    };
    for (const Veldregel& regel : velden) {
        regel.Veld.Veld->setMaxLength(regel.Lengte);
        // The value in force starts as the text of the row, "10" or "0", so Instelling and Herstel
        // have a readable number to fall back on before anything is typed.
        regel.Veld.InKracht = regel.Veld.Veld->text();
        regel.Veld.Regel = regel.Regel;
        // A copy of the plain name is kept because NoemInKracht overwrites the accessible name
        // with one that holds the value; GetalveldExit restores it from here.
        regel.Veld.Spreeknaam = regel.Veld.Veld->accessibleName();
    }
    MaakPlaatjes();
    MaakTafelkeuze(venster);
}

// The printer and info pictures sit at the right of the box; what their
// clicks do belongs to the parts they ask for.
void Instellingenpaneel::MaakPlaatjes()
{
    // Groep is the parent, so the places count from its corner and both pictures go off together
    // with it in ZetBeschikbaar.
    Fabriek::MaakAlle({
        {.Naam = "Image3", .Aard = Soort::Plaatje, .Plaats = {718, 30, 37, 36},
         .Hulp = "\nEen muisklik op deze printer geeft u de kans om en schriftelijke opgave aan te maken en te "
                 "printen.\n\nEerst zal een dialogvenster verschijnen waarin u de titel van de oefening kan invullen "
                 "en waarin u, indien gewenst, kan aanvinken dat u ook een extra blad wil printen mét de oplossing "
                 "inbegrepen.",
         .Tip = "Aanmaken en printen van een schriftelijke opgave.", .Spreeknaam = "Schriftelijke opgave printen",
         .Toets = Qt::Key_F9, .Toetsdoel = "printen", .In = Printerplaatje},
        {.Naam = "Image1", .Aard = Soort::Plaatje, .Plaats = {787, 32, 35, 33}, .Tip = "Info over het Programma.",
         .Spreeknaam = "Info over het programma", .Toets = Qt::Key_F1, .Toetsdoel = "info", .In = Infoplaatje},
    }, Groep);
    Printerplaatje->setPixmap(Plaatjes::PrinterPlaatje());
    Infoplaatje->setPixmap(Plaatjes::ProgrammaIcoon());
    for (Plaatje* plaatje : {Printerplaatje, Infoplaatje})
        plaatje->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// These three controls hang on the window and not on Groep: they lie at y 108, while Groep ends at
// y 98 (9 + 89). Disabling Groep therefore doesn't reach them, and ZetBeschikbaar has to switch
// them one by one.
void Instellingenpaneel::MaakTafelkeuze(QWidget* venster)
{
    Fabriek::MaakAlle({
        {.Naam = "TafelsLabel", .Plaats = {518, 109, 52, 16}, .Tekst = "Tafels :", .Stapel = Laag::Instellingen,
         .In = TafelsLabel},
        {.Naam = "Tafels", .Aard = Soort::Veld, .Plaats = {572, 108, 120, 17}, .Tekst = "",
         .Lettertype = SansSerif13, .Voorgrond = Kleur::Zwart, .Achtergrond = Kleur::Venster,
         .Hulp = "Tafels :\nHier kiest u welke tafels geoefend worden, bijvoorbeeld \"7\", \"3 4\", \"6,8\" of "
                 "\"2-5\".\nEén getal van elke som komt dan uit die tafels, het andere uit het bereik hierboven.\n"
                 "Leeg: alle tafels (dit is de standaard-instelling). Enkel bij gehele getallen.",
         .Tip = "De tafels om te oefenen, bijvoorbeeld 7 of 2-5; leeg voor alle tafels.", .Spreeknaam = "Tafels",
         .Toets = Qt::Key_F11, .Toetsdoel = "tafels", .Stapel = Laag::Instellingen, .In = Tafels},
        {.Naam = "HerhaalFouten", .Aard = Soort::Vinkje, .Plaats = {708, 108, 150, 17}, .Tekst = "Fouten herhalen",
         .Hulp = "Fouten herhalen :\nAls deze optie aktief is, komt elke som die \"FOUT\" was terug op een van de "
                 "volgende twee oefeningen van de reeks, tot ze \"GOED\" is.\nMinstens de helft van elke oefening "
                 "blijft nieuw.",
         .Tip = "Gemiste sommen komen terug tot ze goed zijn.",
         .Spreeknaam = "Fouten herhalen: gemiste sommen komen terug", .Toets = Qt::SHIFT | Qt::Key_F11, .Toetsdoel = "fouten herhalen",
         .Stapel = Laag::Instellingen, .In = HerhaalFoutenVak},
    }, venster);
    Tafels->setMaxLength(40);
    Tafels->setSelecteerBijBinnenkomst(true);
    // Kept for the same reason as the names of the number fields: TafelsEnter and
    // GeheleGetallenClick put longer names on the field, each built from this plain one.
    TafelsSpreeknaam = Tafels->accessibleName();
}

// Connects the controls to the handlers below and passes the results on as signals. The
// constructor must have run, since its widgets are used here, and a second call would make the
// handlers run twice.
void Instellingenpaneel::Verbind()
{
    using Foutpoort::Verbind;
    // The lambdas copy the pointer veld, not the field it points to. It points at a member of this
    // panel, so it stays valid as long as the panel, which is also the context of the connections.
    for (Getalveld* veld : {&MaxTerm1, &MaxTerm2, &CijfersNaDeKomma, &TimerMinutenVeld}) {
        // Every way the mouse brings the focus runs the click step, as a
        // plain click does: the right button, a press released outside.
        Verbind(Venster, veld->Veld, &Invoerveld::geklikt, this, [this, veld] { GetalveldClick(*veld); });
        // A screen reader that saw the mouse empty the field as the focus came
        // says only "blank": the field's name and value are said after it.
        Verbind(Venster, veld->Veld, &Invoerveld::muisBinnen, this, [this, veld] {
            GetalveldClick(*veld);
            // GetalveldClick has just put the value into the accessible name, so this says for
            // example "Max. vermenigvuldigtal, nu 10." In the reverse order the value could be
            // missing from it.
            emit gemeld(veld->Veld->accessibleName() + '.');
        });
        Verbind(Venster, veld->Veld, &Invoerveld::enterToets, this, [this, veld] { GetalveldKeyPress(*veld); });
        Verbind(Venster, veld->Veld, &Invoerveld::buiten, this, [this, veld] { GetalveldExit(*veld); });
        // Entering any field hides VOLGENDE OEFENING until the next check.
        Verbind(Venster, veld->Veld, &Invoerveld::binnen, this, [this, veld] {
            // Covers entry by keyboard as well, where GetalveldClick doesn't run and the field
            // keeps its text.
            NoemInKracht(*veld);
            emit veldBetreden();
        });
    }

    // The program's own changes of a box run its handler too, nested.
    for (QCheckBox* teken : {Positief, Negatief, PositiefNegatief})
        Verbind(Venster, teken, &QCheckBox::toggled, this, [this, teken] { TekenKeuzeClick(teken); });
    Verbind(Venster, GeheleGetallen, &QCheckBox::toggled, this, [this] { GeheleGetallenClick(); });
    Verbind(Venster, VermenigvuldigtalGroterDanVermenigvuldiger, &QCheckBox::toggled, this,
            [this] { VermenigvuldigtalGroterDanVermenigvuldigerClick(); });
    Verbind(Venster, HerhaalFoutenVak, &QCheckBox::toggled, this, [this] { emit gewijzigdeInstellingen(); });

    // The list field selects its text on entry, so typing replaces it and
    // leaving it unchanged loses nothing; an emptied field means every table.
    Verbind(Venster, Tafels, &Invoerveld::binnen, this, [this] { TafelsEnter(); });
    Verbind(Venster, Tafels, &Invoerveld::geklikt, this, [this] {
        // Only the first click after entry selects the whole text, since a click sets the cursor
        // and would undo the selection made on entry. The exchange clears the flag, so a later
        // click can place the cursor inside the list.
        if (std::exchange(TafelsNetBinnen, false))
            Tafels->selectAll();
    });
    // Enter doesn't read the list itself. The text is judged in TafelsExit, once the field is
    // left.
    Verbind(Venster, Tafels, &Invoerveld::enterToets, this, [this] { emit invoerBevestigd(); });
    Verbind(Venster, Tafels, &Invoerveld::buiten, this, [this] { TafelsExit(); });

    Verbind(Venster, Printerplaatje, &Plaatje::geklikt, this, [this] { emit printenGevraagd(); });
    Verbind(Venster, Infoplaatje, &Plaatje::geklikt, this, [this] { emit infoGevraagd(); });

    // Said once per click, after the nested changes have settled.
    for (QCheckBox* vak : {Positief, Negatief, PositiefNegatief, GeheleGetallen,
                           VermenigvuldigtalGroterDanVermenigvuldiger, HerhaalFoutenVak})
        connect(vak, &QCheckBox::clicked, this, [this, vak] { MeldKeuze(vak); });
}

// Collects the settings for making sums. A value that doesn't apply keeps the default of
// SomInstellingen, so a number typed for decimals or a list of tables has no effect in the mode
// where it means nothing.
SomInstellingen Instellingenpaneel::HuidigeInstellingen() const
{
    SomInstellingen s;
    s.MaxTerm1 = Instelling(MaxTerm1);
    s.MaxTerm2 = Instelling(MaxTerm2);
    // Positief isn't copied: TekenKeuzeClick keeps one of the three boxes checked, so both of
    // these being false means only positive.
    s.Negatief = Negatief->isChecked();
    s.PositiefNegatief = PositiefNegatief->isChecked();
    s.GeheleGetallen = GeheleGetallen->isChecked();
    if (!s.GeheleGetallen)
        s.CijfersNaDeKomma = Instelling(CijfersNaDeKomma);
    s.VermenigvuldigtalGroter = VermenigvuldigtalGroterDanVermenigvuldiger->isChecked();
    // TafelsInKracht itself is kept while decimals are on, so the chosen tables count again as
    // soon as whole numbers return.
    if (s.GeheleGetallen)
        s.Tafels = TafelsInKracht;
    return s;
}

bool Instellingenpaneel::HerhaalFouten() const
{
    return HerhaalFoutenVak->isChecked();
}

QKeyCombination Instellingenpaneel::Minutentoets() const
{
    return Fabriek::Toets(TimerMinutenVeld.Veld);
}

std::int32_t Instellingenpaneel::TimerMinuten() const
{
    return Instelling(TimerMinutenVeld);
}

// Sets the text and the value in force together, so TimerMinuten gives 0 whether or not the field
// is being edited. It doesn't go through AanvaardInvoer: neither gewijzigdeInstellingen nor
// timerMinutenAanvaard goes out, and no new series is asked for.
void Instellingenpaneel::ZetTimerMinutenNul()
{
    TimerMinutenVeld.Veld->setText(QStringLiteral("0"));
    TimerMinutenVeld.InKracht = TimerMinutenVeld.Veld->text();
}

// Opens or shuts all settings. The controls inside Groep follow their parent; those of
// MaakTafelkeuze are set separately because they aren't its children.
void Instellingenpaneel::ZetBeschikbaar(bool beschikbaar)
{
    Groep->setEnabled(beschikbaar);
    for (QWidget* besturing : {static_cast<QWidget*>(TafelsLabel), static_cast<QWidget*>(HerhaalFoutenVak)})
        besturing->setEnabled(beschikbaar);
    // Opening the settings must not open the tables while decimals are on, so the state of
    // GeheleGetallen counts here too, as it does in GeheleGetallenClick.
    Tafels->setEnabled(beschikbaar && GeheleGetallen->isChecked());
}

// Gives the reason why a control can't be used now, or an empty text when there is none. The two
// specific cases come first and require Groep to be enabled; with the settings shut they are
// skipped, and the general answer at the end applies.
QString Instellingenpaneel::Waarom(const QWidget* besturing) const
{
    // With whole numbers this field is hidden, not disabled, so the isEnabled test at the end
    // would not catch it.
    if (besturing == CijfersNaDeKomma.Veld && Groep->isEnabled() && GeheleGetallen->isChecked())
        return QStringLiteral("Cijfers na de komma: eerst Gehele getallen uit met %1.")
            .arg(Fabriek::Toetsnaam(GeheleGetallen));
    if (besturing == Tafels && Groep->isEnabled() && !GeheleGetallen->isChecked())
        return QStringLiteral("Tafels: enkel bij gehele getallen; eerst Gehele getallen aan met %1.")
            .arg(Fabriek::Toetsnaam(GeheleGetallen));
    // A timed run shuts the settings (and the whole window while the print
    // dialog is open shuts every control).
    if (!besturing->isEnabled())
        return QStringLiteral("Tijdens de wedstrijd blijven de instellingen dicht; stoppen met Escape.");
    return {};
}

// The value in force. While a field is being edited its text may be empty
// or half typed: the sums keep following the last accepted text.
std::int32_t Instellingenpaneel::Instelling(const Getalveld& veld) const
{
    // Falls back to InKracht in two cases: the field is being edited after a click, or its text is
    // no whole number. After a click on "10" the field is empty, yet this still returns 10, and
    // typing "2" on the way to "25" doesn't make it 2.
    const std::string tekst = NaarStd(veld.Veld->text());
    const std::optional<std::int32_t> getal = veld.Bewerkt ? std::nullopt : ProbeerGeheelGetal(tekst);
    return getal ? *getal : LeesGeheelGetal(NaarStd(veld.InKracht));
}

// A click saves the text and empties the field. A second click while the
// field is still being edited keeps the first saved text, so a half-typed
// entry can never pass for the value in force.
void Instellingenpaneel::GetalveldClick(Getalveld& veld)
{
    if (!veld.Bewerkt)
        veld.Oud = veld.Veld->text();
    // Set before the field is emptied, so anything that asks for the setting during that change
    // already gets the value in force and not the empty text.
    veld.Bewerkt = true;
    NoemInKracht(veld);
    MaakLeeg(veld.Veld);
    veld.Veld->setFocus(Qt::MouseFocusReason);
}

// The value is gone from the field while it is edited: a screen reader
// hears it with the field's name as the focus arrives.
void Instellingenpaneel::NoemInKracht(Getalveld& veld)
{
    // Built from the plain Spreeknaam and not from the current accessible name; otherwise each
    // entry would add another ", nu ..." to it.
    const QString naam = veld.Spreeknaam + QStringLiteral(", nu ") + veld.InKracht;
    if (veld.Veld->accessibleName() != naam)
        veld.Veld->setAccessibleName(naam);
}

// Handles Enter: an unreadable entry is put back at once, but the value is accepted only when the
// field is left. Bewerkt stays set until then, so Instelling keeps returning the old value for a
// clicked field.
void Instellingenpaneel::GetalveldKeyPress(Getalveld& veld)
{
    // Looked at before Herstel, which fills an empty field again. An empty field is put back too
    // but doesn't count as refused.
    const bool ingetypt = !veld.Veld->text().trimmed().isEmpty();
    // Herstel stands on the left of && because it has to run for an empty field as well. Afgewezen
    // must be set before the signal: if a receiver moves the focus, GetalveldExit runs inside it
    // and reads the flag.
    veld.Afgewezen = Herstel(veld.Veld, veld.Oud, veld.InKracht) && ingetypt;
    emit invoerBevestigd();
}

// Closes the edit: the plain name returns, the text is checked once more, and the entry is either
// put back with a spoken message or handed to AanvaardInvoer.
void Instellingenpaneel::GetalveldExit(Getalveld& veld)
{
    veld.Bewerkt = false;
    veld.Veld->setAccessibleName(veld.Spreeknaam);
    // What was typed is settled now: undo must not bring it back.
    VergeetGeschiedenis(veld.Veld);
    // Enter may have put a typed entry back already: that is said too.
    const bool afgewezen = std::exchange(veld.Afgewezen, false);
    // Has to precede Herstel, since afterwards the field holds a number in either case.
    const bool ingetypt = !veld.Veld->text().trimmed().isEmpty();
    // After Enter the text is already a readable number, so this returns false even if the entry
    // was refused; afgewezen carries that fact on to AanvaardInvoer.
    const bool teruggezet = Herstel(veld.Veld, veld.Oud, veld.InKracht);
    const QString blijft = QStringLiteral(": geen geheel getal, blijft ");
    if (teruggezet) {
        // Typing "abc" gives "Max. vermenigvuldigtal: geen geheel getal, blijft 10."; leaving the
        // field empty gives "Max. vermenigvuldigtal blijft 10."
        emit gemeld(veld.Spreeknaam + (ingetypt ? blijft : QStringLiteral(" blijft ")) + veld.Veld->text() + '.');
        // Leaves without gewijzigdeInstellingen or timerMinutenAanvaard, so an entry put back here
        // doesn't restart the series, not even in the timer field.
        return;
    }
    AanvaardInvoer(veld, afgewezen);
}

// Puts a readable entry in force. The order matters: compare, cap, store in InKracht, and only
// then send the signals, so a receiver that calls HuidigeInstellingen gets the new value.
void Instellingenpaneel::AanvaardInvoer(Getalveld& veld, bool afgewezen)
{
    QLineEdit* invoer = veld.Veld;
    // Compares the texts, not the numbers.
    const bool gewijzigd = invoer->text() != veld.Oud;
    // The cap comes after the comparison: '7' over '0' is a change.
    const bool afgetopt =
        veld.Regel == Aanvaarding::Decimalen && gewijzigd && LeesGeheelGetal(NaarStd(invoer->text())) > 3;
    // '7' typed over '0' becomes "3" and is announced as "Cijfers na de komma is nu 3, het
    // hoogste; nieuwe reeks." '7' over '3' also counts as a change, although the value stays 3.
    if (afgetopt)
        invoer->setText(QStringLiteral("3"));
    veld.InKracht = invoer->text();

    // The timer minutes restart the series even when unchanged.
    const bool timer = veld.Regel == Aanvaarding::Timer;
    const bool start = timer && LeesGeheelGetal(NaarStd(invoer->text())) > 0;
    const QString blijft = afgewezen ? QStringLiteral(": geen geheel getal, blijft ") : QStringLiteral(" blijft ");
    if (gewijzigd || timer)
        emit gewijzigdeInstellingen();
    // For 5 minutes this says "Timer in minuten is nu 5; nieuwe reeks; START met ..." with the
    // name of the start key; for 0 the START part is left out. The second argument is true exactly
    // when gewijzigdeInstellingen was sent.
    emit gemeld(veld.Spreeknaam + (gewijzigd || timer ? QStringLiteral(" is nu ") : blijft)
                    + invoer->text() + (afgetopt ? QStringLiteral(", het hoogste") : QString())
                    + (gewijzigd || timer ? QStringLiteral("; nieuwe reeks") : QString())
                    + (start ? QStringLiteral("; START met ") + Fabriek::Toetsnaam(Starttoets) : QString()) + '.',
                gewijzigd || timer);
    // Sent after gewijzigdeInstellingen, so receivers hear of the new series before the minutes.
    // It goes out for 0 as well.
    if (timer)
        emit timerMinutenAanvaard(LeesGeheelGetal(NaarStd(invoer->text())));
}

// One choice of three: the box clicked stays checked, the others go out;
// clicking the checked box falls back to only positive.
void Instellingenpaneel::TekenKeuzeClick(QCheckBox* vak)
{
    // Clicking Negatief while Positief is on switches Positief off, which runs this method again
    // for Positief. That inner call finds Negatief checked and so skips the fallback below. Both
    // calls end in gewijzigdeInstellingen, so a single click can send it twice.
    if (vak->isChecked()) {
        const std::array<QCheckBox*, 2> andere = vak == Positief ? std::array{Negatief, PositiefNegatief}
            : vak == Negatief                                    ? std::array{Positief, PositiefNegatief}
                                                                 : std::array{Negatief, Positief};
        // Switching off a box that is already off emits no toggled signal, which keeps the nesting
        // from going on without end.
        for (QCheckBox* ander : andere)
            ander->setChecked(false);
    }
    // Reached with nothing checked when the user clicks the checked box off. If that was Positief,
    // it springs straight back on, and MeldKeuze then says "Enkel positief aan".
    if (!Positief->isChecked() && !Negatief->isChecked() && !PositiefNegatief->isChecked())
        Positief->setChecked(true);
    emit gewijzigdeInstellingen();
}

void Instellingenpaneel::MeldKeuze(QCheckBox* vak)
{
    // Works on a copy of the caption: "Gehele getallen :" is spoken as "Gehele getallen", while
    // the label on screen keeps its colon.
    const QString naam = vak->text().remove(QLatin1Char(':')).trimmed();
    QString tekst = naam + (vak->isChecked() ? QStringLiteral(" aan") : QStringLiteral(" uit"));
    if (vak == GeheleGetallen && !vak->isChecked())
        tekst += QStringLiteral(", cijfers na de komma met ") + Fabriek::Toetsnaam(CijfersNaDeKomma.Veld);
    const auto* vinkje = qobject_cast<const Vinkje*>(vak);
    // The cast gives null for a box that isn't a Vinkje; the flag is then false.
    emit gemeld(tekst + QStringLiteral("; nieuwe reeks."), vinkje && vinkje->isDoorMuis());
}

// Switches between whole numbers and decimals: the decimals field and its label appear exactly
// when the tables field goes off. The text of neither field is cleared, so each is still there on
// switching back.
void Instellingenpaneel::GeheleGetallenClick()
{
    const bool decimalen = !GeheleGetallen->isChecked();
    CijfersNaDeKomma.Veld->setVisible(decimalen);
    NaDeKomma->setVisible(decimalen);
    // Tables mean nothing for numbers with decimals.
    Tafels->setEnabled(!decimalen && Groep->isEnabled());
    Tafels->setAccessibleName(decimalen ? TafelsSpreeknaam + QStringLiteral(", enkel bij gehele getallen")
                                        : TafelsSpreeknaam);
    emit gewijzigdeInstellingen();
}

// "alle tafels", "de tafel van 7", "de tafels van 2 tot en met 5 en 7".
QString Instellingenpaneel::TafelsInWoorden() const
{
    if (TafelsInKracht.empty())
        return QStringLiteral("alle tafels");
    // The written form "2-5, 7" becomes the parts "2 tot en met 5" and "7". The dash is replaced
    // first, so every part is ready to be spoken.
    QStringList delen = NaarQt(SchrijfTafels(TafelsInKracht)).replace(QLatin1Char('-'), QStringLiteral(" tot en met "))
                            .split(QStringLiteral(", "));
    // Splitting gives at least one part, so takeLast has something to take. It is removed first so
    // that " en " comes only before the last part and the others are joined by commas.
    const QString laatste = delen.takeLast();
    const QString lijst = delen.isEmpty() ? laatste : delen.join(QStringLiteral(", ")) + QStringLiteral(" en ") + laatste;
    // Counts tables, not parts: 2 to 5 is a single part but four tables, and so gets the plural
    // "de tafels van".
    return (TafelsInKracht.size() == 1 ? QStringLiteral("de tafel van ") : QStringLiteral("de tafels van ")) + lijst;
}

void Instellingenpaneel::TafelsEnter()
{
    TafelsNetBinnen = true;
    const QString naam = TafelsSpreeknaam + QStringLiteral(", nu ") + TafelsInWoorden();
    if (Tafels->accessibleName() != naam)
        Tafels->setAccessibleName(naam);
    emit veldBetreden();
}

// A list that reads is shown in its plain form and, when it differs from
// the tables in force, starts a new series; anything else puts the tables
// in force back.
void Instellingenpaneel::TafelsExit()
{
    TafelsNetBinnen = false;
    Tafels->setAccessibleName(TafelsSpreeknaam);
    // No value means that the text can't be read; an empty list is a valid answer and stands for
    // all tables. The two must not be confused, so the test below looks at the optional and not at
    // the length of the list.
    const std::optional<std::vector<std::int32_t>> lijst = LeesTafels(NaarStd(Tafels->text()));
    const QString naam = TafelsSpreeknaam + QStringLiteral(": ");
    if (!lijst) {
        ZetVeldtekst(Tafels, NaarQt(SchrijfTafels(TafelsInKracht)));
        VergeetGeschiedenis(Tafels);
        emit gemeld(naam + QStringLiteral("geen lijst van tafels, blijft ") + TafelsInWoorden() + '.');
        return;
    }
    // Done before the comparison, so the field gets the plain form even when the tables stay the
    // same.
    ZetVeldtekst(Tafels, NaarQt(SchrijfTafels(*lijst)));
    VergeetGeschiedenis(Tafels);
    // Compares the lists themselves, so the same tables spelled differently don't start a new
    // series.
    if (*lijst == TafelsInKracht) {
        emit gemeld(naam + QStringLiteral("blijft ") + TafelsInWoorden() + '.');
        return;
    }
    // Must come before both signals: TafelsInWoorden builds the message from this member, and
    // HuidigeInstellingen hands it to whoever reacts to gewijzigdeInstellingen.
    TafelsInKracht = *lijst;
    emit gemeld(naam + QStringLiteral("nu ") + TafelsInWoorden() + QStringLiteral("; nieuwe reeks."));
    emit gewijzigdeInstellingen();
}

// Only reports the change; the state of the box is read in HuidigeInstellingen when the settings
// are asked for.
void Instellingenpaneel::VermenigvuldigtalGroterDanVermenigvuldigerClick()
{
    emit gewijzigdeInstellingen();
}
