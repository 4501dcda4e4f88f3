// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// WCAG contrast of two colours, and the colours a control's text is drawn
// in and on, read from its palette as the Fusion style paints them.

#include <QAbstractSpinBox>
#include <QColor>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>

inline double Luminantie(const QColor& kleur)
{
    const auto kanaal = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * kanaal(kleur.redF()) + 0.7152 * kanaal(kleur.greenF()) + 0.0722 * kanaal(kleur.blueF());
}

inline double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminantie(a);
    const double lb = Luminantie(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What a control is drawn on: its own filled background, else the nearest
// parent that fills its own.
inline QColor Ondergrond(const QWidget* widget)
{
    for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget()) {
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(w->backgroundRole());
    }
    return widget->palette().color(QPalette::Window);
}

// The colour of a control's text and of what lies behind the text, as the
// Fusion style paints them.
inline std::pair<QColor, QColor> TekstEnAchtergrond(const QWidget* widget)
{
    const QPalette& p = widget->palette();
    if (qobject_cast<const QPushButton*>(widget))
        return {p.color(QPalette::ButtonText), p.color(QPalette::Button)};
    if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget)
        || qobject_cast<const QAbstractSpinBox*>(widget))
        return {p.color(QPalette::Text), p.color(QPalette::Base)};
    if (qobject_cast<const QGroupBox*>(widget))
        return {p.color(QPalette::WindowText), p.color(QPalette::Window)};
    return {p.color(QPalette::WindowText), widget->autoFillBackground() ? p.color(QPalette::Window) : Ondergrond(widget)};
}
