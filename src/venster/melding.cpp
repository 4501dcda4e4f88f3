#include "melding.h"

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
}

void Melding::Zeg(const QString& tekst)
{
    // Orca speaks the notification when it turns visible; hiding it first
    // makes a repeated text (or one said while shown) turn visible again.
    hide();
    setAccessibleName(tekst);
    show();
}
