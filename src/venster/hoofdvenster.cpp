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
    void VerbergVolgendeOefening() override { Blad.MaxTerm1Enter(); }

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
            return Vormgeving::IsEigenForm(widget);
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
}

void TForm1::BouwVenster()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Maalvink v.6 (RPK)"));
    setWindowIcon(QIcon(Vormgeving::ProgrammaIcoon()));
    setFixedSize(Formaat);
    setFont(Vormgeving::Lettertype(SansSerif13));
    QPalette palet = palette();
    palet.setColor(QPalette::Window, QColor::fromRgb(Kleur::Knopschaduw));
    palet.setColor(QPalette::WindowText, QColor::fromRgb(Kleur::Zwart));
    setPalette(palet);
    setAutoFillBackground(true);
    setCursor(Vormgeving::GeenDropCursor());
    Vormgeving::MarkeerEigenForm(this);

    // The help box empties over the bare window.
    Vormgeving::ZetHulp(this, "");
    Vormgeving::Maak({.Naam = "Image4", .Aard = Soort::Plaatje, .Plaats = {26, 104, 57, 25},
                      .Hulp = "\nHet programma beëindigen.", .Tip = "Stop het programma.",
                      .Spreeknaam = "Stop het programma", .Stapel = Laag::Stop, .In = Stopplaatje},
                     this);
    Stopplaatje->setPixmap(Vormgeving::StopPlaatje(Stopplaatje->width(), Stopplaatje->height()));
    Stopplaatje->setScaledContents(true);

    // Each part needs only the parts made before it.
    Instellingen = new Instellingenpaneel(this);
    Blad = new Oefenblad(*Instellingen, this);
    Wedstrijdkoppeling = std::make_unique<Baan>(*Blad, *Instellingen);
    Timer = new Wedstrijd(*Wedstrijdkoppeling, this);
    Schriftelijk = new Werkblad(*Blad, Instellingen->Vak(), this);
    Kaart = new Feitenoverzicht(*Blad, this);
    Uitleg = new Hulp(Instellingen->Vak(), this);
    Vormgeving::Stapel(this);

    Blad->Verbind();
    Instellingen->Verbind();
    Timer->Verbind();
    Schriftelijk->Verbind();
    Uitleg->Verbind();
    Kaart->Verbind();
    connect(Kaart, &Feitenoverzicht::gebouwd, Uitleg, &Hulp::BindGebied);
    connect(Instellingen, &Instellingenpaneel::gewijzigdeInstellingen, Blad, &Oefenblad::Herstart);
    connect(Instellingen, &Instellingenpaneel::veldBetreden, Blad, &Oefenblad::MaxTerm1Enter);
    connect(Instellingen, &Instellingenpaneel::invoerBevestigd, Blad, &Oefenblad::FocusEersteAntwoord);
    connect(Instellingen, &Instellingenpaneel::timerMinutenAanvaard, Timer, &Wedstrijd::TimerMinutenAanvaard);
    connect(Schriftelijk, &Werkblad::dialoogGesloten, this, &TForm1::PrintDialoogGesloten);
    connect(Schriftelijk, &Werkblad::gemeld, Uitleg, &Hulp::Bericht);
    // What the pupil sees happen is also said, for the pupil who cannot see it.
    connect(Blad, &Oefenblad::gecontroleerd, Uitleg, [this] { Uitleg->Meld(Blad->Uitkomst()); });
    // The sheet names itself as the focus enters it, but a screen reader
    // that is still busy with CONTROLEER (F2 and F3 in quick succession)
    // sees the focus come back to the same field and says nothing.
    connect(Blad, &Oefenblad::volgendeOefening, Uitleg, &Hulp::MeldNaVloed);
    // Said once the flood of a new sheet is past (see below).
    connect(Instellingen, &Instellingenpaneel::gemeld, Uitleg, [this](const QString& tekst) { Uitleg->MeldNaVloed(tekst); });
    connect(Timer, &Wedstrijd::gemeld, Uitleg, [this](const QString& tekst) { Uitleg->MeldNaVloed(tekst); });
    // Locking the sheet sends a flood of state changes, and a screen reader
    // drops what comes amid a flood: the results are said once it is past.
    connect(Timer, &Wedstrijd::afgelopen, Uitleg, [this] {
        QTimer::singleShot(1500, Uitleg, [this] {
            if (Timer->UitslagGetoond())
                Uitleg->Meld(Timer->Uitslagtekst());
        });
    });
    Foutpoort::Verbind(this, Stopplaatje, &Plaatje::geklikt, this, [this] { Image4Click(); });
    InstalleerSneltoetsen(this, [this](QWidget* besturing) {
        QString waarom = Timer->Waarom(besturing);
        if (waarom.isEmpty())
            waarom = Blad->Waarom(besturing);
        if (waarom.isEmpty())
            waarom = Instellingen->Waarom(besturing);
        if (waarom.isEmpty() && !besturing->isEnabled())
            waarom = QStringLiteral("Tijdens de wedstrijd blijven de instellingen dicht; stoppen met Escape.");
        if (!waarom.isEmpty())
            Uitleg->Meld(waarom);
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
// window manager hands it the focus. A compositor may still never activate
// it (weston without a seat, a kiosk shell): the first sheet then comes
// shortly after the showing all the same, as that first activation would
// have brought it; the activations after it follow the usual rules.
void TForm1::showEvent(QShowEvent* gebeurtenis)
{
    QWidget::showEvent(gebeurtenis);
    if (std::exchange(Getoond, true))
        return;
    activateWindow();
    if (QWindow* venster = windowHandle())
        connect(venster, &QWindow::windowStateChanged, this, &TForm1::VensterstandGewijzigd);
    QTimer::singleShot(500, this, &TForm1::EersteActivatieAlsNiemandActiveert);
}

void TForm1::EersteActivatieAlsNiemandActiveert()
{
    if (EersteActivatieGeweest)
        return;
    EersteActivatieGeweest = true;
    Foutpoort::Veilig(this, [this] { FormActivate(); });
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
    if (Uitleg->IsHelpvak(focusWidget()))
        return false;
    const auto& toets = *static_cast<QKeyEvent*>(gebeurtenis);
    bool genomen = false;
    Foutpoort::Veilig(this, [&] { genomen = Kaart->Toets(toets) || Timer->Toets(toets) || Uitleg->Toets(toets); });
    return genomen;
}
