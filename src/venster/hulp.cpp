// SPDX-License-Identifier: GPL-3.0-or-later
#include "hulp.h"

#include "foutpoort.h"
#include "melding.h"
#include "sneltoetsen.h"
#include "toegankelijkheid.h"
#include "besturingsfabriek.h"
#include "vormgeving.h"
#include "plaatjes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>
#include <QKeySequence>
#include <QLineEdit>
#include <QShortcut>
#include <QTimer>
#include <QPushButton>
#include <QTextEdit>

#include <functional>
#include <utility>

namespace {

// How long a new sheet's flood of state changes lasts for a screen reader.
constexpr int NaVloed = 1500;

// The keys, as the About panel and the explanation key say them: the rows'
// keys, then the keys the window itself takes.
QString Sneltoetsen(const QWidget* venster)
{
    return QStringLiteral("Sneltoetsen: ") + Sneltoetsenlijst(venster) + QStringLiteral(", ")
        + Fabriek::Toetsnaam(UitlegToets) + QStringLiteral(" uitleg bij het veld, ") + Fabriek::Toetsnaam(BladToets)
        + QStringLiteral(" het hele blad voorlezen, Escape stopt de wedstrijd of sluit de feitenkaart.");
}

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

// Gives a label whose height follows its wrapped text that height the first
// time it is shown: laying the text out would cost every start, while the
// panel that holds it stays hidden until it is asked for.
class HoogteBijTonen : public QObject {
public:
    explicit HoogteBijTonen(QLabel* label) : QObject(label) { label->installEventFilter(this); }

protected:
    bool eventFilter(QObject* doel, QEvent* gebeurtenis) override
    {
        if (gebeurtenis->type() == QEvent::Show) {
            auto* label = static_cast<QLabel*>(doel);
            label->resize(label->width(), label->heightForWidth(label->width()));
            label->removeEventFilter(this);
        }
        return false;
    }
};

} // namespace

Hulp::Hulp(QWidget* venster)
    : QObject(venster)
    , Venster(venster)
    , Spreker(new Melding(venster))
{
    Fabriek::ZetLaag(Spreker, Laag::Melding);
    Fabriek::MaakAlle({
        {.Naam = "Help", .Aard = Soort::Tekstvak, .Plaats = {16, 488, 841, 147}, .Voorgrond = Kleur::Zwart,
         .Achtergrond = Kleur::Grijs, .Eigenschappen = Verboden, .Tip = "Context-gevoelig help-menu.",
         .Spreeknaam = "Help", .Stapel = Laag::Help, .In = HelpVak},
        {.Naam = "Info", .Aard = Soort::Paneel, .Plaats = {272, 33, 585, 359}, .Tekst = "Info",
         .Lettertype = {"MS Sans Serif", 16, Gewoon}, .Voorgrond = Kleur::Geel, .Achtergrond = Kleur::Blauw,
         .Eigenschappen = Verborgen, .Spreeknaam = "Info", .Stapel = Laag::Info,
         .Rand = {.Buiten = Paneel::Rand::Verhoogd, .BevelBreedte = 3, .RandBreedte = 5, .EnkeleLijn = true},
         .In = Info},
    }, venster);

    HelpVak->setReadOnly(true);
    HelpVak->setFrameShape(QFrame::Box);
    HelpVak->setFrameShadow(QFrame::Plain);
    HelpVak->setLineWidth(1);
    HelpVak->setLineWrapMode(QTextEdit::WidgetWidth);

    // What the panel says, in reading order.
    auto& [titel, product, team, adres, beschrijving, opgelet] = Infotekst;
    Plaatje* programma = nullptr;
    constexpr Letter Klein{"MS Sans Serif", 13, Gewoon};
    Fabriek::MaakAlle({
        {.Naam = "Label42", .Plaats = {58, 13, 103, 16}, .Tekst = "Een product van :", .Lettertype = Klein,
         .Voorgrond = Kleur::Geel, .In = product},
        {.Naam = "Label43", .Plaats = {176, 8, 141, 24}, .Tekst = "Team Maalvink",
         .Lettertype = {"MS Sans Serif", 19, Vet | Schuin}, .Voorgrond = Kleur::Geel, .In = team},
        {.Naam = "Label46", .Plaats = {161, 31, 162, 16}, .Tekst = "maalvink.example",
         .Lettertype = {"MS Sans Serif", 13, Vet | Schuin}, .Voorgrond = Kleur::Wit, .In = adres},
        {.Naam = "Image2", .Aard = Soort::Plaatje, .Plaats = {537, 6, 33, 36}, .Spreeknaam = "Maalvink",
         .In = programma},
        {.Naam = "Label44", .Plaats = {216, 75, 171, 20}, .Tekst = "Maalvink v.6",
         .Lettertype = {"MS Sans Serif", 16, Vet | Onderlijnd}, .Voorgrond = Kleur::Geel, .In = titel},
        {.Naam = "Label45", .Plaats = {16, 99, 543, 16}, .Tekst = Beschrijving, .Eigenschappen = Afbreken,
         .In = beschrijving},
        {.Naam = "Label2", .Plaats = {16, 214, 553, 83}, .Lettertype = {"MS Sans Serif", 16, Gewoon},
         .Voorgrond = Kleur::Wit, .Achtergrond = Kleur::Zwart, .Eigenschappen = Afbreken, .In = opgelet},
        {.Naam = "OKKnop", .Aard = Soort::Knop, .Plaats = {286, 314, 36, 25}, .Tekst = "", .Spreeknaam = "OK",
         .In = OKKnop},
    }, Info);

    // Labels paint the panel's colour, so the panel's caption stays behind them.
    for (auto* label : Info->findChildren<QLabel*>())
        label->setAutoFillBackground(true);
    programma->setPixmap(Plaatjes::ProgrammaIcoon());
    opgelet->setText(Opgelet());
    new HoogteBijTonen(beschrijving);

    // The window's default button. Not auto-default: a plain window would
    // take that look away from it the first time it loses the focus.
    OKKnop->setIcon(Plaatjes::VinkGlyph());
    OKKnop->setAutoDefault(false);
    OKKnop->setDefault(true);
}

void Hulp::Verbind()
{
    // Every control hears the moves over itself, also without a button
    // held, and none passes them on to the control that holds it: a label
    // on a panel leaves the help box as it is.
    Volger = new Muisvolger([this](QWidget* onder) { HulpMuisBeweging(onder); }, this);
    Bind(Venster);
    for (QWidget* widget : Venster->findChildren<QWidget*>()) {
        if (!widget->isWindow())
            Bind(widget);
    }

    ZetToegankelijkheid(Venster);

    Foutpoort::Verbind(Venster, OKKnop, &QPushButton::clicked, this, [this] { OKKnopClick(); });
    connect(qApp, &QApplication::focusChanged, this, [this, info = QPointer<QWidget>(Info)](QWidget* oud, QWidget* nieuw) {
        if (info && oud && nieuw && info->isAncestorOf(nieuw) && !info->isAncestorOf(oud) && oud->window() == Venster)
            TerugNaar = oud;
    });
    auto* uitleg = new QShortcut(QKeySequence(UitlegToets), Venster);
    uitleg->setContext(Qt::WindowShortcut);
    Foutpoort::Verbind(Venster, uitleg, &QShortcut::activated, this, [this] { LeesUitleg(); });
}

void Hulp::Bind(QWidget* widget)
{
    if (const std::optional<QString> tekst = Fabriek::Hulp(widget))
        Hulpteksten.insert(widget, *tekst);
    widget->setMouseTracking(true);
    widget->setAttribute(Qt::WA_NoMousePropagation);
    widget->installEventFilter(Volger);
}

void Hulp::BindGebied(QWidget* gebied)
{
    Bind(gebied);
    for (QWidget* widget : gebied->findChildren<QWidget*>())
        Bind(widget);
    ZetToegankelijkheid(gebied);
}

// A disabled control takes no mouse input: the move belongs to the nearest
// enabled control that holds it.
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

void Hulp::ToonInfo()
{
    Info->show();
    Info->raise();
    // What the panel says, read out as one text; the way out last.
    QStringList delen;
    for (const QLabel* label : Infotekst)
        delen << label->text().simplified();
    Meld(QStringLiteral("Info. ") + delen.join(QLatin1Char(' ')) + QLatin1Char(' ') + Sneltoetsen(Venster)
         + QStringLiteral(" Sluiten met Enter of Escape."));
}

void Hulp::Meld(const QString& tekst)
{
    Spreker->Zeg(tekst);
}

void Hulp::Bericht(const QString& tekst)
{
    HelpVak->setPlainText(tekst);
    // Said once the window is active again: a screen reader drops what an
    // inactive window says, as the main window is while a dialog closes.
    MeldNaVloed(tekst);
}

void Hulp::MeldNaVloed(const QString& tekst, bool focusErbij)
{
    QPointer<QWidget> focus = focusErbij ? Venster->focusWidget() : nullptr;
    QTimer::singleShot(NaVloed, this, [this, tekst, focus] {
        const bool daar = focus && focus == Venster->focusWidget() && !focus->accessibleName().isEmpty();
        MeldAlsActief(daar ? tekst + QStringLiteral(" Nu in ") + focus->accessibleName() + '.' : tekst);
    });
}

// A screen reader drops what an inactive window says: while a message box
// (the print error) is up, the text waits until the window is active again.
void Hulp::MeldAlsActief(const QString& tekst)
{
    if (Venster->isActiveWindow() || !QGuiApplication::focusWindow()) {
        Meld(tekst);
        return;
    }
    auto* wacht = new QObject(this);
    connect(qApp, &QGuiApplication::focusWindowChanged, wacht, [this, tekst, wacht] {
        if (!Venster->isActiveWindow())
            return;
        wacht->deleteLater();
        Meld(tekst);
    });
}

// The explanation key: the help of the control with the focus, in the help box and
// spoken, for the pupil who does not work with the mouse.
void Hulp::LeesUitleg()
{
    QWidget* focus = Venster->focusWidget();
    const auto gevonden = focus ? Hulpteksten.constFind(focus) : Hulpteksten.constEnd();
    QString tekst = gevonden != Hulpteksten.constEnd() ? gevonden->trimmed() : QString();
    if (!tekst.isEmpty())
        HelpVak->setPlainText(*gevonden);
    const QString toets = focus ? Fabriek::Toetsnaam(focus) : QString();
    if (!toets.isEmpty())
        tekst += QStringLiteral(" Sneltoets: ") + toets + '.';
    Meld(tekst.isEmpty() ? Sneltoetsen(Venster) : tekst);
}

void Hulp::OKKnopClick()
{
    // OK clicked or reached by Tab has the focus: it goes back where it was,
    // as from a popup, so no enter rule runs and the digits typed next go
    // where they went before. Hiding the button with the focus would pass
    // it on to an answer field and run its enter rule.
    if (Info->isAncestorOf(Venster->focusWidget())) {
        if (TerugNaar && TerugNaar->isVisible() && TerugNaar->isEnabled())
            TerugNaar->setFocus(Qt::PopupFocusReason);
        else
            Venster->setFocus(Qt::OtherFocusReason);
    }
    Info->hide();
    // The focus never left the sheet: say where the pupil is and what the
    // field holds, also what was typed while the panel was open.
    QString tekst = QStringLiteral("Info gesloten.");
    if (const auto* veld = qobject_cast<const QLineEdit*>(Venster->focusWidget()))
        tekst += QStringLiteral(" Terug in ") + (veld->accessibleName() + QLatin1Char(' ') + veld->text()).trimmed() + '.';
    Meld(tekst);
}

// Enter presses the default button OKKnop while the About panel is shown,
// unless a push button with the focus takes the key itself.
bool Hulp::Toets(const QKeyEvent& toets)
{
    if (!(IsEnter(toets) || IsEscape(toets)) || !Info->isVisible() || !OKKnop->isEnabled()
        || qobject_cast<const QPushButton*>(Venster->focusWidget()))
        return false;
    OKKnop->click();
    return true;
}

bool Hulp::IsHelpvak(const QWidget* widget) const
{
    return widget && widget == HelpVak;
}
