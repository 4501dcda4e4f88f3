// SPDX-License-Identifier: GPL-3.0-or-later
#include "schermlezer.h"

#include "besturingen.h"
#include "melding.h"

#include <QAccessibleWidget>
#include <QPointer>

#include <mutex>

namespace {

// A picture that acts on a click is a button to assistive technology, whose
// press does what the mouse click does; it stays out of the tab order. A
// picture that does nothing on a click is a graphic without the action.
class PlaatjeToegang : public QAccessibleWidget {
public:
    explicit PlaatjeToegang(Plaatje* plaatje)
        : QAccessibleWidget(plaatje, QAccessible::Graphic)
    {
    }

    QAccessible::Role role() const override
    {
        return plaatje()->isKlikbaar() ? QAccessible::Button : QAccessible::Graphic;
    }

    QStringList actionNames() const override
    {
        QStringList namen = QAccessibleWidget::actionNames();
        if (plaatje()->isKlikbaar())
            namen << pressAction();
        return namen;
    }

    void doAction(const QString& actie) override
    {
        if (actie != pressAction() || !plaatje()->isKlikbaar()) {
            QAccessibleWidget::doAction(actie);
            return;
        }
        // Queued like a real click, so that a handler which opens a dialog
        // does not hold up the screen reader's call that asked for it. A
        // shut-off picture (the settings during a run, the window while the
        // print dialog is open) takes no click and no press.
        QMetaObject::invokeMethod(
            widget(), [doel = QPointer<Plaatje>(plaatje())] {
                if (doel && doel->isEnabled())
                    doel->klik();
            },
            Qt::QueuedConnection);
    }

    QStringList keyBindingsForAction(const QString& actie) const override
    {
        if (actie == pressAction())
            return {};
        return QAccessibleWidget::keyBindingsForAction(actie);
    }

private:
    Plaatje* plaatje() const { return static_cast<Plaatje*>(widget()); }
};

// A screen reader entering a pane reads every label in it before the field
// with the focus (the whole sheet before its first sum); a form it names
// only. Asked each time: the interface may be made before the panel is
// told it is a form.
class PaneelToegang : public QAccessibleWidget {
public:
    explicit PaneelToegang(Paneel* paneel)
        : QAccessibleWidget(paneel, QAccessible::Pane)
    {
    }

    QAccessible::Role role() const override
    {
        return static_cast<const Paneel*>(widget())->isFormulier() ? QAccessible::Form : QAccessible::Pane;
    }
};

// Asked for each class of an object's class chain, most derived first,
// before Qt's own factory; nullptr leaves the class to the next factory.
QAccessibleInterface* Fabriek(const QString& klasse, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // Qt gives a QFrame the role of a top-level window (AT-SPI "frame"):
    // Orca took such a panel for the window, found it inactive and stayed
    // silent on every focus move inside it.
    if (klasse == QLatin1String("Paneel"))
        return new PaneelToegang(static_cast<Paneel*>(widget));
    if (klasse == QLatin1String("Plaatje"))
        return new PlaatjeToegang(static_cast<Plaatje*>(widget));
    if (klasse == QLatin1String("Melding"))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    // A plain QWidget as a window (the main window) would be a filler.
    if (klasse == QLatin1String("QWidget") && widget->isWindow())
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

void InstalleerSchermlezer()
{
    static std::once_flag eenmaal;
    std::call_once(eenmaal, [] { QAccessible::installFactory(Fabriek); });
}
