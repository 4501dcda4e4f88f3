// SPDX-License-Identifier: GPL-3.0-or-later
#include "oefenblad.h"

#include "besturingen.h"
#include "controle.h"
#include "foutpoort.h"
#include "getallen.h"
#include "instellingen.h"
#include "sneltoetsen.h"
#include "tekst.h"
#include "toegankelijkheid.h"
#include "besturingsfabriek.h"
#include "vormgeving.h"

#include <QAccessible>
#include <QPushButton>

#include <algorithm>

namespace {

// Lays out a sheet of ten sums with answer fields and point totals, fills it, judges the answers
// and keeps the score. The constructor makes the controls, and Verbind must follow before they
// respond. A check runs through Beoordeel, which judges the rows and updates the points, and then
// NoteerFeiten, which books changed verdicts and stores them in Oordelen. VolgendeOefeningClick
// and Herstart both end in NieuweOefening, which passes the old sheet to Terugkomers before new
// sums overwrite it. A timed run ends in SluitBlad, which locks the sheet before judging it.
constexpr int TermBoven[Oefenblad::AantalRijen] = {36, 63, 90, 117, 144, 171, 198, 225, 252, 280};
constexpr int ResultBoven[Oefenblad::AantalRijen] = {34, 61, 88, 115, 142, 169, 196, 223, 250, 278};
constexpr int KontrolBoven[Oefenblad::AantalRijen] = {36, 64, 91, 117, 143, 172, 198, 225, 252, 280};

constexpr Letter RijNummer{"MS Sans Serif", 13, Vet | Schuin};
const QRgb Goed = qRgb(0, 128, 0);
const QRgb Fout = qRgb(255, 0, 0);

// One label carries all the column headings, and the runs of blanks put each above its column.
// Another font or column position needs other counts.
QString Kop()
{
    const auto blanco = [](int aantal) { return QString(aantal, QLatin1Char(' ')); };
    return QStringLiteral("Nr.") + blanco(2) + QStringLiteral("Vermenigvuldigtal") + blanco(4)
        + QStringLiteral("Vermenigvuldiger") + blanco(24) + QStringLiteral("Product") + blanco(28)
        + QStringLiteral("Test");
}

// Starts from the label's present palette, so its other colours survive the change of text colour.
void ZetVerdict(QLabel* kontrol, const char* tekst, QRgb kleur)
{
    kontrol->setText(QString::fromLatin1(tekst));
    QPalette palet = kontrol->palette();
    palet.setColor(QPalette::WindowText, QColor::fromRgb(kleur));
    kontrol->setPalette(palet);
}

// The controls of row i, left to right.
void MaakRij(int i, QWidget* paneel, Oefenblad::Rij& rij)
{
    // These byte arrays have to live until MaakAlle returns, because the descriptions below hold
    // bare constData pointers into them.
    const QByteArray nr = QByteArray::number(i + 1);
    const QByteArray oef = "Oef" + nr;
    const QByteArray nummer = nr + ")";
    const QByteArray som = "som " + nr;
    const QByteArray namen[] = {oef + "Nummer", oef + "Term1", oef + "Maal", oef + "Term2",
                                oef + "Is", oef + "Result", oef + "Kontrol"};
    const int t = TermBoven[i];
    // "10)" is a character longer than the other numbers, so the last row starts at 3 with width
    // 29. Its right edge is 3 + 29 = 32, the same as 11 + 21 for rows 5 to 9.
    const int nummerLinks = i < 4 ? 12 : i < 9 ? 11 : 3;
    Fabriek::MaakAlle({
        {.Naam = namen[0].constData(), .Plaats = {nummerLinks, i == 2 ? 91 : t, i == 9 ? 29 : 21, 16},
         .Tekst = nummer.constData(), .Lettertype = RijNummer, .Voorgrond = Kleur::Marineblauw,
         .Spreeknaam = som.constData()},
        {.Naam = namen[1].constData(), .Plaats = {50, t, 106, 18}, .Tekst = "00000000000", .Eigenschappen = Rechts,
         .Tip = "Vermenigvuldigtal", .In = rij.Term1},
        {.Naam = namen[2].constData(), .Plaats = {171, t, 9, 18}, .Tekst = "x", .Spreeknaam = "maal"},
        {.Naam = namen[3].constData(), .Plaats = {196, t, 106, 18}, .Tekst = "00000000000",
         .Tip = "Vermenigvuldiger", .In = rij.Term2},
        {.Naam = namen[4].constData(), .Plaats = {311, t, 9, 18}, .Tekst = "=", .Spreeknaam = "is"},
        {.Naam = namen[5].constData(), .Aard = Soort::Veld, .Plaats = {337, ResultBoven[i], 191, 20},
         .Tekst = "00000000000000000000", .Voorgrond = Kleur::Zwart, .Achtergrond = Kleur::Venster,
         .Hulp = "Hier moet u de oplossing invullen.\nNiet Numerieke invoer zal als \"FOUT\" worden aanzien.\n"
                 "Indien nodig, tot 3 cijfers na de komma doorrekenen.",
         .Tip = "Uw oplossing (indien nodig, tot 3 cijfers na de komma)", .In = rij.Result},
        {.Naam = namen[6].constData(), .Plaats = {549, KontrolBoven[i], 68, i == 4 ? 18 : 16}, .Tekst = "",
         .In = rij.Kontrol},
    }, paneel);
    // "som 3: 7 x 8, antwoord 56, GOED": the whole row, read at the verdict.
    ZetRijVoorlezing(rij.Kontrol, QString::fromLatin1(som), rij.Term1, rij.Term2, rij.Result);
}

} // namespace

// Keeps the settings panel by reference, so that panel has to outlive this object. The window
// becomes the parent and owns it.
Oefenblad::Oefenblad(const Instellingenpaneel& instellingen, QWidget* venster)
    : QObject(venster)
    , Venster(venster)
    , Instellingen(instellingen)
{
    constexpr Letter Klok{"MS Sans Serif", 19, Vet};
    using Rand = Paneel::Rand;
    // This batch goes first because it fills BladPaneel and PuntenPaneel, the parents of
    // everything made further down, and Kontroleer, whose key name goes into the description of
    // the answer fields.
    Fabriek::MaakAlle({
        {.Naam = "Label36", .Plaats = {152, 109, 100, 16}, .Tekst = "Oefening nr. : :", .Stapel = Laag::Kop},
        {.Naam = "Reeksteller", .Plaats = {256, 105, 12, 24}, .Tekst = "1", .Lettertype = Klok,
         .Voorgrond = Kleur::Zwart, .Achtergrond = Kleur::Geel,
         .Hulp = "Dit is het nummer van de oefening in een \"REEKS\" oefeningen.\nEen \"REEKS\" oefeningen bestaat "
                 "uit een serie \"GELIJKE\" oefeningen.\nEr wordt steeds een nieuwe \"REEKS\" opgestart na een "
                 "wijziging in de \"instellingen.\"",
         .Tip = "Dit is het nummer van de oefening in een reeks oefeningen.", .Voorvoegsel = "Oefening nummer",
         .Stapel = Laag::Kop, .In = Reeksteller},
        {.Naam = "VolgendeOefening", .Aard = Soort::Knop, .Plaats = {68, 456, 262, 24}, .Tekst = "VOLGENDE OEFENING",
         .Lettertype = {"Arial", 16, Vet}, .Voorgrond = Kleur::Kastanje,
         .Hulp = "\nEen muisklik op deze knop zal de behaalde punten vastleggen en een volgende oefening creëren "
                 "voor de huidige \"REEKS\".",
         .Tip = "Klik hier voor de volgende oefening in de reeks.", .Toets = Qt::Key_F3, .Toetsdoel = "volgende oefening", .Stapel = Laag::Blad,
         .In = VolgendeOefening},
        {.Naam = "Panel1", .Aard = Soort::Paneel, .Plaats = {24, 134, 642, 314},
         .Lettertype = {"Arial", 16, Vet | Schuin}, .Voorgrond = Kleur::Zwart, .Achtergrond = Kleur::ActieveRand,
         .Eigenschappen = Verboden, .Hulp = "", .Spreeknaam = "Oefening", .Stapel = Laag::Blad,
         .Rand = {.Binnen = Rand::Verhoogd, .BevelBreedte = 5, .EnkeleLijn = true}, .In = BladPaneel},
        {.Naam = "Kontroleer", .Aard = Soort::Knop, .Plaats = {397, 455, 136, 23}, .Tekst = "CONTROLEER",
         .Lettertype = {"@Arial Unicode MS", 16, Vet}, .Voorgrond = Kleur::Paars,
         .Hulp = "\nEen muisklik op deze knop zal de ingevoerde oplossingen controleren op juistheid.\nDit zal "
                 "resulteren in een \"GOED\" of \"FOUT\" naast de ingevoerde oplossing, én in een aanpassing van de "
                 "behaalde punten voor de huidige \"REEKS\".",
         .Tip = "Controleer uw oefening op fouten.", .Toets = Qt::Key_F2, .Toetsdoel = "controleren", .Stapel = Laag::Blad, .In = Kontroleer},
        {.Naam = "Panel2", .Aard = Soort::Paneel, .Plaats = {687, 134, 177, 313},
         .Achtergrond = Kleur::InactiefOpschrift, .Eigenschappen = Verboden, .Hulp = "", .Spreeknaam = "Punten",
         .Stapel = Laag::Blad,
         .Rand = {.Buiten = Rand::Verhoogd, .Binnen = Rand::Verlaagd, .BevelBreedte = 5, .RandBreedte = 5,
                  .EnkeleLijn = true},
         .In = PuntenPaneel},
    }, venster);

    // The cast is unchecked and relies on Panel1 being made with Soort::Paneel above.
    static_cast<Paneel*>(BladPaneel)->setFormulier(true);
    QLabel* kop = nullptr;
    Fabriek::Maak({.Naam = "Label38", .Plaats = {14, 7, 591, 16}, .Tekst = "", .Lettertype = RijNummer,
                      .Voorgrond = Kleur::Marineblauw, .In = kop}, BladPaneel);
    kop->setText(Kop());

    // Spoken after a field's name in place of its long help text.
    const QString beschrijving = QStringLiteral("Enter gaat naar de volgende som, %1 controleert. Uitleg met %2, het hele blad met %3.")
                                     .arg(Fabriek::Toetsnaam(Kontroleer), Fabriek::Toetsnaam(UitlegToets), Fabriek::Toetsnaam(BladToets));
    for (int i = 0; i < AantalRijen; ++i) {
        Rij& r = Rijen[static_cast<std::size_t>(i)];
        MaakRij(i, BladPaneel, r);
        Fabriek::ZetBeschrijving(r.Result, beschrijving);
        r.Result->setMaxLength(20);
        r.Result->setFocusPolicy(Qt::StrongFocus);
        r.Result->setHoudSelectie(i == 0);
        r.Result->setSelecteerBijBinnenkomst(true);
        // Chains each answer field behind the one of the row before, so Tab runs down the answers.
        // The first row has no predecessor to chain to.
        if (i > 0)
            QWidget::setTabOrder(Rijen[static_cast<std::size_t>(i - 1)].Result, r.Result);
    }

    constexpr Letter Punten{"MS Sans Serif", 32, Vet};
    constexpr Letter Onderschrift{"MS Sans Serif", 13, Vet | Schuin};
    Fabriek::MaakAlle({
        {.Naam = "Label41", .Plaats = {24, 28, 125, 16}, .Tekst = "Behaalde punten", .Lettertype = Onderschrift,
         .Voorgrond = Kleur::Marineblauw},
        {.Naam = "Label6", .Plaats = {35, 66, 105, 37}, .Tekst = "0", .Lettertype = Punten, .Voorgrond = Kleur::Geel,
         .Eigenschappen = Midden,
         .Hulp = "Dit is het totaal van de behaalde punten over de volledige huidige \"REEKS\".",
         .Tip = "Aantal behaalde punten in huidige reeks.", .Voorvoegsel = "Behaalde punten",
         .In = BehaaldePuntenLabel},
        {.Naam = "Label14", .Plaats = {72, 135, 38, 29}, .Tekst = "OP", .Lettertype = {"MS Sans Serif", 24, Vet},
         .Voorgrond = Kleur::Zwart},
        {.Naam = "Label8", .Plaats = {35, 197, 105, 37}, .Tekst = "0", .Lettertype = Punten, .Voorgrond = Kleur::Blauw,
         .Eigenschappen = Midden,
         .Hulp = "Dit is het Maximum te behalen punten over de volledige huidige \"REEKS\".",
         .Tip = "Maximum aantal punten in huidige reeks.", .Voorvoegsel = "Maximum punten",
         .In = MaximumPuntenLabel},
        {.Naam = "Label40", .Plaats = {26, 260, 122, 16}, .Tekst = "Maximum punten", .Lettertype = Onderschrift,
         .Voorgrond = Kleur::Marineblauw},
    }, PuntenPaneel);
}

void Oefenblad::Verbind()
{
    using Foutpoort::Verbind;
    // Each lambda copies i, which ties the handler to its own row; a captured reference would
    // dangle once the loop is over.
    for (int i = 0; i < AantalRijen; ++i) {
        Invoerveld* veld = Rijen[static_cast<std::size_t>(i)].Result;
        Verbind(Venster, veld, &Invoerveld::geklikt, this, [this, i] { OefResultClick(i); });
        // Entering an answer may change it, so the way to the next sheet closes until Beoordeel
        // shows the button again.
        Verbind(Venster, veld, &Invoerveld::binnen, this, [this] { VerbergVolgendeOefening(); });
        Verbind(Venster, veld, &Invoerveld::buiten, this, [this, i] { OefResultExit(i); });
        Verbind(Venster, veld, &Invoerveld::enterToets, this, [this, i] { OefResultKeyPress(i); });
    }
    Verbind(Venster, Kontroleer, &QPushButton::clicked, this, [this] { KontroleerClick(); });
    Verbind(Venster, VolgendeOefening, &QPushButton::clicked, this, [this] { VolgendeOefeningClick(); });
}

// Draws from the settings in force at this moment, puts the sum in the row and hands the same
// texts back to the caller.
SomTeksten Oefenblad::MaakSom(int rij)
{
    const SomTeksten som = TrekSom(HuidigeInstellingen());
    ZetSom(rij, som);
    return som;
}

SomInstellingen Oefenblad::HuidigeInstellingen() const
{
    return Instellingen.HuidigeInstellingen();
}

// Replaces everything a row holds in one go. Resetting the verdict makes the next check count the
// row as new, and the labels are set before the accessible name because that name is read back
// from them.
void Oefenblad::ZetSom(int rij, const SomTeksten& som)
{
    const Rij& r = Rijen[static_cast<std::size_t>(rij)];
    Sommen[static_cast<std::size_t>(rij)] = som;
    Oordelen[static_cast<std::size_t>(rij)].reset();
    r.Term1->setText(NaarQt(som.Term1));
    r.Term2->setText(NaarQt(som.Term2));
    // A screen reader says the sum on entering its answer field.
    r.Result->setAccessibleName(QStringLiteral("som %1: %2, antwoord").arg(rij + 1).arg(Spreeksom(r.Term1->text(), r.Term2->text())));
    MaakLeeg(r.Result);
    r.Kontrol->clear();
}

// BladVerlaten has to run before the loop, since ZetSom overwrites both Sommen and Oordelen, which
// it reads. It also precedes VolgendBlad, so sums missed on the sheet just left are known when the
// new one is planned.
void Oefenblad::NieuweOefening()
{
    VolgendeOefening->hide();
    BladVerlaten();
    // With returning sums off no draw is made for them: the sheets stay as
    // they always were.
    const Herhaling::Plan terug = Instellingen.HerhaalFouten() ? Terugkomers.VolgendBlad(Willekeurig) : Herhaling::Plan{};
    for (int rij = 0; rij < AantalRijen; ++rij) {
        // A filled place in the plan brings a returning sum to that row; an empty place gets a
        // fresh draw.
        if (const auto& som = terug[static_cast<std::size_t>(rij)])
            ZetSom(rij, *som);
        else
            MaakSom(rij);
    }
    FocusEersteAntwoord();
    ToonPunten();
}

// Verdicts go along only if every row has one. A single empty entry, as on a sheet that was never
// checked, leaves goed without a value, and Terugkomers gets the sums alone.
void Oefenblad::BladVerlaten()
{
    const bool gecontroleerd = std::all_of(Oordelen.begin(), Oordelen.end(), [](const auto& o) { return o.has_value(); });
    std::optional<std::vector<bool>> goed;
    if (gecontroleerd) {
        goed.emplace();
        for (const auto& oordeel : Oordelen)
            goed->push_back(*oordeel);
    }
    Terugkomers.BladAf(std::vector<SomTeksten>(Sommen.begin(), Sommen.end()), goed);
}

// A row counts again only when its verdict changed since the last check of
// this sheet, so checking twice counts nothing twice, while an answer put
// right after a check counts as wrong, then right.
void Oefenblad::NoteerFeiten(int rijen, const Verdicten& goed)
{
    // An empty optional differs from both true and false, so a first verdict is booked whatever it
    // is. After that, wrong followed by wrong books nothing, and wrong followed by right books one
    // more. The argument rijen may not exceed the number of rows.
    for (std::size_t rij = 0; rij < static_cast<std::size_t>(rijen); ++rij) {
        if (Oordelen[rij] != goed[rij])
            Boek.Noteer(Sommen[rij], goed[rij]);
    }
    // All rows store their verdict, also those past rijen that were not booked. BladVerlaten would
    // otherwise take a sheet closed by the timer with blanks at its end for unchecked.
    for (std::size_t rij = 0; rij < Rijen.size(); ++rij)
        Oordelen[rij] = goed[rij];
    emit feitenBijgewerkt();
}

void Oefenblad::FocusEersteAntwoord()
{
    Rijen[0].Result->setFocus(Qt::OtherFocusReason);
}

// A mouse click clears the answer, while Enter from the row above leaves it in place. The verdict
// beside it stays until the next check or the next sum.
void Oefenblad::OefResultClick(int rij)
{
    MaakLeeg(Rijen[static_cast<std::size_t>(rij)].Result);
}

void Oefenblad::OefResultKeyPress(int rij)
{
    // The remainder wraps the last row to the first: (9 + 1) % 10 = 0. Moving the focus also runs
    // OefResultExit for the field being left.
    Rijen[static_cast<std::size_t>((rij + 1) % AantalRijen)].Result->setFocus(Qt::OtherFocusReason);
}

// Leaving an answer field keeps a readable number or nothing.
void Oefenblad::OefResultExit(int rij)
{
    QLineEdit* veld = Rijen[static_cast<std::size_t>(rij)].Result;
    // The tidied text goes back into the field before it is tested, and the test reads the field
    // again. What stays on screen is therefore the text that was found readable.
    ZetVeldtekst(veld, NaarQt(Bijsnijden(PuntNaarKomma(NaarStd(veld->text())))));
    if (!ProbeerGetal(NaarStd(veld->text())))
        MaakLeeg(veld);
}

void Oefenblad::VerbergVolgendeOefening()
{
    VolgendeOefening->hide();
}

void Oefenblad::KontroleerClick()
{
    // The signal comes last, so a listener that calls Uitkomst finds the new verdicts and points
    // in place.
    KontroleerOefening();
    emit gecontroleerd();
}

// Mind the order of the parameters: the label stands between the two terms, and antwoord, term1
// and term2 share a type, so the compiler won't notice a swap. The whole-number option is read at
// the moment of the check.
bool Oefenblad::KontroleerSom(const QString& antwoord, const QString& term1, QLabel* kontrol, const QString& term2)
{
    const bool goed =
        AntwoordGoed(NaarStd(antwoord), NaarStd(term1), NaarStd(term2), Instellingen.HuidigeInstellingen().GeheleGetallen);
    if (goed)
        ZetVerdict(kontrol, "GOED", Goed);
    else
        ZetVerdict(kontrol, "FOUT", Fout);
    return goed;
}

void Oefenblad::KontroleerOefening()
{
    // Beoordeel finishes before NoteerFeiten starts, as its result is the argument. That order
    // matters, because NoteerFeiten books the sums that Beoordeel has just stored in Sommen.
    NoteerFeiten(AantalRijen, Beoordeel());
}

// Judges all rows, blank ones included, and updates the labels, points and accessible names.
// Oordelen is left untouched, because NoteerFeiten still needs the previous verdicts to see what
// changed; each caller has to pass the result on to it.
Oefenblad::Verdicten Oefenblad::Beoordeel()
{
    Verdicten goed{};
    for (std::size_t rij = 0; rij < Rijen.size(); ++rij) {
        const Rij& r = Rijen[rij];
        goed[rij] = KontroleerSom(r.Result->text(), r.Term1->text(), r.Kontrol, r.Term2->text());
        // The sum as it was judged is the one that counts.
        Sommen[rij] = {NaarStd(r.Term1->text()), NaarStd(r.Term2->text())};
        // Kept as judged, for the spoken name built below.
        Antwoorden[rij] = r.Result->text();
    }
    Punten.Gecontroleerd(static_cast<std::int32_t>(std::count(goed.begin(), goed.end(), true)));
    ToonPunten();
    VolgendeOefening->show();
    // Reviewing an answer after the check says its verdict too.
    for (int rij = 0; rij < AantalRijen; ++rij) {
        const auto i = static_cast<std::size_t>(rij);
        const QString antwoord = Antwoorden[i].isEmpty() ? QStringLiteral("geen antwoord")
                                                         : QStringLiteral("antwoord ") + Antwoorden[i];
        // The last three texts go in through one arg call, which fills their places in a single
        // pass. A "%4" typed as an answer is thus read out as it stands and not taken for a place
        // to fill.
        Rijen[i].Result->setAccessibleName(QStringLiteral("som %1: %2, %3, %4")
                                               .arg(rij + 1)
                                               .arg(Spreeksom(NaarQt(Sommen[i].Term1), NaarQt(Sommen[i].Term2)), antwoord,
                                                    goed[i] ? QStringLiteral("goed") : QStringLiteral("fout")));
    }
    return goed;
}

QString Oefenblad::Uitkomst() const
{
    QStringList fout;
    for (int rij = 0; rij < AantalRijen; ++rij) {
        // A row without a verdict also differs from true, so before a check every sum would be
        // listed as wrong.
        if (Oordelen[static_cast<std::size_t>(rij)] != true)
            fout << QStringLiteral("som %1").arg(rij + 1);
    }
    // The count is taken before takeLast shortens the list. With sums 2, 5 and 9 wrong the text
    // begins "7 van de 10 goed; fout: som 2, som 5 en som 9".
    QString tekst = QStringLiteral("%1 van de %2 goed").arg(AantalRijen - fout.size()).arg(AantalRijen);
    if (!fout.isEmpty()) {
        const QString laatste = fout.takeLast();
        tekst += QStringLiteral("; fout: ") + (fout.isEmpty() ? laatste : fout.join(QStringLiteral(", ")) + QStringLiteral(" en ") + laatste);
    }
    return tekst + QStringLiteral("; behaalde punten %1 op %2. Volgende oefening met %3.")
                       .arg(NaarQt(SchrijfGeheelGetal(Punten.Behaald())), NaarQt(SchrijfGeheelGetal(Punten.Maximum())),
                            Fabriek::Toetsnaam(VolgendeOefening));
}

QString Oefenblad::NieuwBlad() const
{
    // Reads the labels on screen, so it describes the new sheet only once NieuweOefening has
    // filled the rows.
    const Rij& eerste = Rijen.front();
    return QStringLiteral("Een nieuw blad; som 1: %1.").arg(Spreeksom(eerste.Term1->text(), eerste.Term2->text()));
}

QString Oefenblad::Bladtekst() const
{
    QStringList rijen;
    for (const Rij& rij : Rijen) {
        // The verdict label's accessible interface reads the whole row. If Qt gives no interface
        // for it, the name of the answer field takes its place.
        const QAccessibleInterface* lezing = QAccessible::queryAccessibleInterface(rij.Kontrol);
        rijen << (lezing ? lezing->text(QAccessible::Name) : rij.Result->accessibleName());
    }
    return rijen.join(QStringLiteral("; ")) + '.';
}

// Doesn't look at whether the button is showing, so it suits a caller that already knows the key
// can't act. For other controls the empty string says that the sheet has no reason to give.
QString Oefenblad::Waarom(const QWidget* besturing) const
{
    if (besturing == VolgendeOefening)
        return QStringLiteral("VOLGENDE OEFENING komt na CONTROLEER: eerst %1, dan %2.")
            .arg(Fabriek::Toetsnaam(Kontroleer), Fabriek::Toetsnaam(VolgendeOefening));
    return {};
}

void Oefenblad::ToonPunten()
{
    const QString behaald = NaarQt(SchrijfGeheelGetal(Punten.Behaald()));
    const QString maximum = NaarQt(SchrijfGeheelGetal(Punten.Maximum()));
    BehaaldePuntenLabel->setText(behaald);
    MaximumPuntenLabel->setText(maximum);
    // A screen reader names the sheet as the focus enters it, so a new
    // sheet is heard with its number and the points so far.
    BladPaneel->setAccessibleName(QStringLiteral("Oefening %1, behaalde punten %2 op %3")
                                      .arg(NaarQt(SchrijfGeheelGetal(Punten.Reeksnummer())), behaald, maximum));
}

void Oefenblad::ToonReeksnummer()
{
    Vormgeving::ZetGroeiendeTekst(Reeksteller, NaarQt(SchrijfGeheelGetal(Punten.Reeksnummer())), 12);
}

// Leaves the old sums on screen; Herstart replaces them straight after. With the verdicts emptied
// here, the BladVerlaten that follows reports the old sheet as unchecked, so its mistakes don't
// enter the new series.
void Oefenblad::NieuweReeks()
{
    Punten.NieuweReeks();
    ToonReeksnummer();
    ToonPunten();
    // Missed sums belong to their series; the sheet on screen is done with.
    Oordelen.fill(std::nullopt);
    Terugkomers.Leeg();
}

void Oefenblad::Herstart()
{
    NieuweReeks();
    NieuweOefening();
}

void Oefenblad::VolgendeOefeningClick()
{
    // The points move to the next sheet before anything is shown, so the number label and the
    // panel name are built from the new state. The signal goes last because it carries the panel
    // name that NieuweOefening has just refreshed through ToonPunten.
    Punten.VolgendBlad();
    ToonReeksnummer();
    NieuweOefening();
    emit volgendeOefening(BladPaneel->accessibleName() + QLatin1Char('.'));
}

// Takes the focus from an answer being typed, so its exit rule tidies it
// before the check. With another window active no focus moves and no exit
// runs: the answer is tidied here then, the same way. Disabling the panel
// in one step keeps the rows' state changes together.
void Oefenblad::Vergrendel()
{
    if (!Venster->isActiveWindow()) {
        for (int rij = 0; rij < AantalRijen; ++rij) {
            // In an inactive window focusWidget still names the child that would get the focus
            // back, which is how the answer being typed is found.
            if (Venster->focusWidget() == Rijen[static_cast<std::size_t>(rij)].Result)
                OefResultExit(rij);
        }
    }
    BladPaneel->setEnabled(false);
    // A hidden button that kept the focus would still be pressed by Enter.
    Kontroleer->clearFocus();
    Kontroleer->hide();
}

// Undoes the lock of Vergrendel but doesn't give the focus back; the caller decides where it goes.
void Oefenblad::Ontgrendel()
{
    BladPaneel->setEnabled(true);
    Kontroleer->show();
}

// Counts upwards from the last row and stops at the first filled answer. With rows 1 to 4 and 6
// filled the result is 4, for rows 7 to 10; the blank in row 5 was passed over and counts as
// tried. An entirely blank sheet gives the full number of rows.
int Oefenblad::OnbeantwoordAanEinde() const
{
    int leeg = 0;
    for (auto rij = Rijen.rbegin(); rij != Rijen.rend() && rij->Result->text().isEmpty(); ++rij)
        ++leeg;
    return leeg;
}

Eindstand Oefenblad::SluitBlad()
{
    // Locking comes first because leaving a field may still rewrite or empty its answer, and both
    // the judging and the count of blanks read the fields afterwards.
    Vergrendel();
    const Verdicten goed = Beoordeel();
    // The sums the time left no room for were never tried: they count for
    // no fact, as they count for no points.
    const int onbeantwoord = OnbeantwoordAanEinde();
    // With 4 blanks at the end, rows 1 to 6 are booked as facts. Beoordeel has already scored all
    // ten rows, so Punten is told of the 4 before the final totals are read.
    NoteerFeiten(AantalRijen - onbeantwoord, goed);
    Punten.NietGeprobeerd(onbeantwoord);
    return {.Behaald = Punten.Behaald(), .Maximum = Punten.Maximum()};
}
