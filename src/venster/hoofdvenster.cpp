// SPDX-License-Identifier: GPL-3.0-or-later
#include "hoofdvenster.h"

#include "feitenkaart.h"
#include "foutpoort.h"
#include "getallen.h"
#include "hulp.h"
#include "instellingen.h"
#include "oefenblad.h"
#include "schermlezer.h"
#include "sneltoetsen.h"
#include "wedstrijd.h"
#include "werkblad.h"
#include "plaatjes.h"
#include "besturingsfabriek.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QShortcut>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace {

constexpr QSize Formaat(888, 647);

// The timed run's hold on the sheet and the settings.
class Baan : public Wedstrijdbaan {
public:
    Baan(Oefenblad& blad, Instellingenpaneel& instellingen)
        : Blad(blad), Instellingen(instellingen)
    {
    }
    std::int32_t Minuten() const override { return Instellingen.TimerMinuten(); }
    void ZetMinutenNul() override { Instellingen.ZetTimerMinutenNul(); }
    void NieuweStart() override { Blad.Herstart(); }
    void ZetInstellingenBeschikbaar(bool beschikbaar) override { Instellingen.ZetBeschikbaar(beschikbaar); }
    Eindstand SluitBlad() override { return Blad.SluitBlad(); }
    void OpenBlad() override { Blad.Ontgrendel(); }
    void VerbergVolgendeOefening() override { Blad.VerbergVolgendeOefening(); }

private:
    Oefenblad& Blad;
    Instellingenpaneel& Instellingen;
};

// The program's own forms carry this mark. Only they count: closing a
// message box, a system dialog or any other window is no activation of the
// main window.
bool IsEigenForm(const QWindow* venster)
{
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() == venster)
            return Fabriek::IsEigenForm(widget);
    }
    return false;
}

} // namespace

TForm1::TForm1(QWidget* ouder)
    : QWidget(ouder, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    Vormgeving::ZetProgrammapalet();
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
    disconnect(qApp, nullptr, Kaart, nullptr);
}

void TForm1::BouwVenster()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Maalvink v.6 (RPK)"));
    setWindowIcon(QIcon(Plaatjes::ProgrammaIcoon()));
    setFixedSize(Formaat);
    setFont(Vormgeving::Lettertype(SansSerif13));
    QPalette palet = palette();
    palet.setColor(QPalette::Window, QColor::fromRgb(Kleur::Knopschaduw));
    palet.setColor(QPalette::WindowText, QColor::fromRgb(Kleur::Zwart));
    setPalette(palet);
    setAutoFillBackground(true);
    setCursor(Plaatjes::GeenDropCursor());
    Fabriek::MarkeerEigenForm(this);

    // The help box empties over the bare window.
    Fabriek::ZetHulp(this, "");
    Fabriek::Maak({.Naam = "Image4", .Aard = Soort::Plaatje, .Plaats = {26, 104, 57, 25},
                      .Hulp = "\nHet programma beëindigen.", .Tip = "Stop het programma.",
                      .Spreeknaam = "Stop het programma", .Stapel = Laag::Stop, .In = Stopplaatje},
                     this);
    Stopplaatje->setPixmap(Plaatjes::StopPlaatje(Stopplaatje->width(), Stopplaatje->height()));
    Stopplaatje->setScaledContents(true);

    // Each part needs only the parts made before it.
    Instellingen = new Instellingenpaneel(this);
    Blad = new Oefenblad(*Instellingen, this);
    Wedstrijdkoppeling = std::make_unique<Baan>(*Blad, *Instellingen);
    Wedstrijddeel = new Wedstrijd(*Wedstrijdkoppeling, this);
    Werkbladdeel = new Werkblad(*Blad, this);
    Kaart = new Feitenoverzicht(*Blad, this);
    Hulpdeel = new Hulp(this);
    Fabriek::Stapel(this);

    Blad->Verbind();
    Instellingen->Verbind();
    Wedstrijddeel->Verbind();
    Werkbladdeel->Verbind();
    Hulpdeel->Verbind();
    Kaart->Verbind();
    connect(Kaart, &Feitenoverzicht::gebouwd, Hulpdeel, &Hulp::BindGebied);
    connect(Instellingen, &Instellingenpaneel::gewijzigdeInstellingen, Blad, &Oefenblad::Herstart);
    connect(Instellingen, &Instellingenpaneel::veldBetreden, Blad, &Oefenblad::VerbergVolgendeOefening);
    connect(Instellingen, &Instellingenpaneel::printenGevraagd, Werkbladdeel, &Werkblad::OpenPrintdialoog);
    connect(Instellingen, &Instellingenpaneel::infoGevraagd, Hulpdeel, &Hulp::ToonInfo);
    // Each part's sentences name the keys of the other's controls.
    Instellingen->ZetStarttoets(Wedstrijddeel->Starttoets());
    Wedstrijddeel->ZetMinutentoets(Instellingen->Minutentoets());
    connect(Instellingen, &Instellingenpaneel::invoerBevestigd, Blad, &Oefenblad::FocusEersteAntwoord);
    connect(Instellingen, &Instellingenpaneel::timerMinutenAanvaard, Wedstrijddeel, &Wedstrijd::TimerMinutenAanvaard);
    connect(Werkbladdeel, &Werkblad::dialoogGesloten, this, &TForm1::PrintDialoogGesloten);
    connect(Werkbladdeel, &Werkblad::gemeld, Hulpdeel, &Hulp::Bericht);
    // What the pupil sees happen is also said, for the pupil who cannot see it.
    connect(Blad, &Oefenblad::gecontroleerd, Hulpdeel, [this] { Hulpdeel->Meld(Blad->Uitkomst()); });
    // The sheet names itself as the focus enters it, but a screen reader
    // that is still busy with CONTROLEER (F2 and F3 in quick succession)
    // sees the focus come back to the same field and says nothing.
    connect(Blad, &Oefenblad::volgendeOefening, Hulpdeel, [this](const QString& tekst) { Hulpdeel->MeldNaVloed(tekst); });
    // Said once the flood of a new sheet is past (see below).
    connect(Instellingen, &Instellingenpaneel::gemeld, Hulpdeel, &Hulp::MeldNaVloed);
    connect(Wedstrijddeel, &Wedstrijd::gemeld, Hulpdeel, [this](const QString& tekst) { Hulpdeel->MeldNaVloed(tekst); });
    connect(Wedstrijddeel, &Wedstrijd::uitgesproken, Hulpdeel, &Hulp::Meld);
    // Locking the sheet sends a flood of state changes, and a screen reader
    // drops what comes amid a flood: the results are said once it is past.
    connect(Wedstrijddeel, &Wedstrijd::afgelopen, Hulpdeel, [this] {
        QTimer::singleShot(1500, Hulpdeel, [this] {
            if (Wedstrijddeel->UitslagGetoond())
                Hulpdeel->Meld(Wedstrijddeel->Uitslagtekst());
        });
    });
    Foutpoort::Verbind(this, Stopplaatje, &Plaatje::geklikt, this, [this] { Image4Click(); });
    auto* bladToets = new QShortcut(QKeySequence(BladToets), this);
    bladToets->setContext(Qt::WindowShortcut);
    Foutpoort::Verbind(this, bladToets, &QShortcut::activated, Hulpdeel, [this] { Hulpdeel->Meld(Blad->Bladtekst()); });
    InstalleerSneltoetsen(this, [this](QWidget* besturing) {
        QString waarom = Wedstrijddeel->Waarom(besturing);
        if (waarom.isEmpty())
            waarom = Blad->Waarom(besturing);
        if (waarom.isEmpty())
            waarom = Instellingen->Waarom(besturing);
        if (!waarom.isEmpty())
            Hulpdeel->Meld(waarom);
    });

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
    // The first sheet comes with the window; a later one replaces the sums
    // and answers the pupil had, which the pupil who cannot see it hears.
    if (std::exchange(BladGetoond, true))
        Hulpdeel->MeldNaVloed(Blad->NieuwBlad());
    Werkbladdeel->PrintSchriftelijkeOefening();
}

const PrintOverdracht& TForm1::Printstand() const
{
    return Werkbladdeel->Printstand();
}

// The rules are Activatieregels'; here the windows are told apart and the
// outcome carried out.
void TForm1::FocusVensterGewijzigd(QWindow* venster)
{
    using V = Activatieregels::Venster;
    const V soort = !venster                   ? V::Geen
        : venster == windowHandle()            ? V::Hoofdvenster
        : IsEigenForm(venster)                 ? V::EigenForm
                                               : V::Ander;
    Volg(Activatie.FocusNaar(soort, Werkbladdeel->DialoogOpen()));
}

// The dialog's close owes the main window one activation. It comes when the
// main window takes the focus back; if the main window already has it (a
// window manager gave it while the dialog was open), it comes right away.
void TForm1::PrintDialoogGesloten()
{
    Activatie.DialoogGesloten();
    QTimer::singleShot(0, this, [this] {
        Volg(Activatie.NaDialoog(windowHandle() && QGuiApplication::focusWindow() == windowHandle()));
    });
}

void TForm1::Volg(Activatieregels::Gevolg gevolg)
{
    switch (gevolg) {
    case Activatieregels::Gevolg::Niets:
        break;
    case Activatieregels::Gevolg::Activeer:
        Foutpoort::Veilig(this, [this] { FormActivate(); });
        break;
    case Activatieregels::Gevolg::DialoogTerug:
        Werkbladdeel->ActiveerDialoog();
        break;
    case Activatieregels::Gevolg::VraagFocus:
        activateWindow();
        break;
    }
}

void TForm1::Image4Click()
{
    QCoreApplication::quit();
}

// The program starts with its window shown and active, also where no
// window manager hands it the focus. A compositor may still never activate
// it (weston without a seat, a kiosk shell): the first sheet then comes
// shortly after the showing all the same, as that first activation would
// have brought it; the activations after it follow the usual rules.
void TForm1::showEvent(QShowEvent* gebeurtenis)
{
    QWidget::showEvent(gebeurtenis);
    if (!Activatie.EersteTonen())
        return;
    activateWindow();
    if (QWindow* venster = windowHandle())
        connect(venster, &QWindow::windowStateChanged, this, &TForm1::VensterstandGewijzigd);
    QTimer::singleShot(500, this, [this] { Volg(Activatie.NiemandActiveerde()); });
}

// The window has one size. On Wayland Qt draws its own title bar, with a
// maximise button whatever the flags; a compositor that maximises then
// expects the window at the size it configured, and a window that keeps its
// fixed size breaks the protocol and is ended (weston). So while a maximise
// (or full screen) is on its way, the window takes whatever size comes, and
// once it has come the window asks for its normal state and size back.
void TForm1::VensterstandGewijzigd(Qt::WindowState stand)
{
    if (stand != Qt::WindowMaximized && stand != Qt::WindowFullScreen)
        return;
    TijdelijkVergroot = true;
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void TForm1::resizeEvent(QResizeEvent* gebeurtenis)
{
    QWidget::resizeEvent(gebeurtenis);
    if (!TijdelijkVergroot || !windowHandle())
        return;
    const bool vergroot = windowHandle()->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    if (size() != Formaat) {
        if (vergroot)
            QTimer::singleShot(0, this, [this] {
                if (windowHandle())
                    windowHandle()->setWindowStates(Qt::WindowNoState);
            });
    } else if (!vergroot) {
        TijdelijkVergroot = false;
        setFixedSize(Formaat);
    }
}

// The close box ends the program, except while the print dialog has shut
// the window off: then it does nothing, as every other click on the window,
// and the dialog keeps the focus. With print jobs not yet printed the
// teacher decides what becomes of them first.
void TForm1::closeEvent(QCloseEvent* gebeurtenis)
{
    if (!isEnabled()) {
        gebeurtenis->ignore();
        Werkbladdeel->ActiveerDialoog();
        return;
    }
    if (!Werkbladdeel->MagSluiten()) {
        gebeurtenis->ignore();
        return;
    }
    gebeurtenis->accept();
    QCoreApplication::quit();
}

// The window's keys act as key presses, in their turn after the keys typed
// before them (see WachtOpBeurt). A plain window has no default or cancel
// button: the keys that stand for them (Escape for RESET, Enter for the
// About panel's OK) are taken here, before the control with the focus sees
// them. The help box keeps both, as a multi-line box does.
bool TForm1::eventFilter(QObject* doel, QEvent* gebeurtenis)
{
    const QEvent::Type soort = gebeurtenis->type();
    if (soort != QEvent::KeyPress && soort != QEvent::ShortcutOverride)
        return QWidget::eventFilter(doel, gebeurtenis);
    const auto* widget = qobject_cast<QWidget*>(doel);
    if (!widget || widget->window() != this || !isActiveWindow() || !isEnabled())
        return false;
    auto& toets = *static_cast<QKeyEvent*>(gebeurtenis);
    if (soort == QEvent::ShortcutOverride)
        return WachtOpBeurt(this, toets);
    if (Sneltoets(this, toets))
        return true;
    if (Hulpdeel->IsHelpvak(focusWidget()))
        return false;
    bool genomen = false;
    Foutpoort::Veilig(this, [&] { genomen = Kaart->Toets(toets) || Wedstrijddeel->Toets(toets) || Hulpdeel->Toets(toets); });
    return genomen;
}
