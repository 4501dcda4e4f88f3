#include "hoofdvenster.h"

#include "besturingen.h"
#include "getallen.h"
#include "schermlezer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <utility>

namespace {

// The regions of the main window; a later row lies above an earlier one.
Besturingen MaakRegios(QWidget* venster)
{
    constexpr Letter Klok{"MS Sans Serif", 19, Vet};
    Besturingen regios = Vormgeving::MaakAlle({
        {"Label36", Soort::Label, 152, 109, 100, 16, "Oefening nr. : :", {}, 0, 0, 0, nullptr},
        {"Reeksteller", Soort::Label, 256, 105, 12, 24, "1", Klok, Kleur::Zwart, Kleur::Geel, 0,
         "Dit is het nummer van de oefening in een reeks oefeningen."},
        {"Image4", Soort::Plaatje, 26, 104, 57, 25, nullptr, {}, 0, 0, 0, "Stop het programma."},
        {"KlokVenster", Soort::Label, 416, 106, 87, 24, "", Klok, Kleur::Rood, Kleur::Knoptekst,
         Midden | Verborgen | Cirkel, nullptr},
        {"Instellingen", Soort::Groep, 24, 9, 841, 89, "Instellingen", SansSerif13, Kleur::Wit,
         Kleur::Blauwgroen, Verboden, nullptr},
        {"VolgendeOefening", Soort::Knop, 68, 456, 262, 24, "VOLGENDE OEFENING", {"Arial", 16, Vet},
         Kleur::Kastanje, 0, 0, "Klik hier voor de volgende oefening in de reeks."},
        {"Panel1", Soort::Paneel, 24, 134, 642, 314, nullptr, {"Arial", 16, Vet | Schuin}, Kleur::Zwart,
         Kleur::ActieveRand, Verboden, nullptr},
        {"Kontroleer", Soort::Knop, 397, 455, 136, 23, "CONTROLEER", {"@Arial Unicode MS", 16, Vet},
         Kleur::Paars, 0, 0, "Controleer uw oefening op fouten."},
        {"Panel2", Soort::Paneel, 687, 134, 177, 313, nullptr, {}, 0, Kleur::InactiefOpschrift, Verboden,
         nullptr},
        {"Help", Soort::Tekstvak, 16, 488, 841, 147, nullptr, {}, Kleur::Zwart, Kleur::Grijs, Verboden,
         "Context-gevoelig help-menu."},
        {"RichEdit1", Soort::Tekstvak, -8, 176, 33, 25, nullptr, {}, 0, 0, Verborgen, nullptr},
        {"Startknop", Soort::Knop, 431, 107, 62, 22, "START", SansSerif13, Kleur::Groen, 0, Verborgen,
         nullptr},
        {"OKKnop1", Soort::Knop, 350, 107, 62, 23, "RESET", {"MS Sans Serif", 13, Vet | Schuin},
         Kleur::Groen, 0, Verborgen, nullptr},
        {"Panel3", Soort::Paneel, 24, 136, 841, 313, nullptr, {}, 0, Kleur::Bureaublad,
         Verborgen | Cirkel, nullptr},
        {"Info", Soort::Paneel, 272, 33, 585, 359, "Info", {"MS Sans Serif", 16, Gewoon}, Kleur::Geel,
         Kleur::Blauw, Verborgen, nullptr},
    }, venster);

    using Rand = Paneel::Rand;
    const std::pair<const char*, Paneel::Stijl> panelen[] = {
        {"Panel1", {Rand::Geen, Rand::Verhoogd, 5, 0, true}},
        {"Panel2", {Rand::Verhoogd, Rand::Verlaagd, 5, 5, true}},
        {"Panel3", {Rand::Verhoogd, Rand::Verlaagd, 3, 3, false}},
        {"Info", {Rand::Verhoogd, Rand::Geen, 3, 5, true}},
    };
    for (const auto& [naam, stijl] : panelen)
        regios.Neem<Paneel>(naam)->setStijl(stijl);

    auto* stop = regios.Neem<Plaatje>("Image4");
    stop->setPixmap(Vormgeving::StopPlaatje(stop->width(), stop->height()));
    stop->setScaledContents(true);

    auto* help = regios.Neem<QTextEdit>("Help");
    help->setReadOnly(true);
    help->setFrameShape(QFrame::Box);
    help->setFrameShadow(QFrame::Plain);
    help->setLineWidth(1);
    help->setLineWrapMode(QTextEdit::WidgetWidth);
    regios.Neem<QTextEdit>("RichEdit1")->setFocusPolicy(Qt::NoFocus);
    return regios;
}

// Every other top-level window of the program is one of its forms, except
// message boxes, the platform's standard dialogs, menus and tooltips.
bool IsEigenForm(const QWindow* venster)
{
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() != venster)
            continue;
        const Qt::WindowType soort = widget->windowType();
        if (soort == Qt::Popup || soort == Qt::ToolTip || soort == Qt::SplashScreen)
            return false;
        for (const char* klasse : {"QMessageBox", "QAbstractPrintDialog", "QPageSetupDialog",
                                   "QPrintPreviewDialog", "QFileDialog", "QErrorMessage"}) {
            if (widget->inherits(klasse))
                return false;
        }
        return true;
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
    delete PrintDialoog;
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

    Onderdelen.Voeg(MaakRegios(this));
    BouwInstellingen();
    BouwOefenblad();
    BouwWedstrijd();
    BouwHulp();
    BouwWerkblad();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));

    VerbindInstellingen();
    VerbindOefenblad();
    VerbindWedstrijd();
    VerbindHulp();
    VerbindWerkblad();
    Verbind(Onderdelen.Neem<Plaatje>("Image4"), &Plaatje::geklikt, [this] { Image4Click(); });

    if (const QScreen* scherm = screen())
        move(scherm->availableGeometry().center() - rect().center());
}

void TForm1::FormCreate()
{
    NieuweReeks();
    ZaaiWillekeurig();
    Reeksteller->setText(QStringLiteral("1"));
    Scheidingsregel = QString(87, QLatin1Char(' ')) + QStringLiteral("\t|");
    Timer1->setInterval(1000);
}

void TForm1::FormActivate()
{
    NieuweOefening();
    PrintSchriftelijkeOefening();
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
    if (PrintDialoog && PrintDialoog->IsOpen()) {
        PrintDialoog->activateWindow();
        return;
    }
    const bool verschuldigd = std::exchange(ActivatieVerschuldigd, false);
    if (EersteActivatieGeweest && !terugVanEigenVenster && !verschuldigd)
        return;
    EersteActivatieGeweest = true;
    Veilig([this] { FormActivate(); });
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

void TForm1::closeEvent(QCloseEvent* gebeurtenis)
{
    gebeurtenis->accept();
    QCoreApplication::quit();
}

// A plain window has no default or cancel button: the keys that stand for
// them (Escape for RESET, Enter for the About panel's OK) are taken here,
// before the control with the focus sees them.
bool TForm1::eventFilter(QObject* doel, QEvent* gebeurtenis)
{
    if (gebeurtenis->type() != QEvent::KeyPress)
        return QWidget::eventFilter(doel, gebeurtenis);
    const auto* widget = qobject_cast<QWidget*>(doel);
    if (!widget || widget->window() != this || !isActiveWindow() || !isEnabled())
        return false;
    const auto& toets = *static_cast<QKeyEvent*>(gebeurtenis);
    bool genomen = false;
    Veilig([&] { genomen = WedstrijdToets(toets) || HulpToets(toets); });
    return genomen;
}

void TForm1::Veilig(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& fout) {
        QPointer<QWidget> ouder = QApplication::activeWindow();
        if (!ouder)
            ouder = this;
        QMessageBox::critical(ouder, windowTitle(), QString::fromUtf8(fout.what()) + QLatin1Char('.'));
        // The window the box covered takes the focus back, also where no
        // window manager does it; this is no activation of the main window.
        if (ouder)
            ouder->activateWindow();
    }
}
