#include "printdialoog.h"

#include "besturingen.h"
#include "vormgeving.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <iterator>
#include <limits>
#include <utility>

TPrintDialoog1::TPrintDialoog1(PrintOverdracht& overdracht, QWidget* hoofdvenster)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , Overdracht(overdracht)
    , Hoofdvenster(hoofdvenster)
{
    setObjectName(QStringLiteral("PrintDialoog1"));
    setWindowTitle(QStringLiteral("PrintDialoog1"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(658, 333);
    QPalette palet = palette();
    palet.setColor(QPalette::Window, QColor::fromRgb(Kleur::Groen));
    setPalette(palet);
    setAutoFillBackground(true);
    setCursor(Vormgeving::GeenDropCursor());

    const Besturingen venster = Vormgeving::MaakAlle({
        {"Panel1", Soort::Paneel, 31, 39, 597, 249, nullptr, {}, 0, Kleur::GrijzeTekst, Verboden, nullptr},
    }, this);
    auto* paneel = venster.Neem<Paneel>("Panel1");
    paneel->setStijl({Paneel::Rand::Verhoogd, Paneel::Rand::Verlaagd, 5, 0, true});

    constexpr Letter Veldletter{"MS Sans Serif", 16, Vet};
    constexpr Letter Knopletter{"MS Sans Serif", 13, Gewoon};
    const Besturingen besturingen = Vormgeving::MaakAlle({
        {"Label1", Soort::Label, 104, 24, 346, 24, "Printen van een schriftelijke oefening",
         {"MS Sans Serif", 19, Vet | Onderlijnd}, Kleur::Zwart, 0, 0, nullptr},
        {"Edit1", Soort::Veld, 16, 96, 553, 28, "Oefening", Veldletter, Kleur::Zwart, Kleur::Venster, 0, nullptr},
        {"CheckBox1", Soort::LinksVinkje, 16, 144, 309, 17, "Extra blad met oplossingen printen :", Veldletter,
         Kleur::Zwart, 0, 0, nullptr},
        {"OKKnop", Soort::Knop, 160, 199, 81, 25, "OK", Knopletter, Kleur::Zwart, 0, 0, nullptr},
        {"CancelKnop", Soort::Knop, 373, 200, 81, 25, "Cancel", Knopletter, Kleur::Zwart, 0, 0, nullptr},
    }, paneel);
    Edit1 = besturingen.Neem<QLineEdit>("Edit1");
    CheckBox1 = besturingen.Neem<QCheckBox>("CheckBox1");
    OKKnop = besturingen.Neem<QPushButton>("OKKnop");
    CancelKnop = besturingen.Neem<QPushButton>("CancelKnop");

    Edit1->setMaxLength(std::numeric_limits<int>::max());
    OKKnop->setIcon(Vormgeving::VinkGlyph());
    CancelKnop->setIcon(Vormgeving::KruisGlyph());
    OKKnop->setDefault(true);
    // Unlike the main window, the dialog is worked with the Tab key.
    QWidget* volgorde[] = {Edit1, CheckBox1, OKKnop, CancelKnop};
    for (QWidget* besturing : volgorde) {
        besturing->setFocusPolicy(Qt::StrongFocus);
        besturing->installEventFilter(this);
    }
    for (std::size_t i = 0; i + 1 < std::size(volgorde); ++i)
        setTabOrder(volgorde[i], volgorde[i + 1]);

    connect(OKKnop, &QPushButton::clicked, this, &TPrintDialoog1::OKKnopClick);
    connect(CancelKnop, &QPushButton::clicked, this, &TPrintDialoog1::CancelKnopClick);

    if (const QScreen* scherm = hoofdvenster ? hoofdvenster->screen() : screen())
        move(scherm->geometry().center() - rect().center());
}

bool TPrintDialoog1::IsOpen() const
{
    return isVisible() && !Beantwoord;
}

bool TPrintDialoog1::event(QEvent* gebeurtenis)
{

    if (gebeurtenis->type() == QEvent::KeyPress && Toets(*static_cast<QKeyEvent*>(gebeurtenis)))
        return true;
    const bool verwerkt = QWidget::event(gebeurtenis);
    if (gebeurtenis->type() == QEvent::WindowActivate && !Beantwoord)
        FormActivate();
    return verwerkt;
}

// Enter and Escape stand for the default and the cancel button; they are
// taken before the field or the check box with the focus sees them.
bool TPrintDialoog1::eventFilter(QObject* doel, QEvent* gebeurtenis)
{
    if (gebeurtenis->type() == QEvent::KeyPress && Toets(*static_cast<QKeyEvent*>(gebeurtenis)))
        return true;
    return QWidget::eventFilter(doel, gebeurtenis);
}

// Enter and Escape act as the default and cancel button do: only without
// Shift, Ctrl or Alt.
bool TPrintDialoog1::Toets(const QKeyEvent& toets)
{
    constexpr Qt::KeyboardModifiers Wijzigers = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    if (toets.modifiers() & Wijzigers)
        return false;
    switch (toets.key()) {
    case Qt::Key_Escape:
        CancelKnop->click();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto* knop = qobject_cast<QPushButton*>(focusWidget()))
            knop->click();
        else
            OKKnop->click();
        return true;
    default:
        return false;
    }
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

void TPrintDialoog1::OKKnopClick()
{
    Overdracht.PrintTitel = Edit1->text();
    Overdracht.PrintGeannuleerd = false;
    Overdracht.PrintKlaar = true;
    Overdracht.PrintOplossingen = CheckBox1->isChecked();
    if (Hoofdvenster)
        Hoofdvenster->setEnabled(true);
    Sluit();
}

void TPrintDialoog1::CancelKnopClick()
{
    Annuleer();
    Sluit();
}

// Title and solutions flag keep the values they had.
void TPrintDialoog1::Annuleer()
{
    Overdracht.PrintGeannuleerd = true;
    Overdracht.PrintKlaar = true;
    if (Hoofdvenster)
        Hoofdvenster->setEnabled(true);
}

void TPrintDialoog1::Sluit()
{
    Beantwoord = true;
    close();
}

// A window manager's close (Alt+F4 and the like) counts as Cancel, so the
// main window is never left disabled.
void TPrintDialoog1::closeEvent(QCloseEvent* gebeurtenis)
{
    if (!std::exchange(Beantwoord, true))
        Annuleer();
    gebeurtenis->accept();
    emit gesloten();
}
