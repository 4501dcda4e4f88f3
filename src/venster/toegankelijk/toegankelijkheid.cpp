// SPDX-License-Identifier: GPL-3.0-or-later
#include "toegankelijkheid.h"

#include "besturingsfabriek.h"
#include "sneltoetsen.h"
#include "vormgeving.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <functional>
#include <utility>

namespace {

// What a label says to a screen reader, worked out from its caption each
// time it is asked. The label keeps no accessible name of its own, so every
// change of its caption is still announced as a change of its name.
class Voorlezing : public QAccessibleWidget {
public:
    Voorlezing(QLabel* label, std::function<QString(const QString&)> naam)
        : QAccessibleWidget(label, QAccessible::StaticText), Naam(std::move(naam))
    {
    }

    QString text(QAccessible::Text soort) const override
    {
        if (soort != QAccessible::Name)
            return QAccessibleWidget::text(soort);
        return Naam(static_cast<const QLabel*>(widget())->text());
    }

private:
    std::function<QString(const QString&)> Naam;
};

// Puts a Voorlezing in the place of the stock interface of the label.
void ZetVoorlezing(QLabel* label, std::function<QString(const QString&)> naam)
{
    if (QAccessibleInterface* standaard = QAccessible::queryAccessibleInterface(label))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(standaard));
    QAccessible::registerAccessibleInterface(new Voorlezing(label, std::move(naam)));
}

} // namespace

namespace {

QString Uitgesproken(const QString& term)
{
    return term.startsWith(QLatin1Char('-')) ? QStringLiteral("min ") + term.mid(1) : term;
}

} // namespace

QString Spreeksom(const QString& term1, const QString& term2)
{
    return Uitgesproken(term1) + QStringLiteral(" keer ") + Uitgesproken(term2);
}

// A screen reader says the description each time the focus arrives, before
// what the control did: the long help waits behind its key.
void ZetToegankelijkheid(QWidget* venster)
{
    const QString uitleg = QStringLiteral("Uitleg met %1.").arg(Fabriek::Toetsnaam(UitlegToets));
    for (QWidget* widget : venster->findChildren<QWidget*>()) {
        const QString kort = Fabriek::Beschrijving(widget);
        if (!kort.isEmpty())
            widget->setAccessibleDescription(kort);
        else if (const std::optional<QString> hulp = Fabriek::Hulp(widget); hulp && !hulp->trimmed().isEmpty())
            widget->setAccessibleDescription(uitleg);
        const QString voorvoegsel = Fabriek::Voorvoegsel(widget);
        if (auto* label = qobject_cast<QLabel*>(widget); label && !voorvoegsel.isEmpty()) {
            ZetVoorlezing(label, [voorvoegsel](const QString& opschrift) {
                return opschrift.isEmpty() ? voorvoegsel : voorvoegsel + QStringLiteral(": ") + opschrift;
            });
        }
    }
}

void ZetRijVoorlezing(QLabel* kontrol, const QString& som, QLabel* term1, QLabel* term2, QLineEdit* antwoord)
{
    ZetVoorlezing(kontrol, [som, term1 = QPointer<QLabel>(term1), term2 = QPointer<QLabel>(term2),
                            antwoord = QPointer<QLineEdit>(antwoord)](const QString& oordeel) {
        if (!term1 || !term2 || !antwoord)
            return som;
        QString tekst = som + QStringLiteral(": ") + Spreeksom(term1->text(), term2->text());
        tekst += antwoord->text().isEmpty() ? QStringLiteral(", geen antwoord")
                                            : QStringLiteral(", antwoord ") + antwoord->text();
        if (!oordeel.isEmpty())
            tekst += QStringLiteral(", ") + oordeel;
        return tekst;
    });
}
