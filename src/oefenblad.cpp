/*
 * Builds and runs the sheet of ten sums with its score panel. BouwOefenblad creates the controls
 * and fills Rijen, which VerbindOefenblad and the handlers then index, so it has to run first. A
 * sum is kept as the text of its term labels: MaakSom writes it and KontroleerSom reads it back.
 * Points pass through three stages: OefeningPunten counts one check, BehaaldePunten is the total
 * on show, and VastgelegdePunten is the part from earlier exercises, which VolgendeOefeningClick
 * moves on and NieuweReeks zeroes.
 */
#include "hoofdvenster.h"

#include "besturingen.h"
#include "controle.h"
#include "getallen.h"
#include "sommen.h"
#include "tekst.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

// Must match the length of Rijen: some loops count to this number, others walk Rijen whole.
constexpr int AantalRijen = 10;
// Tops in pixels by row index. An answer field starts 2 above its terms (34 against 36) because it
// is 20 high and they are 18.
constexpr int TermBoven[AantalRijen] = {36, 63, 90, 117, 144, 171, 198, 225, 252, 280};
constexpr int ResultBoven[AantalRijen] = {34, 61, 88, 115, 142, 169, 196, 223, 250, 278};
constexpr int KontrolBoven[AantalRijen] = {36, 64, 91, 117, 143, 172, 198, 225, 252, 280};

constexpr Letter RijNummer{"MS Sans Serif", 13, Vet | Schuin};
const QRgb Goed = qRgb(0, 128, 0);
const QRgb Fout = qRgb(255, 0, 0);

// The whole heading is one label, so its words stand above their columns only through the number
// of blanks; another font or wording needs new counts.
QString Kop()
{
    const auto blanco = [](int aantal) { return QString(aantal, QLatin1Char(' ')); };
    return QStringLiteral("Nr.") + blanco(2) + QStringLiteral("Vermenigvuldigtal") + blanco(4)
        + QStringLiteral("Vermenigvuldiger") + blanco(24) + QStringLiteral("Product") + blanco(28)
        + QStringLiteral("Test");
}

// Whole numbers wrap around past their range instead of overflowing.
std::int32_t Omslaan(std::int64_t waarde)
{
    // Going through unsigned keeps the low 32 bits: 2147483648 becomes -2147483648. Callers
    // calculate in 64 bits first, so the sum or product itself cannot overflow.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(waarde));
}

void ZetVerdict(QLabel* kontrol, const char* tekst, QRgb kleur)
{
    kontrol->setText(QString::fromLatin1(tekst));
    // Starting from the label's own palette changes the text colour and leaves its other colours
    // alone.
    QPalette palet = kontrol->palette();
    palet.setColor(QPalette::WindowText, QColor::fromRgb(kleur));
    kontrol->setPalette(palet);
}

} // namespace

void TForm1::BouwOefenblad()
{
    BladPaneel = Onderdelen.Neem("Panel1");
    auto* kop = static_cast<QLabel*>(Vormgeving::Maak(
        {"Label38", Soort::Label, 14, 7, 591, 16, nullptr, RijNummer, Kleur::Marineblauw, 0, 0, nullptr}, BladPaneel));
    kop->setText(Kop());

    for (int i = 0; i < AantalRijen; ++i) {
        const QByteArray nr = QByteArray::number(i + 1);
        const QByteArray oef = "Oef" + nr;
        const QByteArray nummer = nr + ")";
        // These arrays own the characters that constData() points to below, so they must outlive
        // both the building of the row and the lookups in it. Row index 9 gives "Oef10Result".
        const QByteArray namen[] = {oef + "Nummer", oef + "Term1", oef + "Maal", oef + "Term2",
                                    oef + "Is", oef + "Result", oef + "Kontrol"};
        const int t = TermBoven[i];
        // The number column depends on the row: "10)" is wider, so it starts at 3 with width 29,
        // where the others start at 11 or 12 with width 21.
        const int nummerLinks = i < 4 ? 12 : i < 9 ? 11 : 3;
        const Besturingen rij = Vormgeving::MaakAlle({
            {namen[0].constData(), Soort::Label, nummerLinks, i == 2 ? 91 : t, i == 9 ? 29 : 21, 16, nummer.constData(),
             RijNummer, Kleur::Marineblauw, 0, 0, nullptr},
            {namen[1].constData(), Soort::Label, 50, t, 106, 18, "00000000000", {}, 0, 0, Rechts, "Vermenigvuldigtal"},
            {namen[2].constData(), Soort::Label, 171, t, 9, 18, "x", {}, 0, 0, 0, nullptr},
            {namen[3].constData(), Soort::Label, 196, t, 106, 18, "00000000000", {}, 0, 0, 0, "Vermenigvuldiger"},
            {namen[4].constData(), Soort::Label, 311, t, 9, 18, "=", {}, 0, 0, 0, nullptr},
            {namen[5].constData(), Soort::Veld, 337, ResultBoven[i], 191, 20, "00000000000000000000", {}, Kleur::Zwart,
             Kleur::Venster, 0, "Uw oplossing (indien nodig, tot 3 cijfers na de komma)"},
            {namen[6].constData(), Soort::Label, 549, KontrolBoven[i], 68, i == 4 ? 18 : 16, "", {}, 0, 0, 0, nullptr},
        }, BladPaneel);
        Onderdelen.Voeg(rij);

        Rij& r = Rijen[static_cast<std::size_t>(i)];
        r.Term1 = rij.Neem<QLabel>(namen[1].constData());
        r.Term2 = rij.Neem<QLabel>(namen[3].constData());
        r.Result = rij.Neem<Invoerveld>(namen[5].constData());
        r.Kontrol = rij.Neem<QLabel>(namen[6].constData());
        r.Result->setMaxLength(20);
        r.Result->setFocusPolicy(Qt::StrongFocus);
        r.Result->setHoudSelectie(i == 0);
        r.Result->setSelecteerBijBinnenkomst(true);
        // Chains each answer field to the one before it, which works because the previous pass has
        // already filled its Rij.
        if (i > 0)
            setTabOrder(Rijen[static_cast<std::size_t>(i - 1)].Result, r.Result);
    }

    constexpr Letter Punten{"MS Sans Serif", 32, Vet};
    constexpr Letter Onderschrift{"MS Sans Serif", 13, Vet | Schuin};
    Onderdelen.Voeg(Vormgeving::MaakAlle({
        {"Label41", Soort::Label, 24, 28, 125, 16, "Behaalde punten", Onderschrift, Kleur::Marineblauw, 0, 0, nullptr},
        {"Label6", Soort::Label, 35, 66, 105, 37, "0", Punten, Kleur::Geel, 0, Midden,
         "Aantal behaalde punten in huidige reeks."},
        {"Label14", Soort::Label, 72, 135, 38, 29, "OP", {"MS Sans Serif", 24, Vet}, Kleur::Zwart, 0, 0, nullptr},
        {"Label8", Soort::Label, 35, 197, 105, 37, "0", Punten, Kleur::Blauw, 0, Midden,
         "Maximum aantal punten in huidige reeks."},
        {"Label40", Soort::Label, 26, 260, 122, 16, "Maximum punten", Onderschrift, Kleur::Marineblauw, 0, 0, nullptr},
    }, Onderdelen.Neem("Panel2")));

    // Looked up by name, so these controls must be in Onderdelen before this point.
    Reeksteller = Onderdelen.Neem<QLabel>("Reeksteller");
    BehaaldePuntenLabel = Onderdelen.Neem<QLabel>("Label6");
    MaximumPuntenLabel = Onderdelen.Neem<QLabel>("Label8");
    VolgendeOefening = Onderdelen.Neem<QPushButton>("VolgendeOefening");
    Kontroleer = Onderdelen.Neem<QPushButton>("Kontroleer");
}

void TForm1::VerbindOefenblad()
{
    // The lambdas capture the row index by value, since i is gone by the time a signal arrives.
    for (int i = 0; i < AantalRijen; ++i) {
        Invoerveld* veld = Rijen[static_cast<std::size_t>(i)].Result;
        Verbind(veld, &Invoerveld::geklikt, [this, i] { OefResultClick(i); });
        // Going back into an answer hides the next button, so a changed answer has to be checked
        // again before moving on.
        Verbind(veld, &Invoerveld::binnen, [this] { MaxTerm1Enter(); });
        Verbind(veld, &Invoerveld::buiten, [this, i] { OefResultExit(i); });
        Verbind(veld, &Invoerveld::enterToets, [this, i] { OefResultKeyPress(i); });
    }
    Verbind(Kontroleer, &QPushButton::clicked, [this] { KontroleerClick(); });
    Verbind(VolgendeOefening, &QPushButton::clicked, [this] { VolgendeOefeningClick(); });
}

void TForm1::MaakSom(QLabel* term1, QLabel* term2, QLabel* kontrol, QLineEdit* result)
{
    // The settings are read anew for each row, so a sum follows the values in force when it is
    // drawn.
    const SomTeksten som = TrekSom(HuidigeInstellingen());
    term1->setText(NaarQt(som.Term1));
    term2->setText(NaarQt(som.Term2));
    MaakLeeg(result);
    kontrol->clear();
}

void TForm1::NieuweOefening()
{
    VolgendeOefening->hide();
    // Old answers and verdicts go together with the old sums, so no verdict is left beside a sum
    // it does not belong to.
    for (const Rij& rij : Rijen)
        MaakSom(rij.Term1, rij.Term2, rij.Kontrol, rij.Result);
    Rijen[0].Result->setFocus(Qt::OtherFocusReason);
    ToonPunten();
}

void TForm1::OefResultClick(int rij)
{
    MaakLeeg(Rijen[static_cast<std::size_t>(rij)].Result);
}

void TForm1::OefResultKeyPress(int rij)
{
    // The modulo leads from the last row back to the first: (9 + 1) % 10 = 0.
    Rijen[static_cast<std::size_t>((rij + 1) % AantalRijen)].Result->setFocus(Qt::OtherFocusReason);
}

// Leaving an answer field keeps a readable number or nothing.
void TForm1::OefResultExit(int rij)
{
    QLineEdit* veld = Rijen[static_cast<std::size_t>(rij)].Result;
    // The tidied text is written back before it is tested, so the test judges exactly what the
    // field shows and what a later check will read.
    ZetVeldtekst(veld, NaarQt(Bijsnijden(PuntNaarKomma(NaarStd(veld->text())))));
    try {
        LeesGetal(NaarStd(veld->text()));
    } catch (const GetalFout&) {
        MaakLeeg(veld);
    }
}

void TForm1::MaxTerm1Enter()
{
    VolgendeOefening->hide();
}

void TForm1::KontroleerClick()
{
    KontroleerOefening();
}

void TForm1::KontroleerSom(const QString& antwoord, const QString& term1, QLabel* kontrol, const QString& term2)
{
    // The box is read at checking time. It still matches the sums on show, because toggling it
    // draws a new exercise.
    if (AntwoordGoed(NaarStd(antwoord), NaarStd(term1), NaarStd(term2), GeheleGetallen->isChecked())) {
        ZetVerdict(kontrol, "GOED", Goed);
        ++OefeningPunten;
    } else {
        ZetVerdict(kontrol, "FOUT", Fout);
    }
}

void TForm1::KontroleerOefening()
{
    // Starting again from the settled points keeps a repeated check from counting twice: with 8
    // settled, a first check of 6 shows 14, and a second of 7 shows 15, not 21.
    BehaaldePunten = VastgelegdePunten;
    OefeningPunten = 0;
    for (const Rij& rij : Rijen)
        KontroleerSom(rij.Result->text(), rij.Term1->text(), rij.Kontrol, rij.Term2->text());
    BehaaldePunten += OefeningPunten;
    ToonPunten();
    VolgendeOefening->show();
}

void TForm1::ToonPunten()
{
    BehaaldePuntenLabel->setText(NaarQt(SchrijfGeheelGetal(BehaaldePunten)));
    MaximumPuntenLabel->setText(NaarQt(SchrijfGeheelGetal(MaximumPunten)));
}

// Resets the counter and the points but draws no sums; callers pair it with NieuweOefening, in
// either order, as both end by showing the points.
void TForm1::NieuweReeks()
{
    Vormgeving::ZetGroeiendeTekst(Reeksteller, QStringLiteral("1"), 12);
    BehaaldePunten = 0;
    MaximumPunten = 10;
    VastgelegdePunten = 0;
    ToonPunten();
}

void TForm1::VolgendeOefeningClick()
{
    // Settles the current total, so the next check adds to it instead of replacing this exercise's
    // points.
    VastgelegdePunten = BehaaldePunten;
    // The label itself holds the exercise number, so its text must stay a readable whole number.
    const std::int32_t nummer = Omslaan(std::int64_t{LeesGeheelGetal(NaarStd(Reeksteller->text()))} + 1);
    Vormgeving::ZetGroeiendeTekst(Reeksteller, NaarQt(SchrijfGeheelGetal(nummer)), 12);
    // Ten points per exercise: number 2 gives a maximum of 20. It is set before NieuweOefening,
    // which shows it.
    MaximumPunten = Omslaan(std::int64_t{10} * nummer);
    NieuweOefening();
}
