#include "hulp.h"

#include "besturingen.h"
#include "foutpoort.h"
#include "melding.h"
#include "toegankelijkheid.h"
#include "vormgeving.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTextEdit>

#include <cstring>
#include <functional>
#include <utility>
#include <vector>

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

// A mouse move handler (named in the comment): the controls it is bound to
// and the text it puts into the help box ("\n" starts a new line).
struct Hulphandler {
    std::vector<const char*> Besturingen;
    const char* Tekst;
};

std::vector<Hulphandler> Hulphandlers()
{
    return {
        // InstellingenMouseMove
        {{"Form1", "Instellingen", "Groep1", "Panel1", "Panel2"}, ""},
        // MaxTerm1MouseMove
        {{"MaxTerm1"},
         "Dit is de hoogste waarde voor het vermenigvuldigtal in de huidige oefening.\n(standaard is dit 10)."},
        // MaxTerm2MouseMove
        {{"MaxTerm2"},
         "Dit is de hoogste waarde voor de vermenigvuldiger in de huidige oefening.\n(standaard is dit 10)."},
        // TimerMinutenMouseMove
        {{"TimerMinuten"},
         "Indien u met de timer wenst te werken, moet hier het aantal minuten ingevuld worden.\n"
         "Als deze waarde groter is dan \"0\", verschijnt boven de oefening een startknop. Een muisklik op deze "
         "startknop zal de timer starten.\n"
         "Als de timer afgelopen is, verschijnt een venster met de uitslag van de oefening (aantal gemaakte "
         "oefeningen, aantal juiste oplossingen, percentage juiste oplossingen).\n"
         "Het programma komt terug in oorspronkelijke staat na het gebruik van de resetknop die boven dit venster "
         "staat."},
        // PositiefMouseMove
        {{"Positief"},
         "Enkel positief :\nAls deze optie aktief is, dan bestaat de oefening enkel uit positieve getallen.\n"
         "(\"positief\" is de standaard-instelling.)"},
        // NegatiefMouseMove
        {{"Negatief"},
         "Enkel negatief :\nAls deze optie aktief is, dan bestaat de oefening enkel uit negatieve getallen.\n"
         "(\"positief\" is de standaard-instelling.)"},
        // PositiefNegatiefMouseMove
        {{"PositiefNegatief"},
         "Positief én negatief :\nAls deze optie aktief is, dan bestaat de oefening uit negatieve én positieve "
         "getallen.\n(\"positief\" is de standaard-instelling.)"},
        // VermenigvuldigtalGroterDanVermenigvuldigerMouseMove
        {{"VermenigvuldigtalGroterDanVermenigvuldiger"},
         "Indien aangevinkt, zal het vermenigvuldigtal nooit kleiner zijn dan de vermenigvuldiger."},
        // GeheleGetallenMouseMove
        {{"GeheleGetallen"},
         "Gehele getallen \"aangevinkt\":\nDe oefening bestaat enkel uit gehele getallen (dit is de "
         "standaard-instelling).\n\nGehele getallen \"uitgevinkt\":\nDe oefening bestaat uit getallen met cijfers "
         "nà de komma, afhankelijk van het aantal cijfers nà de komma dat is ingesteld in \"cijfers na de komma\"."},
        // CijfersNaDeKommaMouseMove
        {{"CijfersNaDeKomma"},
         "Hier word het gewenste aantal cijfers na de komma ingevuld."},
        // ReekstellerMouseMove
        {{"Reeksteller"},
         "Dit is het nummer van de oefening in een \"REEKS\" oefeningen.\nEen \"REEKS\" oefeningen bestaat uit een "
         "serie \"GELIJKE\" oefeningen.\nEr wordt steeds een nieuwe \"REEKS\" opgestart na een wijziging in de "
         "\"instellingen.\""},
        // Oef1ResultMouseMove
        {{"Oef1Result", "Oef2Result", "Oef3Result", "Oef4Result", "Oef5Result", "Oef6Result", "Oef7Result",
          "Oef8Result", "Oef9Result", "Oef10Result"},
         "Hier moet u de oplossing invullen.\nNiet Numerieke invoer zal als \"FOUT\" worden aanzien.\n"
         "Indien nodig, tot 3 cijfers na de komma doorrekenen."},
        // Label6MouseMove
        {{"Label6"},
         "Dit is het totaal van de behaalde punten over de volledige huidige \"REEKS\"."},
        // Label8MouseMove
        {{"Label8"},
         "Dit is het Maximum te behalen punten over de volledige huidige \"REEKS\"."},
        // KontroleerMouseMove
        {{"Kontroleer"},
         "\nEen muisklik op deze knop zal de ingevoerde oplossingen controleren op juistheid.\nDit zal resulteren in "
         "een \"GOED\" of \"FOUT\" naast de ingevoerde oplossing, én in een aanpassing van de behaalde punten voor "
         "de huidige \"REEKS\"."},
        // VolgendeOefeningMouseMove
        {{"VolgendeOefening"},
         "\nEen muisklik op deze knop zal de behaalde punten vastleggen en een volgende oefening creëren voor de "
         "huidige \"REEKS\"."},
        // Image3MouseMove
        {{"Image3"},
         "\nEen muisklik op deze printer geeft u de kans om en schriftelijke opgave aan te maken en te printen.\n\n"
         "Eerst zal een dialogvenster verschijnen waarin u de titel van de oefening kan invullen en waarin u, "
         "indien gewenst, kan aanvinken dat u ook een extra blad wil printen mét de oplossing inbegrepen."},
        // Image4MouseMove
        {{"Image4"}, "\nHet programma beëindigen."},
    };
}

// The tooltips; no other control shows one.
struct Tooltip {
    const char* Besturing;
    const char* Tekst;
};

const Tooltip Tooltips[] = {
    {"Reeksteller", "Dit is het nummer van de oefening in een reeks oefeningen."},
    {"Image4", "Stop het programma."},
    {"Image3", "Aanmaken en printen van een schriftelijke opgave."},
    {"Image1", "Info over het Programma."},
    {"MaxTerm1", "Enter hier de grootste waarde voor het vermenigvuldigtal."},
    {"MaxTerm2", "Enter hier de grootste waarde voor de vermenigvuldiger."},
    {"CijfersNaDeKomma", "Het aantal toegelaten cijfers nà de komma."},
    {"GeheleGetallen", "Keuze tussen oefenen met gehele getallen en oefenen met getallen na de komma."},
    {"TimerMinuten", "Indien de timer moet gebruikt worden, hier het aantal minuten invullen."},
    {"VolgendeOefening", "Klik hier voor de volgende oefening in de reeks."},
    {"Kontroleer", "Controleer uw oefening op fouten."},
    {"Label6", "Aantal behaalde punten in huidige reeks."},
    {"Label8", "Maximum aantal punten in huidige reeks."},
    {"Help", "Context-gevoelig help-menu."},
};

// The same three tooltips in every row of the sheet.
const Tooltip RijTooltips[] = {
    {"Term1", "Vermenigvuldigtal"},
    {"Term2", "Vermenigvuldiger"},
    {"Result", "Uw oplossing (indien nodig, tot 3 cijfers na de komma)"},
};

// Reports every mouse move a control receives, with or without a button
// held, and lets the control handle it as usual.
class Muisvolger : public QObject {
public:
    Muisvolger(std::function<void(QWidget*)> bewogen, QObject* ouder)
        : QObject(ouder), Bewogen(std::move(bewogen))
    {
    }

protected:
    bool eventFilter(QObject* doel, QEvent* gebeurtenis) override
    {
        if (gebeurtenis->type() == QEvent::MouseMove)
            Bewogen(static_cast<QWidget*>(doel));
        return false;
    }

private:
    std::function<void(QWidget*)> Bewogen;
};

} // namespace

Hulp::Hulp(Besturingen& regios, QWidget* venster)
    : QObject(venster)
    , Venster(venster)
    , HelpVak(regios.Neem<QTextEdit>("Help"))
    , Info(regios.Neem("Info"))
    , Image1(static_cast<Plaatje*>(Vormgeving::Maak(
          {.Naam = "Image1", .Aard = Soort::Plaatje, .Plaats = {787, 32, 35, 33}}, regios.Neem("Instellingen"))))
    , Spreker(new Melding(venster))
{
    Image1->setPixmap(Vormgeving::ProgrammaIcoon());
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    regios.Voeg(Image1);

    HelpVak->setReadOnly(true);
    HelpVak->setFrameShape(QFrame::Box);
    HelpVak->setFrameShadow(QFrame::Plain);
    HelpVak->setLineWidth(1);
    HelpVak->setLineWrapMode(QTextEdit::WidgetWidth);

    constexpr Letter Klein{"MS Sans Serif", 13, Gewoon};
    const Besturingen panel = Vormgeving::MaakAlle({
        {.Naam = "Label42", .Plaats = {58, 13, 103, 16}, .Tekst = "Een product van :", .Lettertype = Klein,
         .Voorgrond = Kleur::Geel},
        {.Naam = "Label43", .Plaats = {176, 8, 141, 24}, .Tekst = "Team Maalvink",
         .Lettertype = {"MS Sans Serif", 19, Vet | Schuin}, .Voorgrond = Kleur::Geel},
        {.Naam = "Label46", .Plaats = {161, 31, 162, 16}, .Tekst = "maalvink.example",
         .Lettertype = {"MS Sans Serif", 13, Vet | Schuin}, .Voorgrond = Kleur::Wit},
        {.Naam = "Image2", .Aard = Soort::Plaatje, .Plaats = {537, 6, 33, 36}},
        {.Naam = "Label44", .Plaats = {216, 75, 171, 20}, .Tekst = "Maalvink v.6",
         .Lettertype = {"MS Sans Serif", 16, Vet | Onderlijnd}, .Voorgrond = Kleur::Geel},
        {.Naam = "Label45", .Plaats = {16, 99, 543, 16}, .Tekst = Beschrijving, .Eigenschappen = Afbreken},
        {.Naam = "Label2", .Plaats = {16, 214, 553, 83}, .Lettertype = {"MS Sans Serif", 16, Gewoon},
         .Voorgrond = Kleur::Wit, .Achtergrond = Kleur::Zwart, .Eigenschappen = Afbreken},
        {.Naam = "OKKnop", .Aard = Soort::Knop, .Plaats = {286, 314, 36, 25}, .Tekst = ""},
    }, Info);
    regios.Voeg(panel);

    // Labels paint the panel's colour, so the panel's caption stays behind them.
    for (auto* label : Info->findChildren<QLabel*>())
        label->setAutoFillBackground(true);
    panel.Neem<Plaatje>("Image2")->setPixmap(Vormgeving::ProgrammaIcoon());
    panel.Neem<QLabel>("Label2")->setText(Opgelet());
    auto* beschrijving = panel.Neem<QLabel>("Label45");
    beschrijving->resize(beschrijving->width(), beschrijving->heightForWidth(beschrijving->width()));

    // The window's default button. Not auto-default: a plain window would
    // take that look away from it the first time it loses the focus.
    OKKnop = panel.Neem<QPushButton>("OKKnop");
    OKKnop->setIcon(Vormgeving::VinkGlyph());
    OKKnop->setAutoDefault(false);
    OKKnop->setDefault(true);

    for (const Hulphandler& handler : Hulphandlers()) {
        for (const char* naam : handler.Besturingen) {
            QWidget* besturing = std::strcmp(naam, "Form1") == 0 ? venster : regios.Neem(naam);
            Hulpteksten.insert(besturing, Vormgeving::Tekst(handler.Tekst));
        }
    }
    for (const auto& [besturing, tip] : Tooltips)
        Vormgeving::ZetTip(regios.Neem(besturing), tip);
    for (int rij = 1; rij <= 10; ++rij) {
        for (const auto& [besturing, tip] : RijTooltips)
            Vormgeving::ZetTip(regios.Neem(("Oef" + QByteArray::number(rij) + besturing).constData()), tip);
    }
    ZetToegankelijkheid(regios, Hulpteksten);
    Info->raise();
}

void Hulp::Verbind()
{
    // Every control hears the moves over itself, also without a button
    // held, and none passes them on to the control that holds it: a label
    // on a panel leaves the help box as it is.
    auto* volger = new Muisvolger([this](QWidget* onder) { HulpMuisBeweging(onder); }, this);
    QList<QWidget*> alle = Venster->findChildren<QWidget*>();
    alle.append(Venster);
    for (QWidget* widget : std::as_const(alle)) {
        if (widget != Venster && widget->isWindow())
            continue;
        widget->setMouseTracking(true);
        widget->setAttribute(Qt::WA_NoMousePropagation);
        widget->installEventFilter(volger);
    }

    Foutpoort::Verbind(Venster, Image1, &Plaatje::geklikt, this, [this] { Image1Click(); });
    Foutpoort::Verbind(Venster, OKKnop, &QPushButton::clicked, this, [this] { OKKnopClick(); });
}

// A disabled control takes no mouse input: the move belongs to the nearest
// enabled control that holds it, as on the platform the program came from.
void Hulp::HulpMuisBeweging(QWidget* onder)
{
    QWidget* doel = onder;
    while (!doel->isEnabled() && !doel->isWindow())
        doel = doel->parentWidget();
    const auto gevonden = Hulpteksten.constFind(doel);
    if (!doel->isEnabled() || gevonden == Hulpteksten.constEnd())
        return;
    const QString& tekst = *gevonden;
    Foutpoort::Veilig(Venster, [this, &tekst] { HelpVak->setPlainText(tekst); });
}

void Hulp::Image1Click()
{
    Info->show();
    Info->raise();
    // What the panel says, read out as one text; the way out last.
    QStringList delen;
    for (const char* label : {"Label44", "Label42", "Label43", "Label46", "Label45", "Label2"})
        delen << Info->findChild<QLabel*>(QLatin1String(label))->text().simplified();
    Meld(QStringLiteral("Info. ") + delen.join(QLatin1Char(' ')) + QStringLiteral(" Sluiten met Enter."));
}

void Hulp::Meld(const QString& tekst)
{
    Spreker->Zeg(tekst);
}

void Hulp::Bericht(const QString& tekst)
{
    HelpVak->setPlainText(tekst);
    Meld(tekst);
}

void Hulp::OKKnopClick()
{
    // Hiding the button that has the focus would pass the focus on to an
    // answer field and run its enter rule; the window takes it instead.
    if (Info->isAncestorOf(Venster->focusWidget()))
        Venster->setFocus(Qt::OtherFocusReason);
    Info->hide();
}

// Enter presses the default button OKKnop while the About panel is shown,
// unless a push button with the focus takes the key itself.
bool Hulp::Toets(const QKeyEvent& toets)
{
    if (!IsEnter(toets) || !Info->isVisible() || !OKKnop->isEnabled()
        || qobject_cast<const QPushButton*>(Venster->focusWidget()))
        return false;
    OKKnop->click();
    return true;
}
