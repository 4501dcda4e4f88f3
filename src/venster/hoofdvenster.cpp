#include "hoofdvenster.h"

#include "foutpoort.h"
#include "getallen.h"
#include "hulp.h"
#include "instellingen.h"
#include "oefenblad.h"
#include "schermlezer.h"
#include "sneltoetsen.h"
#include "wedstrijd.h"
#include "werkblad.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace {

// The regions of the main window; a later row lies above an earlier one.
Besturingen MaakRegios(QWidget* venster)
{
    constexpr Letter Klok{"MS Sans Serif", 19, Vet};
    Besturingen regios = Vormgeving::MaakAlle({
        {.Naam = "Label36", .Plaats = {152, 109, 100, 16}, .Tekst = "Oefening nr. : :"},
        {.Naam = "Reeksteller", .Plaats = {256, 105, 12, 24}, .Tekst = "1", .Lettertype = Klok,
         .Voorgrond = Kleur::Zwart, .Achtergrond = Kleur::Geel},
        {.Naam = "Image4", .Aard = Soort::Plaatje, .Plaats = {26, 104, 57, 25}},
        {.Naam = "KlokVenster", .Plaats = {416, 106, 87, 24}, .Tekst = "", .Lettertype = Klok,
         .Voorgrond = Kleur::Rood, .Achtergrond = Kleur::Knoptekst, .Eigenschappen = Midden | Verborgen | Cirkel},
        {.Naam = "Instellingen", .Aard = Soort::Groep, .Plaats = {24, 9, 841, 89}, .Tekst = "Instellingen",
         .Lettertype = SansSerif13, .Voorgrond = Kleur::Wit, .Achtergrond = Kleur::Blauwgroen,
         .Eigenschappen = Verboden},
        {.Naam = "VolgendeOefening", .Aard = Soort::Knop, .Plaats = {68, 456, 262, 24}, .Tekst = "VOLGENDE OEFENING",
         .Lettertype = {"Arial", 16, Vet}, .Voorgrond = Kleur::Kastanje},
        {.Naam = "Panel1", .Aard = Soort::Paneel, .Plaats = {24, 134, 642, 314},
         .Lettertype = {"Arial", 16, Vet | Schuin}, .Voorgrond = Kleur::Zwart, .Achtergrond = Kleur::ActieveRand,
         .Eigenschappen = Verboden},
        {.Naam = "Kontroleer", .Aard = Soort::Knop, .Plaats = {397, 455, 136, 23}, .Tekst = "CONTROLEER",
         .Lettertype = {"@Arial Unicode MS", 16, Vet}, .Voorgrond = Kleur::Paars},
        {.Naam = "Panel2", .Aard = Soort::Paneel, .Plaats = {687, 134, 177, 313},
         .Achtergrond = Kleur::InactiefOpschrift, .Eigenschappen = Verboden},
        {.Naam = "Help", .Aard = Soort::Tekstvak, .Plaats = {16, 488, 841, 147}, .Voorgrond = Kleur::Zwart,
         .Achtergrond = Kleur::Grijs, .Eigenschappen = Verboden},
        {.Naam = "RichEdit1", .Aard = Soort::Tekstvak, .Plaats = {-8, 176, 33, 25}, .Eigenschappen = Verborgen},
        {.Naam = "Startknop", .Aard = Soort::Knop, .Plaats = {431, 107, 62, 22}, .Tekst = "START",
         .Lettertype = SansSerif13, .Voorgrond = Kleur::Groen, .Eigenschappen = Verborgen},
        {.Naam = "OKKnop1", .Aard = Soort::Knop, .Plaats = {350, 107, 62, 23}, .Tekst = "RESET",
         .Lettertype = {"MS Sans Serif", 13, Vet | Schuin}, .Voorgrond = Kleur::Groen, .Eigenschappen = Verborgen},
        {.Naam = "Panel3", .Aard = Soort::Paneel, .Plaats = {24, 136, 841, 313}, .Achtergrond = Kleur::Bureaublad,
         .Eigenschappen = Verborgen | Cirkel},
        {.Naam = "Info", .Aard = Soort::Paneel, .Plaats = {272, 33, 585, 359}, .Tekst = "Info",
         .Lettertype = {"MS Sans Serif", 16, Gewoon}, .Voorgrond = Kleur::Geel, .Achtergrond = Kleur::Blauw,
         .Eigenschappen = Verborgen},
    }, venster);

    using Rand = Paneel::Rand;
    const std::pair<const char*, Paneel::Stijl> panelen[] = {
        {"Panel1", {.Binnen = Rand::Verhoogd, .BevelBreedte = 5, .EnkeleLijn = true}},
        {"Panel2", {.Buiten = Rand::Verhoogd, .Binnen = Rand::Verlaagd, .BevelBreedte = 5, .RandBreedte = 5,
                    .EnkeleLijn = true}},
        {"Panel3", {.Buiten = Rand::Verhoogd, .Binnen = Rand::Verlaagd, .BevelBreedte = 3, .RandBreedte = 3}},
        {"Info", {.Buiten = Rand::Verhoogd, .BevelBreedte = 3, .RandBreedte = 5, .EnkeleLijn = true}},
    };
    for (const auto& [naam, stijl] : panelen)
        regios.Neem<Paneel>(naam)->setStijl(stijl);

    auto* stop = regios.Neem<Plaatje>("Image4");
    stop->setPixmap(Vormgeving::StopPlaatje(stop->width(), stop->height()));
    stop->setScaledContents(true);
    return regios;
}

// The program's own forms carry this mark. Only they count: closing a
// message box, a system dialog or any other window is no activation of the
// main window.
bool IsEigenForm(const QWindow* venster)
{
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() == venster)
            return Vormgeving::IsEigenForm(widget);
    }
    return false;
}

} // namespace

TForm1::TForm1(QWidget* ouder)
    : QWidget(ouder, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    InstalleerSchermlezer();
    BouwVenster();
    FormCreate();
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &TForm1::FocusVensterGewijzigd);
    qApp->installEventFilter(this);
}

TForm1::~TForm1()
{
    // Tearing the window down moves the focus; no handler may run then.
    disconnect(qApp, nullptr, this, nullptr);
}

void TForm1::BouwVenster()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Maalvink v.6 (RPK)"));
    setWindowIcon(QIcon(Vormgeving::ProgrammaIcoon()));
    setFixedSize(888, 647);
    setFont(Vormgeving::Lettertype(SansSerif13));
    QPalette palet = palette();
    palet.setColor(QPalette::Window, QColor::fromRgb(Kleur::Knopschaduw));
    palet.setColor(QPalette::WindowText, QColor::fromRgb(Kleur::Zwart));
    setPalette(palet);
    setAutoFillBackground(true);
    setCursor(Vormgeving::GeenDropCursor());
    Vormgeving::MarkeerEigenForm(this);

    Onderdelen.Voeg(MaakRegios(this));
    Blad = new Oefenblad(Onderdelen, [this] { return Instellingen->HuidigeInstellingen(); }, this);
    Instellingen = new Instellingenpaneel(Onderdelen, *Blad, this);
    Timer = new Wedstrijd(Onderdelen, *Blad, *Instellingen, this);
    Schriftelijk = new Werkblad(Onderdelen, *Blad, this);
    Uitleg = new Hulp(Onderdelen, this);

    Blad->Verbind();
    Instellingen->Verbind();
    Timer->Verbind();
    Schriftelijk->Verbind();
    Uitleg->Verbind();
    connect(Schriftelijk, &Werkblad::dialoogGesloten, this, &TForm1::PrintDialoogGesloten);
    connect(Schriftelijk, &Werkblad::gemeld, Uitleg, &Hulp::Bericht);
    // What the pupil sees happen is also said, for the pupil who cannot see it.
    connect(Blad, &Oefenblad::gecontroleerd, Uitleg, [this] { Uitleg->Meld(Blad->Uitkomst()); });
    // Locking the sheet sends a flood of state changes, and a screen reader
    // drops what comes amid a flood: the results are said once it is past.
    connect(Timer, &Wedstrijd::afgelopen, Uitleg, [this] {
        QTimer::singleShot(1500, Uitleg, [this] {
            if (Timer->UitslagGetoond())
                Uitleg->Meld(Timer->Uitslagtekst());
        });
    });
    Foutpoort::Verbind(this, Onderdelen.Neem<Plaatje>("Image4"), &Plaatje::geklikt, this, [this] { Image4Click(); });
    InstalleerSneltoetsen(this, Onderdelen);

    // Centred on the screen; a window larger than the screen keeps its
    // title bar on it, so it can still be reached and moved.
    if (const QScreen* scherm = screen()) {
        const QRect ruimte = scherm->availableGeometry();
        const QPoint midden = ruimte.center() - rect().center();
        move(std::max(midden.x(), ruimte.left()), std::max(midden.y(), ruimte.top()));
    }
}

void TForm1::FormCreate()
{
    Blad->NieuweReeks();
    ZaaiWillekeurig();
}

void TForm1::FormActivate()
{
    Blad->NieuweOefening();
    Schriftelijk->PrintSchriftelijkeOefening();
}

const PrintOverdracht& TForm1::Printstand() const
{
    return Schriftelijk->Printstand();
}

// The main window counts as activated at its first showing, when it takes
// over from another form of ours, and when the print dialog has closed;
// switching back from another program, a message box or a system dialog is
// no activation. While the print dialog is open a window manager may still
// hand the focus to the disabled main window: that is no activation either,
// and the dialog gets the focus back, so that its close brings the one
// activation that renews the sheet and prints.
void TForm1::FocusVensterGewijzigd(QWindow* venster)
{
    const bool terugVanEigenVenster = VorigeWasEigenVenster;
    VorigeWasEigenVenster = venster && venster != windowHandle() && IsEigenForm(venster);
    if (!venster || venster != windowHandle())
        return;
    if (Schriftelijk->DialoogOpen()) {
        Schriftelijk->ActiveerDialoog();
        return;
    }
    const bool verschuldigd = std::exchange(ActivatieVerschuldigd, false);
    if (EersteActivatieGeweest && !terugVanEigenVenster && !verschuldigd)
        return;
    EersteActivatieGeweest = true;
    Foutpoort::Veilig(this, [this] { FormActivate(); });
}

// The dialog's close owes the main window one activation. It comes when the
// main window takes the focus back; if the main window already has it (a
// window manager gave it while the dialog was open), it comes right away.
void TForm1::PrintDialoogGesloten()
{
    ActivatieVerschuldigd = true;
    QTimer::singleShot(0, this, [this] {
        if (!ActivatieVerschuldigd)
            return;
        if (QGuiApplication::focusWindow() == windowHandle() && windowHandle()) {
            ActivatieVerschuldigd = false;
            Foutpoort::Veilig(this, [this] { FormActivate(); });
        } else {
            activateWindow();
        }
    });
}

void TForm1::Image4Click()
{
    QCoreApplication::quit();
}

// The program starts with its window shown and active, also where no
// window manager hands it the focus.
void TForm1::showEvent(QShowEvent* gebeurtenis)
{
    QWidget::showEvent(gebeurtenis);
    if (!std::exchange(Getoond, true))
        activateWindow();
}

// The close box ends the program, except while the print dialog has shut
// the window off: then it does nothing, as every other click on the window,
// and the dialog keeps the focus.
void TForm1::closeEvent(QCloseEvent* gebeurtenis)
{
    if (!isEnabled()) {
        gebeurtenis->ignore();
        Schriftelijk->ActiveerDialoog();
        return;
    }
    gebeurtenis->accept();
    QCoreApplication::quit();
}

// A plain window has no default or cancel button: the keys that stand for
// them (Escape for RESET, Enter for the About panel's OK) are taken here,
// before the control with the focus sees them. The help box keeps both, as
// a multi-line box does.
bool TForm1::eventFilter(QObject* doel, QEvent* gebeurtenis)
{
    if (gebeurtenis->type() != QEvent::KeyPress)
        return QWidget::eventFilter(doel, gebeurtenis);
    const auto* widget = qobject_cast<QWidget*>(doel);
    if (!widget || widget->window() != this || !isActiveWindow() || !isEnabled())
        return false;
    if (focusWidget() == Onderdelen.Neem("Help"))
        return false;
    const auto& toets = *static_cast<QKeyEvent*>(gebeurtenis);
    bool genomen = false;
    Foutpoort::Veilig(this, [&] { genomen = Timer->Toets(toets) || Uitleg->Toets(toets); });
    return genomen;
}
