// SPDX-License-Identifier: GPL-3.0-or-later
#include "besturingen.h"

#include "focusmelding.h"
#include "hoogcontrast.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>

#include <utility>

namespace {

// Another window or a popup taking the focus for a while is no exit or
// enter of the field; only moves inside our window are.
bool echteVerplaatsing(Qt::FocusReason reden)
{
    return reden != Qt::ActiveWindowFocusReason && reden != Qt::PopupFocusReason;
}

bool isKlik(const QWidget* widget, const QMouseEvent* gebeurtenis)
{
    return gebeurtenis->button() == Qt::LeftButton
        && widget->rect().contains(gebeurtenis->position().toPoint());
}

} // namespace

void Invoerveld::focusInEvent(QFocusEvent* gebeurtenis)
{
    const bool echt = echteVerplaatsing(gebeurtenis->reason());
    if (echt)
        emit binnen();
    // Qt tells a screen reader of the focus only after the caret and the
    // selection of entering, and Orca says nothing of a field whose caret
    // moved before it knew the focus was there: it hears of the focus first.
    if (QAccessible::isActive()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
    QLineEdit::focusInEvent(gebeurtenis);
    HeeftFocusIn = true;
    if (!echt)
        return;
    if (SelecteerBijBinnenkomst && gebeurtenis->reason() != Qt::MouseFocusReason)
        selectAll();
    if (gebeurtenis->reason() == Qt::MouseFocusReason && !KlikMetToets)
        emit muisBinnen();
}

Invoerveld::Invoerveld(QWidget* ouder)
    : QLineEdit(ouder)
{
    setAcceptDrops(false);
}

// A press that brings the focus, then the release that clicks: the click
// step runs also when leaving another field moved the focus elsewhere.
void Invoerveld::klik()
{
    // The click step waits until the focus has been told to a screen reader:
    // one that sees the field emptied before it knows the focus is there
    // says nothing of the field.
    if (!hasFocus()) {
        KlikMetToets = true;
        setFocus(Qt::MouseFocusReason);
        KlikMetToets = false;
    }
    emit geklikt();
}

void Invoerveld::dragEnterEvent(QDragEnterEvent* gebeurtenis)
{
    gebeurtenis->ignore();
}

void Invoerveld::dropEvent(QDropEvent* gebeurtenis)
{
    gebeurtenis->ignore();
}

void Invoerveld::contextMenuEvent(QContextMenuEvent* gebeurtenis)
{
    if (hasFocus())
        QLineEdit::contextMenuEvent(gebeurtenis);
}

void Invoerveld::mousePressEvent(QMouseEvent* gebeurtenis)
{
    if (gebeurtenis->button() == Qt::MiddleButton && !hasFocus())
        return;
    QLineEdit::mousePressEvent(gebeurtenis);
}

void Invoerveld::focusOutEvent(QFocusEvent* gebeurtenis)
{
    const int begin = selectionStart();
    const int lengte = selectionLength();
    QLineEdit::focusOutEvent(gebeurtenis);
    // A selection left in a field without the focus looks like the focus
    // itself; the high-contrast look shows none there.
    if (HoudSelectie && begin >= 0 && !style()->styleHint(Hoogcontrast::SH_SelectieAlleenMetFocus, nullptr, this))
        setSelection(begin, lengte);
    // A field that lost the focus before it was told it had it (a handler
    // moved the focus on while it was arriving) was never entered.
    if (!echteVerplaatsing(gebeurtenis->reason()) || !std::exchange(HeeftFocusIn, false))
        return;
    // Qt has already made the focus's new place current when the field
    // hears it leave.
    QWidget* doel = QApplication::focusWidget();
    emit buiten();
    if (doel && QApplication::focusWidget() != doel)
        HoudOudeFocusmeldingTegen(doel);
}

void Invoerveld::mouseReleaseEvent(QMouseEvent* gebeurtenis)
{
    // The middle button pastes the X11 selection on release.
    if (gebeurtenis->button() == Qt::MiddleButton && !hasFocus())
        return;
    QLineEdit::mouseReleaseEvent(gebeurtenis);
    if (isKlik(this, gebeurtenis))
        emit geklikt();
}

void Regelveld::focusInEvent(QFocusEvent* gebeurtenis)
{
    const Qt::FocusReason reden = gebeurtenis->reason();
    QTimer::singleShot(0, this, [this, reden] {
        if (!hasFocus())
            return;
        QFocusEvent binnen(QEvent::FocusIn, reden);
        QLineEdit::focusInEvent(&binnen);
    });
}

bool IsEnter(const QKeyEvent& toets)
{
    return (toets.key() == Qt::Key_Return || toets.key() == Qt::Key_Enter)
        && (toets.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool IsEscape(const QKeyEvent& toets)
{
    constexpr Qt::KeyboardModifiers Wijzigers = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    return toets.key() == Qt::Key_Escape && !(toets.modifiers() & Wijzigers);
}

bool IsLosseModificatie(const QKeyEvent& toets)
{
    switch (toets.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
        return true;
    default:
        return false;
    }
}

void Invoerveld::keyPressEvent(QKeyEvent* gebeurtenis)
{
    // Every key that types a carriage return: Enter, also with Shift, and
    // Ctrl+M.
    const auto extra = gebeurtenis->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    const bool shiftEnter = (gebeurtenis->key() == Qt::Key_Return || gebeurtenis->key() == Qt::Key_Enter)
        && extra == Qt::NoModifier;
    const bool ctrlM = gebeurtenis->key() == Qt::Key_M && extra == Qt::ControlModifier;
    // A field nobody asked for its Enter key (the print dialog's title)
    // leaves the key to its dialog's default button.
    static const QMetaMethod enterSignaal = QMetaMethod::fromSignal(&Invoerveld::enterToets);
    if ((IsEnter(*gebeurtenis) || shiftEnter || ctrlM) && isSignalConnected(enterSignaal)) {
        gebeurtenis->accept();
        emit enterToets();
        return;
    }
    QLineEdit::keyPressEvent(gebeurtenis);
}

void MaakLeeg(QLineEdit* veld)
{
    veld->setText(QString());
}

void VergeetGeschiedenis(QLineEdit* veld)
{
    if (veld->isUndoAvailable() || veld->isRedoAvailable())
        veld->setText(veld->text());
}

void ZetVeldtekst(QLineEdit* veld, const QString& tekst)
{
    if (veld->text() != tekst)
        veld->setText(tekst);
}

Plaatje::Plaatje(QWidget* ouder)
    : QLabel(ouder)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
}

void Plaatje::mouseReleaseEvent(QMouseEvent* gebeurtenis)
{
    QLabel::mouseReleaseEvent(gebeurtenis);
    if (isKlik(this, gebeurtenis))
        emit geklikt();
}

void LinksVinkje::paintEvent(QPaintEvent*)
{
    QStylePainter schilder(this);
    QStyleOptionButton optie;
    initStyleOption(&optie);

    const QRect vak = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &optie, this);
    QStyleOptionButton indicator = optie;
    indicator.rect = QRect(width() - vak.left() - vak.width(), vak.top(), vak.width(), vak.height());
    schilder.drawPrimitive(QStyle::PE_IndicatorCheckBox, indicator);

    QStyleOptionButton opschrift = optie;
    opschrift.rect = QRect(0, 0, indicator.rect.left() - vak.left(), height());
    schilder.drawControl(QStyle::CE_CheckBoxLabel, opschrift);
}

bool Vinkje::hitButton(const QPoint& punt) const
{
    return rect().contains(punt);
}

void Vinkje::mouseReleaseEvent(QMouseEvent* gebeurtenis)
{
    DoorMuis = true;
    QCheckBox::mouseReleaseEvent(gebeurtenis);
    DoorMuis = false;
}

Paneel::Paneel(QWidget* ouder)
    : QFrame(ouder)
{
    setAutoFillBackground(true);
}

void Paneel::setStijl(const Stijl& stijl)
{
    HuidigeStijl = stijl;
    update();
}

void Paneel::setOpschrift(const QString& opschrift)
{
    Opschrift = opschrift;
    update();
}

void Paneel::paintEvent(QPaintEvent*)
{
    QPainter schilder(this);
    QRect rand = rect().adjusted(0, 0, -1, -1);
    if (HuidigeStijl.EnkeleLijn) {
        schilder.setPen(Qt::black);
        schilder.drawRect(rand);
        rand.adjust(1, 1, -1, -1);
    }
    // A line one pixel wide, filled as the square-capped area a pen would
    // stroke (half a pixel either side): the same pixels at every scale, for
    // a fraction of the cost of stroking it.
    const auto lijn = [&schilder](QPoint van, QPoint tot, const QColor& kleur) {
        schilder.fillRect(QRectF(van, tot).normalized().adjusted(-0.5, -0.5, 0.5, 0.5), kleur);
    };
    const auto bevel = [&](Rand soort) {
        if (soort == Rand::Geen)
            return;
        const QColor licht(255, 255, 255);
        const QColor donker(105, 105, 105);
        const QColor& linksBoven = soort == Rand::Verhoogd ? licht : donker;
        const QColor& rechtsOnder = soort == Rand::Verhoogd ? donker : licht;
        for (int i = 0; i < HuidigeStijl.BevelBreedte; ++i) {
            lijn(rand.topLeft(), rand.topRight(), linksBoven);
            lijn(rand.topLeft(), rand.bottomLeft(), linksBoven);
            lijn(rand.bottomLeft(), rand.bottomRight(), rechtsOnder);
            lijn(rand.topRight(), rand.bottomRight(), rechtsOnder);
            rand.adjust(1, 1, -1, -1);
        }
    };
    bevel(HuidigeStijl.Buiten);
    rand.adjust(HuidigeStijl.RandBreedte, HuidigeStijl.RandBreedte, -HuidigeStijl.RandBreedte, -HuidigeStijl.RandBreedte);
    bevel(HuidigeStijl.Binnen);

    if (!Opschrift.isEmpty()) {
        schilder.setPen(palette().color(QPalette::WindowText));
        schilder.drawText(rect(), Qt::AlignCenter, Opschrift);
    }
}
