#include "hoofdvenster.h"

#include "besturingen.h"

#include <QApplication>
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

// A mouse move handler: the controls it is bound to and the text it puts
// into the help box ("\n" starts a new line).
struct Hulphandler {
    const char* Naam;
    std::vector<const char*> Besturingen;
    const char* Tekst;
};

std::vector<Hulphandler> Hulphandlers()
{
    return {
        {"InstellingenMouseMove", {"Form1", "Instellingen", "Groep1", "Panel1", "Panel2"}, ""},
        {"MaxTerm1MouseMove", {"MaxTerm1"},
         "Dit is de hoogste waarde voor het vermenigvuldigtal in de huidige oefening.\n(standaard is dit 10)."},
        {"MaxTerm2MouseMove", {"MaxTerm2"},
         "Dit is de hoogste waarde voor de vermenigvuldiger in de huidige oefening.\n(standaard is dit 10)."},
        {"TimerMinutenMouseMove", {"TimerMinuten"},
         "Indien u met de timer wenst te werken, moet hier het aantal minuten ingevuld worden.\n"
         "Als deze waarde groter is dan \"0\", verschijnt boven de oefening een startknop. Een muisklik op deze "
         "startknop zal de timer starten.\n"
         "Als de timer afgelopen is, verschijnt een venster met de uitslag van de oefening (aantal gemaakte "
         "oefeningen, aantal juiste oplossingen, percentage juiste oplossingen).\n"
         "Het programma komt terug in oorspronkelijke staat na het gebruik van de resetknop die boven dit venster "
         "staat."},
        {"PositiefMouseMove", {"Positief"},
         "Enkel positief :\nAls deze optie aktief is, dan bestaat de oefening enkel uit positieve getallen.\n"
         "(\"positief\" is de standaard-instelling.)"},
        {"NegatiefMouseMove", {"Negatief"},
         "Enkel negatief :\nAls deze optie aktief is, dan bestaat de oefening enkel uit negatieve getallen.\n"
         "(\"positief\" is de standaard-instelling.)"},
        {"PositiefNegatiefMouseMove", {"PositiefNegatief"},
         "Positief én negatief :\nAls deze optie aktief is, dan bestaat de oefening uit negatieve én positieve "
         "getallen.\n(\"positief\" is de standaard-instelling.)"},
        {"VermenigvuldigtalGroterDanVermenigvuldigerMouseMove", {"VermenigvuldigtalGroterDanVermenigvuldiger"},
         "Indien aangevinkt, zal het vermenigvuldigtal nooit kleiner zijn dan de vermenigvuldiger."},
        {"GeheleGetallenMouseMove", {"GeheleGetallen"},
         "Gehele getallen \"aangevinkt\":\nDe oefening bestaat enkel uit gehele getallen (dit is de "
         "standaard-instelling).\n\nGehele getallen \"uitgevinkt\":\nDe oefening bestaat uit getallen met cijfers "
         "nà de komma, afhankelijk van het aantal cijfers nà de komma dat is ingesteld in \"cijfers na de komma\"."},
        {"CijfersNaDeKommaMouseMove", {"CijfersNaDeKomma"},
         "Hier word het gewenste aantal cijfers na de komma ingevuld."},
        {"ReekstellerMouseMove", {"Reeksteller"},
         "Dit is het nummer van de oefening in een \"REEKS\" oefeningen.\nEen \"REEKS\" oefeningen bestaat uit een "
         "serie \"GELIJKE\" oefeningen.\nEr wordt steeds een nieuwe \"REEKS\" opgestart na een wijziging in de "
         "\"instellingen.\""},
        {"Oef1ResultMouseMove",
         {"Oef1Result", "Oef2Result", "Oef3Result", "Oef4Result", "Oef5Result", "Oef6Result", "Oef7Result",
          "Oef8Result", "Oef9Result", "Oef10Result"},
         "Hier moet u de oplossing invullen.\nNiet Numerieke invoer zal als \"FOUT\" worden aanzien.\n"
         "Indien nodig, tot 3 cijfers na de komma doorrekenen."},
        {"Label6MouseMove", {"Label6"},
         "Dit is het totaal van de behaalde punten over de volledige huidige \"REEKS\"."},
        {"Label8MouseMove", {"Label8"},
         "Dit is het Maximum te behalen punten over de volledige huidige \"REEKS\"."},
        {"KontroleerMouseMove", {"Kontroleer"},
         "\nEen muisklik op deze knop zal de ingevoerde oplossingen controleren op juistheid.\nDit zal resulteren in "
         "een \"GOED\" of \"FOUT\" naast de ingevoerde oplossing, én in een aanpassing van de behaalde punten voor "
         "de huidige \"REEKS\"."},
        {"VolgendeOefeningMouseMove", {"VolgendeOefening"},
         "\nEen muisklik op deze knop zal de behaalde punten vastleggen en een volgende oefening creëren voor de "
         "huidige \"REEKS\"."},
        {"Image3MouseMove", {"Image3"},
         "\nEen muisklik op deze printer geeft u de kans om en schriftelijke opgave aan te maken en te printen.\n\n"
         "Eerst zal een dialogvenster verschijnen waarin u de titel van de oefening kan invullen en waarin u, "
         "indien gewenst, kan aanvinken dat u ook een extra blad wil printen mét de oplossing inbegrepen."},
        {"Image4MouseMove", {"Image4"}, "\nHet programma beëindigen."},
    };
}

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

bool IsEnter(const QKeyEvent& toets)
{
    return (toets.key() == Qt::Key_Return || toets.key() == Qt::Key_Enter)
        && (toets.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

// The About panel.
void TForm1::BouwHulp()
{
    Info = Onderdelen.Neem("Info");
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
    }, Info);
    Onderdelen.Voeg(panel);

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
}

void TForm1::VerbindHulp()
{
    Help = Onderdelen.Neem<QTextEdit>("Help");
    for (const Hulphandler& handler : Hulphandlers()) {
        for (const char* naam : handler.Besturingen) {
            QWidget* besturing = std::strcmp(naam, "Form1") == 0 ? this : Onderdelen.Neem(naam);
            Hulpteksten.insert(besturing, Vormgeving::Tekst(handler.Tekst));
        }
    }

    // Every control hears the moves over itself, also without a button
    // held, and none passes them on to the control that holds it: a label
    // on a panel leaves the help box as it is.
    auto* volger = new Muisvolger([this](QWidget* onder) { HulpMuisBeweging(onder); }, this);
    QList<QWidget*> alle = findChildren<QWidget*>();
    alle.append(this);
    for (QWidget* widget : std::as_const(alle)) {
        if (widget != this && widget->isWindow())
            continue;
        widget->setMouseTracking(true);
        widget->setAttribute(Qt::WA_NoMousePropagation);
        widget->installEventFilter(volger);
    }

    Verbind(Onderdelen.Neem<Plaatje>("Image1"), &Plaatje::geklikt, [this] { Image1Click(); });
    Verbind(OKKnop, &QPushButton::clicked, [this] { OKKnopClick(); });
    Info->raise();
    ZetToegankelijkheid();
}

// A disabled control takes no mouse input: the move belongs to the nearest
// enabled control that holds it, as on the platform the program came from.
void TForm1::HulpMuisBeweging(QWidget* onder)
{
    QWidget* doel = onder;
    while (!doel->isEnabled() && !doel->isWindow())
        doel = doel->parentWidget();
    const auto gevonden = Hulpteksten.constFind(doel);
    if (!doel->isEnabled() || gevonden == Hulpteksten.constEnd())
        return;
    const QString& tekst = *gevonden;
    Veilig([this, &tekst] { Help->setPlainText(tekst); });
}

void TForm1::Image1Click()
{
    Info->show();
    Info->raise();
}

void TForm1::OKKnopClick()
{
    // Hiding the button that has the focus would pass the focus on to an
    // answer field and run its enter rule; the window takes it instead.
    if (Info->isAncestorOf(focusWidget()))
        setFocus(Qt::OtherFocusReason);
    Info->hide();
}

// Enter presses the default button OKKnop while the About panel is shown,
// unless a push button with the focus takes the key itself, or the help
// box, which keeps Enter as a multi-line box does.
bool TForm1::HulpToets(const QKeyEvent& toets)
{
    if (!IsEnter(toets) || !Info->isVisible() || !OKKnop->isEnabled())
        return false;
    const QWidget* focus = QApplication::focusWidget();
    if (qobject_cast<const QPushButton*>(focus) || focus == Help)
        return false;
    OKKnop->click();
    return true;
}
