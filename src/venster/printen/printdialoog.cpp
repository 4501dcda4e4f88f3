// SPDX-License-Identifier: GPL-3.0-or-later
#include "printdialoog.h"

#include "bladcode.h"
#include "besturingen.h"
#include "besturingsfabriek.h"
#include "melding.h"
#include "tekst.h"
#include "toegankelijkheid.h"
#include "vormgeving.h"
#include "plaatjes.h"

#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <iterator>
#include <limits>
#include <utility>

namespace {

constexpr const char* Begintitel = "Oefening";

} // namespace

TPrintDialoog1::TPrintDialoog1(PrintOverdracht& overdracht, QWidget* hoofdvenster)
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , Overdracht(overdracht)
    , Hoofdvenster(hoofdvenster)
{
    setObjectName(QStringLiteral("PrintDialoog1"));
    setWindowTitle(QStringLiteral("PrintDialoog1"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    Fabriek::MarkeerEigenForm(this);
    setFixedSize(658, 333);
    // The main window's font, not whatever the desktop's default face is.
    setFont(Vormgeving::Lettertype(SansSerif13));
    QPalette palet = palette();
    palet.setColor(QPalette::Window, QColor::fromRgb(Kleur::Groen));
    setPalette(palet);
    setAutoFillBackground(true);
    setCursor(Plaatjes::GeenDropCursor());

    Paneel* paneel = nullptr;
    Fabriek::Maak({.Naam = "Panel1", .Aard = Soort::Paneel, .Plaats = {31, 39, 597, 249},
                      .Achtergrond = Kleur::GrijzeTekst, .Eigenschappen = Verboden,
                      // The panel carries its heading for a screen reader.
                      .Spreeknaam = "Printen van een schriftelijke oefening",
                      .Rand = {.Buiten = Paneel::Rand::Verhoogd, .Binnen = Paneel::Rand::Verlaagd, .BevelBreedte = 5,
                               .EnkeleLijn = true},
                      .In = paneel},
                     this);

    constexpr Letter Veldletter{"MS Sans Serif", 16, Vet};
    constexpr Letter Knopletter{"MS Sans Serif", 13, Gewoon};
    Fabriek::MaakAlle({
        {.Naam = "Label1", .Plaats = {104, 24, 346, 24}, .Tekst = "Printen van een schriftelijke oefening",
         .Lettertype = {"MS Sans Serif", 19, Vet | Onderlijnd}, .Voorgrond = Kleur::Zwart},
        {.Naam = "Edit1", .Aard = Soort::Veld, .Plaats = {16, 96, 553, 28}, .Tekst = Begintitel,
         .Lettertype = Veldletter, .Voorgrond = Kleur::Zwart, .Achtergrond = Kleur::Venster,
         .Spreeknaam = "Titel van de oefening", .In = Edit1},
        {.Naam = "CheckBox1", .Aard = Soort::LinksVinkje, .Plaats = {16, 144, 309, 17},
         .Tekst = "Extra blad met oplossingen printen :", .Lettertype = Veldletter, .Voorgrond = Kleur::Zwart,
         .In = CheckBox1},
        // Beside and below the box, where nothing stood: every control of
        // the first design keeps its place.
        {.Naam = "AantalBladenLabel", .Plaats = {345, 144, 130, 17}, .Tekst = "&Aantal bladen :",
         .Lettertype = Veldletter, .Voorgrond = Kleur::Zwart, .Spreeknaam = "Aantal bladen :"},
        {.Naam = "AantalBladen", .Aard = Soort::Getalveld, .Plaats = {480, 140, 89, 24}, .Lettertype = Veldletter,
         .Voorgrond = Kleur::Zwart, .Achtergrond = Kleur::Venster,
         .Hulp = "Hoeveel verschillende werkbladen: elke leerling een ander blad, elk met zijn eigen "
                 "bladcode en, als u de oplossingen vraagt, zijn eigen oplossingenblad.",
         .Tip = "Aantal verschillende werkbladen (1 tot 40).", .Spreeknaam = "Aantal bladen", .In = AantalBladen},
        {.Naam = "BladcodeLabel", .Plaats = {16, 172, 90, 17}, .Tekst = "&Bladcode :", .Lettertype = Veldletter,
         .Voorgrond = Kleur::Zwart, .Spreeknaam = "Bladcode :"},
        {.Naam = "Bladcode", .Aard = Soort::Regel, .Plaats = {110, 168, 215, 24}, .Lettertype = Veldletter,
         .Voorgrond = Kleur::Zwart, .Achtergrond = Kleur::Venster,
         .Hulp = "Leeg laten voor nieuwe sommen. Om een blad opnieuw te printen typt u de bladcode die erop "
                 "staat: dan komen precies dezelfde sommen terug, met hun oplossingen als u die vraagt.",
         .Tip = "Bladcode van een blad dat u opnieuw wil printen.", .Spreeknaam = "Bladcode", .In = Bladcode},
        {.Naam = "Bladcodefout", .Plaats = {16, 56, 553, 34}, .Lettertype = {"MS Sans Serif", 13, Vet},
         .Voorgrond = Kleur::Geel, .Eigenschappen = Verborgen | Afbreken, .In = Bladcodefout},
        {.Naam = "OKKnop", .Aard = Soort::Knop, .Plaats = {160, 199, 81, 25}, .Tekst = "OK", .Lettertype = Knopletter,
         .Voorgrond = Kleur::Zwart, .In = OKKnop},
        {.Naam = "CancelKnop", .Aard = Soort::Knop, .Plaats = {373, 200, 81, 25}, .Tekst = "Cancel",
         .Lettertype = Knopletter, .Voorgrond = Kleur::Zwart, .In = CancelKnop},
    }, paneel);

    Edit1->setMaxLength(std::numeric_limits<int>::max());
    AantalBladen->setRange(1, 40);
    AantalBladen->setValue(1);
    // Alt with the underlined letter reaches the field.
    findChild<QLabel*>(QStringLiteral("AantalBladenLabel"))->setBuddy(AantalBladen);
    findChild<QLabel*>(QStringLiteral("BladcodeLabel"))->setBuddy(Bladcode);
    Spreker = new Melding(this);
    ZetToegankelijkheid(this);
    // The window text "PrintDialoog1" is nowhere shown; a screen reader
    // names the dialog for what it does.
    setAccessibleName(QStringLiteral("Schriftelijke opgave printen"));
    OKKnop->setIcon(Plaatjes::VinkGlyph());
    CancelKnop->setIcon(Plaatjes::KruisGlyph());
    OKKnop->setDefault(true);
    // Unlike the main window, the dialog is worked with the Tab key. The
    // class set's fields come after the first design's controls, which keep
    // their order.
    QWidget* volgorde[] = {Edit1, CheckBox1, OKKnop, CancelKnop, AantalBladen, Bladcode};
    for (QWidget* besturing : volgorde)
        besturing->setFocusPolicy(Qt::StrongFocus);
    for (std::size_t i = 0; i + 1 < std::size(volgorde); ++i)
        setTabOrder(volgorde[i], volgorde[i + 1]);

    connect(OKKnop, &QPushButton::clicked, this, &TPrintDialoog1::OKKnopClick);
    connect(CancelKnop, &QPushButton::clicked, this, &TPrintDialoog1::CancelKnopClick);
    connect(this, &QDialog::finished, this, &TPrintDialoog1::gesloten);

    if (const QScreen* scherm = hoofdvenster ? hoofdvenster->screen() : screen())
        move(scherm->geometry().center() - rect().center());

    // On Wayland "stay on top" does nothing: only a transient child stays
    // above its window, and keeps the keys, after a click on that window.
    // No parent widget, or disabling the main window would disable the
    // dialog too. Elsewhere the window manager keeps the dialog on top, and
    // Qt 6.4 would hand a transient dialog's activation to its parent.
    if (QGuiApplication::platformName() == QLatin1String("wayland") && hoofdvenster
        && hoofdvenster->windowHandle()) {
        create();
        windowHandle()->setTransientParent(hoofdvenster->windowHandle());
    }
}

void TPrintDialoog1::Herstel()
{
    Edit1->setText(QString::fromUtf8(Begintitel));
    CheckBox1->setChecked(false);
    AantalBladen->setValue(AantalBladen->minimum());
    Bladcode->clear();
    Bladcodefout->clear();
    Bladcodefout->hide();
    OKKnop->setDefault(true);
    // The window gives the focus back to the control that last had it (the
    // button that closed it) once it is active: the title has it instead.
    Edit1->setFocus(Qt::OtherFocusReason);
    EersteActivatie = true;
    Beantwoord = false;
}

bool TPrintDialoog1::IsOpen() const
{
    return isVisible() && !Beantwoord;
}

bool TPrintDialoog1::event(QEvent* gebeurtenis)
{
    const bool verwerkt = QDialog::event(gebeurtenis);
    if (gebeurtenis->type() == QEvent::WindowActivate && !Beantwoord)
        FormActivate();
    return verwerkt;
}

// Runs each time the dialog becomes the active window. The main window is
// shut off only now: disabling it while it is still active would take the
// focus from its answer field as a real move.
void TPrintDialoog1::FormActivate()
{
    Overdracht.PrintKlaar = false;
    Overdracht.PrintTitel = Edit1->text();
    if (Hoofdvenster)
        Hoofdvenster->setEnabled(false);
    if (EersteActivatie) {
        EersteActivatie = false;
        Edit1->setFocus(Qt::ActiveWindowFocusReason);
        Edit1->selectAll();
    }
}

bool TPrintDialoog1::BladcodeGoed()
{
    const QString code = Bladcode->text().trimmed();
    if (code.isEmpty() || LeesBladcode(NaarStd(code)))
        return true;
    const QString zin = QStringLiteral("De bladcode '%1' bestaat niet: kijk hem na, er is een teken verkeerd.").arg(code);
    Bladcodefout->setText(zin);
    Bladcodefout->show();
    Spreker->Zeg(zin);
    Bladcode->setFocus(Qt::OtherFocusReason);
    Bladcode->selectAll();
    return false;
}

void TPrintDialoog1::OKKnopClick()
{
    if (!BladcodeGoed())
        return;
    Overdracht.PrintAantalBladen = AantalBladen->value();
    Overdracht.PrintBladcode = Bladcode->text().trimmed();
    Overdracht.PrintTitel = Edit1->text();
    Overdracht.PrintGeannuleerd = false;
    Overdracht.PrintKlaar = true;
    Overdracht.PrintOplossingen = CheckBox1->isChecked();
    if (Hoofdvenster)
        Hoofdvenster->setEnabled(true);
    Beantwoord = true;
    accept();
}

void TPrintDialoog1::CancelKnopClick()
{
    reject();
}

// Title and solutions flag keep the values they had.
void TPrintDialoog1::reject()
{
    if (!std::exchange(Beantwoord, true)) {
        Overdracht.PrintGeannuleerd = true;
        Overdracht.PrintKlaar = true;
        if (Hoofdvenster)
            Hoofdvenster->setEnabled(true);
    }
    QDialog::reject();
}
