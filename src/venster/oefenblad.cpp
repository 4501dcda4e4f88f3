#include "oefenblad.h"

#include "besturingen.h"
#include "controle.h"
#include "foutpoort.h"
#include "getallen.h"
#include "tekst.h"
#include "vormgeving.h"

#include <QPushButton>

namespace {

constexpr int TermBoven[Oefenblad::AantalRijen] = {36, 63, 90, 117, 144, 171, 198, 225, 252, 280};
constexpr int ResultBoven[Oefenblad::AantalRijen] = {34, 61, 88, 115, 142, 169, 196, 223, 250, 278};
constexpr int KontrolBoven[Oefenblad::AantalRijen] = {36, 64, 91, 117, 143, 172, 198, 225, 252, 280};

constexpr Letter RijNummer{"MS Sans Serif", 13, Vet | Schuin};
const QRgb Goed = qRgb(0, 128, 0);
const QRgb Fout = qRgb(255, 0, 0);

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
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(waarde));
}

void ZetVerdict(QLabel* kontrol, const char* tekst, QRgb kleur)
{
    kontrol->setText(QString::fromLatin1(tekst));
    QPalette palet = kontrol->palette();
    palet.setColor(QPalette::WindowText, QColor::fromRgb(kleur));
    kontrol->setPalette(palet);
}

// The controls of row i, left to right.
Besturingen MaakRij(int i, QWidget* paneel)
{
    const QByteArray nr = QByteArray::number(i + 1);
    const QByteArray oef = "Oef" + nr;
    const QByteArray nummer = nr + ")";
    const QByteArray namen[] = {oef + "Nummer", oef + "Term1", oef + "Maal", oef + "Term2",
                                oef + "Is", oef + "Result", oef + "Kontrol"};
    const int t = TermBoven[i];
    const int nummerLinks = i < 4 ? 12 : i < 9 ? 11 : 3;
    return Vormgeving::MaakAlle({
        {.Naam = namen[0].constData(), .Plaats = {nummerLinks, i == 2 ? 91 : t, i == 9 ? 29 : 21, 16},
         .Tekst = nummer.constData(), .Lettertype = RijNummer, .Voorgrond = Kleur::Marineblauw},
        {.Naam = namen[1].constData(), .Plaats = {50, t, 106, 18}, .Tekst = "00000000000", .Eigenschappen = Rechts},
        {.Naam = namen[2].constData(), .Plaats = {171, t, 9, 18}, .Tekst = "x"},
        {.Naam = namen[3].constData(), .Plaats = {196, t, 106, 18}, .Tekst = "00000000000"},
        {.Naam = namen[4].constData(), .Plaats = {311, t, 9, 18}, .Tekst = "="},
        {.Naam = namen[5].constData(), .Aard = Soort::Veld, .Plaats = {337, ResultBoven[i], 191, 20},
         .Tekst = "00000000000000000000", .Voorgrond = Kleur::Zwart, .Achtergrond = Kleur::Venster},
        {.Naam = namen[6].constData(), .Plaats = {549, KontrolBoven[i], 68, i == 4 ? 18 : 16}, .Tekst = ""},
    }, paneel);
}

} // namespace

Oefenblad::Oefenblad(Besturingen& regios, std::function<SomInstellingen()> instellingen, QWidget* venster)
    : QObject(venster)
    , Venster(venster)
    , Instellingen(std::move(instellingen))
    , BladPaneel(regios.Neem("Panel1"))
    , Reeksteller(regios.Neem<QLabel>("Reeksteller"))
    , VolgendeOefening(regios.Neem<QPushButton>("VolgendeOefening"))
    , Kontroleer(regios.Neem<QPushButton>("Kontroleer"))
{
    regios.Voeg(Vormgeving::Maak({.Naam = "Label38", .Plaats = {14, 7, 591, 16}, .Tekst = "",
                                  .Lettertype = RijNummer, .Voorgrond = Kleur::Marineblauw}, BladPaneel));
    regios.Neem<QLabel>("Label38")->setText(Kop());

    for (int i = 0; i < AantalRijen; ++i) {
        const Besturingen besturingen = MaakRij(i, BladPaneel);
        regios.Voeg(besturingen);
        const QByteArray oef = "Oef" + QByteArray::number(i + 1);
        Rij& r = Rijen[static_cast<std::size_t>(i)];
        r.Term1 = besturingen.Neem<QLabel>((oef + "Term1").constData());
        r.Term2 = besturingen.Neem<QLabel>((oef + "Term2").constData());
        r.Result = besturingen.Neem<Invoerveld>((oef + "Result").constData());
        r.Kontrol = besturingen.Neem<QLabel>((oef + "Kontrol").constData());
        r.Result->setMaxLength(20);
        r.Result->setFocusPolicy(Qt::StrongFocus);
        r.Result->setHoudSelectie(i == 0);
        r.Result->setSelecteerBijBinnenkomst(true);
        if (i > 0)
            QWidget::setTabOrder(Rijen[static_cast<std::size_t>(i - 1)].Result, r.Result);
    }

    constexpr Letter Punten{"MS Sans Serif", 32, Vet};
    constexpr Letter Onderschrift{"MS Sans Serif", 13, Vet | Schuin};
    const Besturingen punten = Vormgeving::MaakAlle({
        {.Naam = "Label41", .Plaats = {24, 28, 125, 16}, .Tekst = "Behaalde punten", .Lettertype = Onderschrift,
         .Voorgrond = Kleur::Marineblauw},
        {.Naam = "Label6", .Plaats = {35, 66, 105, 37}, .Tekst = "0", .Lettertype = Punten, .Voorgrond = Kleur::Geel,
         .Eigenschappen = Midden},
        {.Naam = "Label14", .Plaats = {72, 135, 38, 29}, .Tekst = "OP", .Lettertype = {"MS Sans Serif", 24, Vet},
         .Voorgrond = Kleur::Zwart},
        {.Naam = "Label8", .Plaats = {35, 197, 105, 37}, .Tekst = "0", .Lettertype = Punten, .Voorgrond = Kleur::Blauw,
         .Eigenschappen = Midden},
        {.Naam = "Label40", .Plaats = {26, 260, 122, 16}, .Tekst = "Maximum punten", .Lettertype = Onderschrift,
         .Voorgrond = Kleur::Marineblauw},
    }, regios.Neem("Panel2"));
    regios.Voeg(punten);
    BehaaldePuntenLabel = punten.Neem<QLabel>("Label6");
    MaximumPuntenLabel = punten.Neem<QLabel>("Label8");
}

void Oefenblad::Verbind()
{
    using Foutpoort::Verbind;
    for (int i = 0; i < AantalRijen; ++i) {
        Invoerveld* veld = Rijen[static_cast<std::size_t>(i)].Result;
        Verbind(Venster, veld, &Invoerveld::geklikt, this, [this, i] { OefResultClick(i); });
        Verbind(Venster, veld, &Invoerveld::binnen, this, [this] { MaxTerm1Enter(); });
        Verbind(Venster, veld, &Invoerveld::buiten, this, [this, i] { OefResultExit(i); });
        Verbind(Venster, veld, &Invoerveld::enterToets, this, [this, i] { OefResultKeyPress(i); });
    }
    Verbind(Venster, Kontroleer, &QPushButton::clicked, this, [this] { KontroleerClick(); });
    Verbind(Venster, VolgendeOefening, &QPushButton::clicked, this, [this] { VolgendeOefeningClick(); });
}

SomTeksten Oefenblad::MaakSom(int rij)
{
    const Rij& r = Rijen[static_cast<std::size_t>(rij)];
    const SomTeksten som = TrekSom(Instellingen());
    r.Term1->setText(NaarQt(som.Term1));
    r.Term2->setText(NaarQt(som.Term2));
    // A screen reader says the sum on entering its answer field.
    r.Result->setAccessibleName(QStringLiteral("som %1: %2 x %3, antwoord").arg(rij + 1).arg(r.Term1->text(), r.Term2->text()));
    MaakLeeg(r.Result);
    r.Kontrol->clear();
    return som;
}

void Oefenblad::NieuweOefening()
{
    VolgendeOefening->hide();
    for (int rij = 0; rij < AantalRijen; ++rij)
        MaakSom(rij);
    FocusEersteAntwoord();
    ToonPunten();
}

void Oefenblad::FocusEersteAntwoord()
{
    Rijen[0].Result->setFocus(Qt::OtherFocusReason);
}

void Oefenblad::OefResultClick(int rij)
{
    MaakLeeg(Rijen[static_cast<std::size_t>(rij)].Result);
}

void Oefenblad::OefResultKeyPress(int rij)
{
    Rijen[static_cast<std::size_t>((rij + 1) % AantalRijen)].Result->setFocus(Qt::OtherFocusReason);
}

// Leaving an answer field keeps a readable number or nothing.
void Oefenblad::OefResultExit(int rij)
{
    QLineEdit* veld = Rijen[static_cast<std::size_t>(rij)].Result;
    ZetVeldtekst(veld, NaarQt(Bijsnijden(PuntNaarKomma(NaarStd(veld->text())))));
    if (!ProbeerGetal(NaarStd(veld->text())))
        MaakLeeg(veld);
}

void Oefenblad::MaxTerm1Enter()
{
    VolgendeOefening->hide();
}

void Oefenblad::KontroleerClick()
{
    KontroleerOefening();
    emit gecontroleerd();
}

void Oefenblad::KontroleerSom(const QString& antwoord, const QString& term1, QLabel* kontrol, const QString& term2)
{
    if (AntwoordGoed(NaarStd(antwoord), NaarStd(term1), NaarStd(term2), Instellingen().GeheleGetallen)) {
        ZetVerdict(kontrol, "GOED", Goed);
        ++OefeningPunten;
    } else {
        ZetVerdict(kontrol, "FOUT", Fout);
    }
}

void Oefenblad::KontroleerOefening()
{
    BehaaldePunten = VastgelegdePunten;
    OefeningPunten = 0;
    for (const Rij& rij : Rijen)
        KontroleerSom(rij.Result->text(), rij.Term1->text(), rij.Kontrol, rij.Term2->text());
    BehaaldePunten += OefeningPunten;
    ToonPunten();
    VolgendeOefening->show();
}

QString Oefenblad::Uitkomst() const
{
    QStringList fout;
    for (int rij = 0; rij < AantalRijen; ++rij) {
        if (Rijen[static_cast<std::size_t>(rij)].Kontrol->text() != QLatin1String("GOED"))
            fout << QStringLiteral("som %1").arg(rij + 1);
    }
    QString tekst = QStringLiteral("%1 van de %2 goed").arg(AantalRijen - fout.size()).arg(AantalRijen);
    if (!fout.isEmpty()) {
        const QString laatste = fout.takeLast();
        tekst += QStringLiteral("; fout: ") + (fout.isEmpty() ? laatste : fout.join(QStringLiteral(", ")) + QStringLiteral(" en ") + laatste);
    }
    return tekst + QStringLiteral("; behaalde punten %1 op %2").arg(BehaaldePuntenLabel->text(), MaximumPuntenLabel->text());
}

void Oefenblad::ToonPunten()
{
    BehaaldePuntenLabel->setText(NaarQt(SchrijfGeheelGetal(BehaaldePunten)));
    MaximumPuntenLabel->setText(NaarQt(SchrijfGeheelGetal(MaximumPunten)));
}

void Oefenblad::NieuweReeks()
{
    Vormgeving::ZetGroeiendeTekst(Reeksteller, QStringLiteral("1"), 12);
    BehaaldePunten = 0;
    MaximumPunten = 10;
    VastgelegdePunten = 0;
    ToonPunten();
}

void Oefenblad::VolgendeOefeningClick()
{
    VastgelegdePunten = BehaaldePunten;
    const std::int32_t nummer = Omslaan(std::int64_t{LeesGeheelGetal(NaarStd(Reeksteller->text()))} + 1);
    Vormgeving::ZetGroeiendeTekst(Reeksteller, NaarQt(SchrijfGeheelGetal(nummer)), 12);
    MaximumPunten = Omslaan(std::int64_t{10} * nummer);
    NieuweOefening();
}

// Takes the focus from an answer being typed, so its exit rule tidies it
// before the check. With another window active no focus moves and no exit
// runs: the answer is tidied here then, the same way. Disabling the panel
// in one step keeps the rows' state changes together.
void Oefenblad::Vergrendel()
{
    if (!Venster->isActiveWindow()) {
        for (int rij = 0; rij < AantalRijen; ++rij) {
            if (Venster->focusWidget() == Rijen[static_cast<std::size_t>(rij)].Result)
                OefResultExit(rij);
        }
    }
    BladPaneel->setEnabled(false);
    // A hidden button that kept the focus would still be pressed by Enter.
    Kontroleer->clearFocus();
    Kontroleer->hide();
}

void Oefenblad::Ontgrendel()
{
    BladPaneel->setEnabled(true);
    Kontroleer->show();
}

int Oefenblad::OnbeantwoordAanEinde() const
{
    int leeg = 0;
    for (auto rij = Rijen.rbegin(); rij != Rijen.rend() && rij->Result->text().isEmpty(); ++rij)
        ++leeg;
    return leeg;
}

void Oefenblad::VerminderMaximum(std::int32_t rijen)
{
    MaximumPunten -= rijen;
}
