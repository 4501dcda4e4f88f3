// SPDX-License-Identifier: GPL-3.0-or-later
#include "focusmelding.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

// Qt's update handler is a plain function, so what it needs lives here; it
// is set only between a focus move and the next turn of the event loop.
struct Tegenhouden {
    QPointer<QWidget> Doel;
    QAccessible::UpdateHandler Vorige = nullptr;
    bool Geplaatst = false;
};

Tegenhouden& Stand()
{
    static Tegenhouden stand;
    return stand;
}

void Filter(QAccessibleEvent* gebeurtenis);

void Stop()
{
    Tegenhouden& stand = Stand();
    if (stand.Geplaatst)
        QAccessible::installUpdateHandler(stand.Vorige);
    stand = {};
}

bool IsOud(const QAccessibleEvent* gebeurtenis)
{
    const QWidget* doel = Stand().Doel;
    return gebeurtenis->type() == QAccessible::Focus && doel && gebeurtenis->object() == doel
        && QApplication::focusWidget() != doel;
}

// Everything else goes on as if the filter were not there: through the
// handler before it, or Qt's own way to the screen reader.
void Filter(QAccessibleEvent* gebeurtenis)
{
    if (IsOud(gebeurtenis)) {
        Stop();
        return;
    }
    Tegenhouden& stand = Stand();
    QAccessible::installUpdateHandler(stand.Vorige);
    QAccessible::updateAccessibility(gebeurtenis);
    if (stand.Geplaatst)
        QAccessible::installUpdateHandler(Filter);
}

} // namespace

void HoudOudeFocusmeldingTegen(QWidget* doel)
{
    if (!doel || !QAccessible::isActive())
        return;
    Tegenhouden& stand = Stand();
    stand.Doel = doel;
    if (!stand.Geplaatst) {
        stand.Vorige = QAccessible::installUpdateHandler(Filter);
        stand.Geplaatst = true;
        QTimer::singleShot(0, [] { Stop(); });
    }
}
