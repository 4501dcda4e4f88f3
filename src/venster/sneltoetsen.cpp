// SPDX-License-Identifier: GPL-3.0-or-later
#include "sneltoetsen.h"

#include "besturingen.h"
#include "foutpoort.h"
#include "besturingsfabriek.h"
#include "vormgeving.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

#include <algorithm>
#include <utility>
#include <vector>


namespace {

// What a left click on the control does. A button or check box takes the
// focus first, so the exit rule of a field being edited runs before it
// acts; a settings field runs its click step; a picture takes no focus.
void Klik(QWidget* besturing)
{
    if (auto* knop = qobject_cast<QAbstractButton*>(besturing)) {
        knop->setFocus(Qt::ShortcutFocusReason);
        knop->click();
    } else if (auto* veld = qobject_cast<Invoerveld*>(besturing)) {
        veld->klik();
    } else if (auto* plaatje = qobject_cast<Plaatje*>(besturing)) {
        plaatje->klik();
    }
}

} // namespace

void InstalleerSneltoetsen(QWidget* venster, std::function<void(QWidget*)> nietMogelijk)
{
    for (QWidget* besturing : venster->findChildren<QWidget*>()) {
        const QKeySequence sneltoets(Fabriek::Toets(besturing));
        if (sneltoets.isEmpty())
            continue;
        auto* snel = new QShortcut(sneltoets, venster);
        snel->setContext(Qt::WindowShortcut);
        // Only where a click could land: a hidden button (START before any
        // minutes, CONTROLEER on the results) or a shut-off region (the
        // settings during a run, the whole window while the print dialog
        // is open) takes no click and no key.
        Foutpoort::Verbind(venster, snel, &QShortcut::activated, snel, [besturing, nietMogelijk] {
            if (besturing->isVisible() && besturing->isEnabled())
                Klik(besturing);
            else
                nietMogelijk(besturing);
        });
        const QString toets = QStringLiteral("Sneltoets: ") + Fabriek::Toetsnaam(besturing);
        // After the help text, or after the tooltip that a control without
        // one is described by.
        const QString beschrijving = besturing->accessibleDescription().isEmpty() ? besturing->toolTip()
                                                                                   : besturing->accessibleDescription();
        besturing->setAccessibleDescription(beschrijving.isEmpty() ? toets : beschrijving + QLatin1Char('\n') + toets);
    }
}

namespace {

QShortcut* SneltoetsVoor(const QWidget* venster, const QKeyEvent& toets)
{
    const QKeyCombination combinatie(toets.modifiers() & ~Qt::KeypadModifier, static_cast<Qt::Key>(toets.key()));
    for (QShortcut* snel : venster->findChildren<QShortcut*>()) {
        if (snel->isEnabled() && snel->key().count() == 1 && snel->key()[0] == combinatie)
            return snel;
    }
    return nullptr;
}

} // namespace

bool WachtOpBeurt(const QWidget* venster, QKeyEvent& toets)
{
    if (!SneltoetsVoor(venster, toets))
        return false;
    // Accepted here, the key comes as a key press, behind the keys before it.
    toets.accept();
    return true;
}

bool Sneltoets(const QWidget* venster, const QKeyEvent& toets)
{
    QShortcut* snel = SneltoetsVoor(venster, toets);
    if (snel)
        emit snel->activated();
    return snel;
}

QString Sneltoetsenlijst(const QWidget* venster)
{
    std::vector<std::pair<QKeyCombination, QString>> toetsen;
    for (const QWidget* besturing : venster->findChildren<QWidget*>()) {
        const QString doel = Fabriek::Toetsdoel(besturing);
        if (!doel.isEmpty())
            toetsen.emplace_back(Fabriek::Toets(besturing), doel);
    }
    const auto volgorde = [](const auto& a, const auto& b) {
        return std::pair(a.first.keyboardModifiers().toInt(), a.first.key())
            < std::pair(b.first.keyboardModifiers().toInt(), b.first.key());
    };
    std::sort(toetsen.begin(), toetsen.end(), volgorde);
    QStringList lijst;
    for (const auto& [toets, doel] : toetsen)
        lijst << Fabriek::Toetsnaam(toets) + QLatin1Char(' ') + doel;
    return lijst.join(QStringLiteral(", "));
}
