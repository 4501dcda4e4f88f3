// SPDX-License-Identifier: GPL-3.0-or-later
#include "melding.h"

#include <QAccessible>

Melding::Melding(QWidget* ouder)
    : QWidget(ouder)
{
    setObjectName(QStringLiteral("Melding"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    // A name before the first text, for tools that list every control.
    setAccessibleName(QStringLiteral("Melding"));
    // Hidden until the first Zeg, also when the window around it is shown.
    hide();
    Tussenpoos.setSingleShot(true);
    Tussenpoos.setInterval(1500);
    connect(&Tussenpoos, &QTimer::timeout, this, [this] {
        if (!Wachtrij.isEmpty())
            Toon(Wachtrij.takeFirst());
    });
}

void Melding::Zeg(const QString& tekst)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // The announcement carries its own text; the widget stays hidden, since
    // a shown notification would be spoken too.
    setAccessibleName(tekst);
    QAccessibleAnnouncementEvent melding(this, tekst);
    QAccessible::updateAccessibility(&melding);
#else
    // A text that is still waiting is spoken once: texts that come faster
    // than they can be spoken (a key held down, a panel opened and closed
    // again and again) would otherwise pile up without end.
    if (!Tussenpoos.isActive())
        Toon(tekst);
    else if (!Wachtrij.contains(tekst))
        Wachtrij << tekst;
#endif
    emit gezegd(tekst);
}

// Orca speaks the notification when it turns visible; hiding it first
// makes a repeated text (or one said while shown) turn visible again.
void Melding::Toon(const QString& tekst)
{
    hide();
    setAccessibleName(tekst);
    show();
    Tussenpoos.start();
}
