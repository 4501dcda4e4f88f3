#include "hoofdvenster.h"

#include "besturingen.h"
#include "controle.h"
#include "getallen.h"
#include "vormgeving.h"

#include <QCheckBox>
#include <QPushButton>

#include <limits>

namespace {

constexpr int Rijen = 10;
constexpr int TermBoven[Rijen] = {36, 63, 90, 117, 144, 171, 198, 225, 252, 280};
constexpr int ResultBoven[Rijen] = {34, 61, 88, 115, 142, 169, 196, 223, 250, 278};
constexpr int KontrolBoven[Rijen] = {36, 64, 91, 117, 143, 172, 198, 225, 252, 280};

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

std::string Std(const QString& tekst)
{
    return tekst.toStdString();
}

void ZetVerdict(QLabel* kontrol, const char* tekst, QRgb kleur)
{
    kontrol->setText(QString::fromLatin1(tekst));
    QPalette palet = kontrol->palette();
    palet.setColor(QPalette::WindowText, QColor::fromRgb(kleur));
    kontrol->setPalette(palet);
}

} // namespace

void TForm1::BouwOefenblad()
{
    auto* panel = findChild<QWidget*>(QStringLiteral("Panel1"));
    Panel1 = panel;
    auto* kop = static_cast<QLabel*>(Vormgeving::Maak(
        {"Label38", Soort::Label, 14, 7, 591, 16, nullptr, RijNummer, Kleur::Marineblauw, 0, 0, nullptr}, panel));
    kop->setText(Kop());

    for (int i = 0; i < Rijen; ++i) {
        const QByteArray nr = QByteArray::number(i + 1);
        const QByteArray oef = "Oef" + nr;
        const QByteArray nummer = nr + ")";
        const QByteArray namen[] = {oef + "Nummer", oef + "Term1", oef + "Maal", oef + "Term2",
                                    oef + "Is", oef + "Result", oef + "Kontrol"};
        const int t = TermBoven[i];
        const int nummerLinks = i < 4 ? 12 : i < 9 ? 11 : 3;
        Vormgeving::MaakAlle({
            {namen[0].constData(), Soort::Label, nummerLinks, i == 2 ? 91 : t, i == 9 ? 29 : 21, 16, nummer.constData(),
             RijNummer, Kleur::Marineblauw, 0, 0, nullptr},
            {namen[1].constData(), Soort::Label, 50, t, 106, 18, "00000000000", {}, 0, 0, Rechts, "Vermenigvuldigtal"},
            {namen[2].constData(), Soort::Label, 171, t, 9, 18, "x", {}, 0, 0, 0, nullptr},
            {namen[3].constData(), Soort::Label, 196, t, 106, 18, "00000000000", {}, 0, 0, 0, "Vermenigvuldiger"},
            {namen[4].constData(), Soort::Label, 311, t, 9, 18, "=", {}, 0, 0, 0, nullptr},
            {namen[5].constData(), Soort::Veld, 337, ResultBoven[i], 191, 20, "00000000000000000000", {}, Kleur::Zwart,
             Kleur::Venster, 0, "Uw oplossing (indien nodig, tot 3 cijfers na de komma)"},
            {namen[6].constData(), Soort::Label, 549, KontrolBoven[i], 68, i == 4 ? 18 : 16, "", {}, 0, 0, 0, nullptr},
        }, panel);

        Rij& rij = rijen_[static_cast<std::size_t>(i)];
        rij.term1 = panel->findChild<QLabel*>(QLatin1String(namen[1]));
        rij.term2 = panel->findChild<QLabel*>(QLatin1String(namen[3]));
        rij.result = panel->findChild<Invoerveld*>(QLatin1String(namen[5]));
        rij.kontrol = panel->findChild<QLabel*>(QLatin1String(namen[6]));
        rij.result->setMaxLength(20);
        rij.result->setFocusPolicy(Qt::StrongFocus);
        rij.result->setHoudSelectie(i == 0);
        rij.result->setSelecteerBijBinnenkomst(true);

        Verbind(rij.result, &Invoerveld::geklikt, [this, i] { OefResultClick(i); });
        Verbind(rij.result, &Invoerveld::binnen, [this] { MaxTerm1Enter(); });
        Verbind(rij.result, &Invoerveld::buiten, [this, i] { OefResultExit(i); });
        Verbind(rij.result, &Invoerveld::enterToets, [this, i] { OefResultKeyPress(i); });
        if (i > 0)
            setTabOrder(rijen_[static_cast<std::size_t>(i - 1)].result, rij.result);
    }

    constexpr Letter Punten{"MS Sans Serif", 32, Vet};
    constexpr Letter Onderschrift{"MS Sans Serif", 13, Vet | Schuin};
    Vormgeving::MaakAlle({
        {"Label41", Soort::Label, 24, 28, 125, 16, "Behaalde punten", Onderschrift, Kleur::Marineblauw, 0, 0, nullptr},
        {"Label6", Soort::Label, 35, 66, 105, 37, "0", Punten, Kleur::Geel, 0, Midden,
         "Aantal behaalde punten in huidige reeks."},
        {"Label14", Soort::Label, 72, 135, 38, 29, "OP", {"MS Sans Serif", 24, Vet}, Kleur::Zwart, 0, 0, nullptr},
        {"Label8", Soort::Label, 35, 197, 105, 37, "0", Punten, Kleur::Blauw, 0, Midden,
         "Maximum aantal punten in huidige reeks."},
        {"Label40", Soort::Label, 26, 260, 122, 16, "Maximum punten", Onderschrift, Kleur::Marineblauw, 0, 0, nullptr},
    }, findChild<QWidget*>(QStringLiteral("Panel2")));

    Reeksteller = findChild<QLabel*>(QStringLiteral("Reeksteller"));
    Label6 = findChild<QLabel*>(QStringLiteral("Label6"));
    Label8 = findChild<QLabel*>(QStringLiteral("Label8"));
    VolgendeOefening = findChild<QPushButton*>(QStringLiteral("VolgendeOefening"));
    Kontroleer = findChild<QPushButton*>(QStringLiteral("Kontroleer"));
    Verbind(Kontroleer, &QPushButton::clicked, [this] { KontroleerClick(); });
    Verbind(VolgendeOefening, &QPushButton::clicked, [this] { VolgendeOefeningClick(); });
}

// One number of a sum: a whole part from 0 to the largest value, its sign,
// and with decimals on, 1 to D digits after the comma in six draws of ten.
QString TForm1::MaakGetal(std::int32_t grootste)
{
    const std::int64_t aantal = std::min<std::int64_t>(std::int64_t{grootste} + 1,
                                                       std::numeric_limits<std::int32_t>::max());
    std::int32_t geheel = Willekeurig(static_cast<std::int32_t>(aantal));
    // Willekeurig never returns the lowest whole number, so negating is safe.
    if (Negatief->isChecked())
        geheel = -geheel;
    if (PositiefNegatief->isChecked() && Willekeurig(2) == 1)
        geheel = -geheel;
    QString tekst = QString::fromStdString(SchrijfGeheelGetal(geheel));

    if (!GeheleGetallen->isChecked()) {
        const std::int32_t decimalen = Instelling(CijfersNaDeKomma);
        if (decimalen > 0 && Willekeurig(10) < 6) {
            tekst += QLatin1Char(',');
            for (std::int32_t k = Willekeurig(decimalen) + 1; k > 0; --k)
                tekst += QString::fromStdString(SchrijfGeheelGetal(Willekeurig(10)));
        }
    }
    return tekst;
}

void TForm1::MaakSom(QLabel* term1, QLabel* term2, QLabel* kontrol, QLineEdit* result)
{
    term1->setText(MaakGetal(Instelling(MaxTerm1)));
    term2->setText(MaakGetal(Instelling(MaxTerm2)));
    if (VermenigvuldigtalGroterDanVermenigvuldiger->isChecked()
        && LeesGetal(Std(term1->text())) < LeesGetal(Std(term2->text()))) {
        const QString vermenigvuldigtal = term1->text();
        term1->setText(term2->text());
        term2->setText(vermenigvuldigtal);
    }
    result->clear();
    kontrol->clear();
}

void TForm1::NieuweOefening()
{
    VolgendeOefening->hide();
    for (const Rij& rij : rijen_)
        MaakSom(rij.term1, rij.term2, rij.kontrol, rij.result);
    rijen_[0].result->setFocus(Qt::OtherFocusReason);
    ToonPunten();
}

void TForm1::OefResultClick(int rij)
{
    rijen_[static_cast<std::size_t>(rij)].result->clear();
}

void TForm1::OefResultKeyPress(int rij)
{
    rijen_[static_cast<std::size_t>((rij + 1) % Rijen)].result->setFocus(Qt::OtherFocusReason);
}

// Leaving an answer field keeps a readable number or nothing.
void TForm1::OefResultExit(int rij)
{
    QLineEdit* veld = rijen_[static_cast<std::size_t>(rij)].result;
    ZetVeldtekst(veld, QString::fromStdString(Bijsnijden(PuntNaarKomma(Std(veld->text())))));
    try {
        LeesGetal(Std(veld->text()));
    } catch (const GetalFout&) {
        veld->clear();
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
    if (AntwoordGoed(Std(antwoord), Std(term1), Std(term2), GeheleGetallen->isChecked())) {
        ZetVerdict(kontrol, "GOED", Goed);
        ++OefeningPunten;
    } else {
        ZetVerdict(kontrol, "FOUT", Fout);
    }
}

void TForm1::KontroleerOefening()
{
    BehaaldePunten = VastgelegdePunten;
    OefeningPunten = 0;
    for (const Rij& rij : rijen_)
        KontroleerSom(rij.result->text(), rij.term1->text(), rij.kontrol, rij.term2->text());
    BehaaldePunten += OefeningPunten;
    ToonPunten();
    VolgendeOefening->show();
}

void TForm1::ToonPunten()
{
    Label6->setText(QString::fromStdString(SchrijfGeheelGetal(BehaaldePunten)));
    Label8->setText(QString::fromStdString(SchrijfGeheelGetal(MaximumPunten)));
}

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
    VastgelegdePunten = BehaaldePunten;
    const std::int32_t nummer = Omslaan(std::int64_t{LeesGeheelGetal(Std(Reeksteller->text()))} + 1);
    Vormgeving::ZetGroeiendeTekst(Reeksteller, QString::fromStdString(SchrijfGeheelGetal(nummer)), 12);
    MaximumPunten = Omslaan(std::int64_t{10} * nummer);
    NieuweOefening();
}
