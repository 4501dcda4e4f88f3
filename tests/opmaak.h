// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text description of a live window: one line per control, in stacking
// order (depth first, a later line lies above an earlier one among
// siblings). It reads only what Qt itself reports of the widgets, so it is
// independent of how the code stores its tables. tst_opmaak compares it
// with the reviewed file tests/opmaak.txt; bench_start builds its bare
// window from it.
//
// A line: the object name, then key=value fields. A value is one word or a
// quoted text with \n, \t, \" and \\ escaped.

#include "besturingen.h"
#include "vormgeving.h"
#include "plaatjes.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

namespace Opmaak {

inline QString Geciteerd(const QString& tekst)
{
    QString uit = QStringLiteral("\"");
    for (const QChar teken : tekst) {
        switch (teken.unicode()) {
        case '\n': uit += QStringLiteral("\\n"); break;
        case '\t': uit += QStringLiteral("\\t"); break;
        case '"': uit += QStringLiteral("\\\""); break;
        case '\\': uit += QStringLiteral("\\\\"); break;
        default: uit += teken;
        }
    }
    return uit + QLatin1Char('"');
}

inline const char* JaNee(bool waar)
{
    return waar ? "ja" : "nee";
}

// Our class and the standard Qt class it derives from: "Invoerveld/QLineEdit".
inline QString Soort(const QObject* object)
{
    const QMetaObject* meta = object->metaObject();
    const QString eigen = QString::fromLatin1(meta->className());
    while (meta && !QByteArray(meta->className()).startsWith('Q'))
        meta = meta->superClass();
    const QString basis = meta ? QString::fromLatin1(meta->className()) : QStringLiteral("?");
    return eigen == basis ? basis : eigen + QLatin1Char('/') + basis;
}

inline QString Tekst(const QWidget* widget)
{
    if (widget->isWindow())
        return widget->windowTitle();
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (auto* veld = qobject_cast<const QLineEdit*>(widget))
        return veld->text();
    if (auto* knop = qobject_cast<const QAbstractButton*>(widget))
        return knop->text();
    if (auto* groep = qobject_cast<const QGroupBox*>(widget))
        return groep->title();
    if (auto* vak = qobject_cast<const QTextEdit*>(widget))
        return vak->toPlainText();
    if (auto* paneel = qobject_cast<const Paneel*>(widget))
        return paneel->opschrift();
    return {};
}

// Families, size, style, and the face the system really gives for it.
inline QString Letter(const QFont& font)
{
    QStringList families = font.families();
    if (families.isEmpty())
        families << font.family();
    QStringList delen{families.join(QStringLiteral(", "))};
    delen << (font.pixelSize() > 0 ? QStringLiteral("%1px").arg(font.pixelSize())
                                   : QStringLiteral("%1pt").arg(font.pointSizeF()));
    QStringList stijl;
    if (font.bold())
        stijl << QStringLiteral("vet");
    if (font.italic())
        stijl << QStringLiteral("schuin");
    if (font.underline())
        stijl << QStringLiteral("onderlijnd");
    delen << (stijl.isEmpty() ? QStringLiteral("gewoon") : stijl.join(QLatin1Char(' ')));
    delen << QStringLiteral("= ") + QFontInfo(font).family();
    return delen.join(QStringLiteral("; "));
}

inline QString Kleur(const QColor& kleur)
{
    return kleur.name(QColor::HexRgb);
}

// The palette roles the control really paints its text and its ground with.
inline QString Kleuren(const QWidget* widget)
{
    const QPalette& palet = widget->palette();
    QPalette::ColorRole tekst = QPalette::WindowText;
    std::optional<QPalette::ColorRole> grond;
    if (widget->autoFillBackground())
        grond = QPalette::Window;
    if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget)) {
        tekst = QPalette::Text;
        grond = QPalette::Base;
    } else if (qobject_cast<const QPushButton*>(widget)) {
        tekst = QPalette::ButtonText;
        grond = QPalette::Button;
    }
    return QStringLiteral("kleur=%1 grond=%2")
        .arg(Kleur(palet.color(tekst)), grond ? Kleur(palet.color(*grond)) : QStringLiteral("-"));
}

// The cursor the pointer shows over the control (over a text box: over its page).
inline QString Cursor(const QWidget* widget)
{
    if (auto* vlak = qobject_cast<const QAbstractScrollArea*>(widget))
        widget = vlak->viewport();
    const QCursor cursor = widget->cursor();
    switch (cursor.shape()) {
    case Qt::ArrowCursor: return QStringLiteral("pijl");
    case Qt::ForbiddenCursor: return QStringLiteral("verboden");
    case Qt::IBeamCursor: return QStringLiteral("tekstbalk");
    case Qt::PointingHandCursor: return QStringLiteral("hand");
    case Qt::BitmapCursor: {
        const QCursor geenDrop = Plaatjes::GeenDropCursor();
        const bool zelfde = cursor.hotSpot() == geenDrop.hotSpot()
            && cursor.pixmap().toImage() == geenDrop.pixmap().toImage();
        return zelfde ? QStringLiteral("geen-drop") : QStringLiteral("ander-plaatje");
    }
    default: return QStringLiteral("vorm-%1").arg(int(cursor.shape()));
    }
}

inline QString Focus(Qt::FocusPolicy beleid)
{
    switch (beleid) {
    case Qt::NoFocus: return QStringLiteral("geen");
    case Qt::TabFocus: return QStringLiteral("tab");
    case Qt::ClickFocus: return QStringLiteral("klik");
    case Qt::StrongFocus: return QStringLiteral("tab+klik");
    case Qt::WheelFocus: return QStringLiteral("tab+klik+wiel");
    }
    return QStringLiteral("?");
}

// What belongs to one kind of control only.
inline QStringList Eigen(const QWidget* widget)
{
    QStringList velden;
    if (widget->isWindow()) {
        velden << QStringLiteral("vast=%1").arg(JaNee(widget->minimumSize() == widget->maximumSize()));
        const Qt::WindowFlags vlaggen = widget->windowFlags();
        QStringList rand;
        if (vlaggen & Qt::FramelessWindowHint)
            rand << QStringLiteral("zonder-rand");
        if (vlaggen & Qt::WindowStaysOnTopHint)
            rand << QStringLiteral("bovenop");
        if (vlaggen & Qt::CustomizeWindowHint)
            rand << QStringLiteral("eigen-titelbalk");
        if (widget->windowType() == Qt::Tool)
            rand << QStringLiteral("gereedschap");
        if (vlaggen & Qt::WindowTitleHint)
            rand << QStringLiteral("titel");
        if (vlaggen & Qt::WindowCloseButtonHint)
            rand << QStringLiteral("sluitknop");
        if (vlaggen & Qt::WindowMinimizeButtonHint)
            rand << QStringLiteral("minimaliseer");
        if (vlaggen & Qt::WindowMaximizeButtonHint)
            rand << QStringLiteral("maximaliseer");
        velden << QStringLiteral("rand=%1").arg(rand.isEmpty() ? QStringLiteral("-") : rand.join(QLatin1Char(',')));
    }
    if (auto* label = qobject_cast<const QLabel*>(widget)) {
        const Qt::Alignment a = label->alignment();
        velden << QStringLiteral("uitlijning=%1").arg(a & Qt::AlignRight ? QStringLiteral("rechts")
                                                        : a & Qt::AlignHCenter ? QStringLiteral("midden")
                                                                               : QStringLiteral("links"));
        if (label->wordWrap())
            velden << QStringLiteral("afbreken=ja");
        if (!label->pixmap().isNull())
            velden << QStringLiteral("plaatje=%1x%2%3")
                          .arg(label->pixmap().deviceIndependentSize().width())
                          .arg(label->pixmap().deviceIndependentSize().height())
                          .arg(label->hasScaledContents() ? QStringLiteral(",gerekt") : QString());
    }
    if (auto* veld = qobject_cast<const QLineEdit*>(widget))
        velden << QStringLiteral("max=%1").arg(veld->maxLength());
    if (auto* vinkje = qobject_cast<const QCheckBox*>(widget))
        velden << QStringLiteral("aangevinkt=%1").arg(JaNee(vinkje->isChecked()));
    if (auto* knop = qobject_cast<const QPushButton*>(widget)) {
        velden << QStringLiteral("standaard=%1").arg(JaNee(knop->isDefault()));
        velden << QStringLiteral("icoon=%1").arg(JaNee(!knop->icon().isNull()));
    }
    if (auto* vak = qobject_cast<const QTextEdit*>(widget))
        velden << QStringLiteral("alleen-lezen=%1").arg(JaNee(vak->isReadOnly()));
    return velden;
}

inline QString Toegankelijk(QObject* object)
{
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(object);
    return interface ? Geciteerd(interface->text(QAccessible::Name)) : QStringLiteral("-");
}

// The help text a move onto the control puts into the help box, nothing
// when the move leaves the box as it was.
using Hulpvraag = std::function<std::optional<QString>(QWidget*)>;

// The controls of a window: every widget with an object name, without the
// parts Qt builds inside its own widgets ("qt_..."), depth first.
inline QList<QWidget*> Besturingen(QWidget* venster)
{
    QList<QWidget*> lijst{venster};
    for (QObject* kind : venster->children()) {
        auto* widget = qobject_cast<QWidget*>(kind);
        if (!widget || widget->isWindow() || widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (widget->objectName().isEmpty())
            continue;
        lijst << Besturingen(widget);
    }
    return lijst;
}

// The description of a window. With a Hulpvraag, every control is asked
// for its help text after all else is read, so the moves change nothing
// that is described.
inline QStringList Beschrijf(QWidget* venster, const Hulpvraag& hulp = {})
{
    QStringList regels;
    const QList<QWidget*> besturingen = Besturingen(venster);
    for (QWidget* widget : besturingen) {
        QStringList velden{widget->objectName(), QStringLiteral("soort=") + Soort(widget)};
        velden << QStringLiteral("in=%1").arg(widget->isWindow() ? QStringLiteral("-") : widget->parentWidget()->objectName());
        if (widget->isWindow())
            velden << QStringLiteral("maat=%1x%2").arg(widget->width()).arg(widget->height());
        else
            velden << QStringLiteral("plaats=%1,%2 maat=%3x%4")
                          .arg(widget->x())
                          .arg(widget->y())
                          .arg(widget->width())
                          .arg(widget->height());
        velden << QStringLiteral("verborgen=%1 aan=%2").arg(JaNee(widget->isHidden()), JaNee(widget->isEnabled()));
        velden << QStringLiteral("tekst=") + Geciteerd(Tekst(widget));
        velden << Eigen(widget);
        velden << QStringLiteral("letter=") + Geciteerd(Letter(widget->font()));
        velden << Kleuren(widget);
        velden << QStringLiteral("cursor=") + Cursor(widget);
        velden << (widget->toolTip().isEmpty()
                       ? QStringLiteral("tip=-")
                       : QStringLiteral("tip=%1 tipduur=%2").arg(Geciteerd(widget->toolTip())).arg(widget->toolTipDuration()));
        velden << QStringLiteral("focus=") + Focus(widget->focusPolicy());
        velden << QStringLiteral("naam=") + Toegankelijk(widget);
        regels << velden.join(QLatin1Char(' '));
    }
    if (hulp) {
        for (qsizetype i = 0; i < besturingen.size(); ++i) {
            const std::optional<QString> tekst = hulp(besturingen[i]);
            regels[i] += QStringLiteral(" hulp=") + (tekst ? Geciteerd(*tekst) : QStringLiteral("ongewijzigd"));
        }
    }
    for (const QTimer* timer : venster->findChildren<QTimer*>()) {
        if (timer->objectName().isEmpty())
            continue;
        regels << QStringLiteral("%1 soort=%2 in=%3 interval=%4 actief=%5 herhaald=%6")
                      .arg(timer->objectName(), Soort(timer), venster->objectName())
                      .arg(timer->interval())
                      .arg(JaNee(timer->isActive()), JaNee(!timer->isSingleShot()));
    }
    return regels;
}

} // namespace Opmaak
