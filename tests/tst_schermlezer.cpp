// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology gets of our controls through the accessibility
// factory: roles, the pictures' press action and the notifications.

#include "besturingen.h"
#include "melding.h"
#include "schermlezer.h"
#include "venster.h"

#include <QAccessible>
#include <QGroupBox>
#include <QElapsedTimer>
#include <QSignalSpy>

#include <functional>

class TstSchermlezer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void rolVanBesturing_data();
    void rolVanBesturing();
    void rolInHetVenster_data();
    void rolInHetVenster();
    void geenFrameOnderHetVenster();
    void tweedeInstallatieVerandertNiets();

    void plaatjeDrukActie_data();
    void plaatjeDrukActie();
    void plaatjeZonderHandlerIsAlleenPlaatje();
    void infoOpentMetDeDrukActie();

    void meldingRol();
    void meldingIsOnzichtbaar();
    void zegMeldtElkeKeer_data();
    void zegMeldtElkeKeer();
    void zegLaatDeFocusStaan();
};

namespace {

QAccessibleInterface* toegang(QObject* object)
{
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(object);
    if (!interface)
        qFatal("no accessible interface for %s", object->metaObject()->className());
    return interface;
}

// Qt tells the screen reader bridge of a widget shown (ObjectShow, on AT-SPI
// "showing") as the widget gets its show event; the offscreen platform has no
// bridge that would pass the accessibility event itself on. Records the
// accessible name the bridge reads at each show.
class Vanger : public QObject {
public:
    explicit Vanger(QWidget* widget)
    {
        widget->installEventFilter(this);
        Klok.start();
    }
    QStringList Getoond;
    QList<qint64> Momenten;   // ms since the start, one per show

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override
    {
        if (gebeurtenis->type() == QEvent::Show) {
            Getoond << toegang(object)->text(QAccessible::Name);
            Momenten << Klok.elapsed();
        }
        return false;
    }

private:
    QElapsedTimer Klok;
};

} // namespace

void TstSchermlezer::initTestCase()
{
    InstalleerSchermlezer();
}

void TstSchermlezer::rolVanBesturing_data()
{
    QTest::addColumn<std::function<QWidget*(QWidget*)>>("maak");
    QTest::addColumn<int>("rol");

    using Maak = std::function<QWidget*(QWidget*)>;
    QTest::newRow("panel") << Maak([](QWidget* o) -> QWidget* { return new Paneel(o); }) << int(QAccessible::Pane);
    QTest::newRow("group box")
        << Maak([](QWidget* o) -> QWidget* { return new QGroupBox(o); }) << int(QAccessible::Grouping);
    QTest::newRow("answer field")
        << Maak([](QWidget* o) -> QWidget* { return new Invoerveld(o); }) << int(QAccessible::EditableText);
    QTest::newRow("check box")
        << Maak([](QWidget* o) -> QWidget* { return new Vinkje(o); }) << int(QAccessible::CheckBox);
    QTest::newRow("check box, caption left")
        << Maak([](QWidget* o) -> QWidget* { return new LinksVinkje(o); }) << int(QAccessible::CheckBox);
    QTest::newRow("notification")
        << Maak([](QWidget* o) -> QWidget* { return new Melding(o); }) << int(QAccessible::Notification);
}

void TstSchermlezer::rolVanBesturing()
{
    QFETCH(std::function<QWidget*(QWidget*)>, maak);
    QFETCH(int, rol);
    QWidget venster;
    QCOMPARE(toegang(maak(&venster))->role(), QAccessible::Role(rol));
}

void TstSchermlezer::rolInHetVenster_data()
{
    QTest::addColumn<QString>("naam");
    QTest::addColumn<int>("rol");

    QTest::newRow("main window") << QString(Naam::Form1) << int(QAccessible::Window);
    // A form, which a screen reader names without reading all its rows first.
    QTest::newRow("sheet panel") << QString(Naam::Panel1) << int(QAccessible::Form);
    QTest::newRow("points panel") << QString(Naam::Panel2) << int(QAccessible::Pane);
    QTest::newRow("results panel") << QString(Naam::Panel3) << int(QAccessible::Pane);
    QTest::newRow("About panel") << QString(Naam::Info) << int(QAccessible::Pane);
    QTest::newRow("kind of numbers panel") << QString(Naam::Groep1) << int(QAccessible::Pane);
    QTest::newRow("settings group") << QString(Naam::Instellingen) << int(QAccessible::Grouping);
    QTest::newRow("signs group") << QString(Naam::RadioGroup1) << int(QAccessible::Grouping);
    QTest::newRow("stop picture") << QString(Naam::Image4) << int(QAccessible::Button);
    QTest::newRow("printer picture") << QString(Naam::Image3) << int(QAccessible::Button);
    QTest::newRow("info picture") << QString(Naam::Image1) << int(QAccessible::Button);
    QTest::newRow("icon on the About panel") << QString(Naam::Image2) << int(QAccessible::Graphic);
}

void TstSchermlezer::rolInHetVenster()
{
    QFETCH(QString, naam);
    QFETCH(int, rol);
    Venster venster;
    QWidget* besturing = naam == Naam::Form1 ? venster.form() : venster.zoek(naam);
    QCOMPARE(toegang(besturing)->role(), QAccessible::Role(rol));
}

// Border is the role Qt gives a QFrame, the top-level "frame" on AT-SPI.
void TstSchermlezer::geenFrameOnderHetVenster()
{
    Venster venster;
    QStringList frames;
    for (QWidget* widget : venster.form()->findChildren<QWidget*>()) {
        const QAccessible::Role rol = toegang(widget)->role();
        if (rol == QAccessible::Border || rol == QAccessible::Window)
            frames << widget->objectName() + QLatin1Char(' ') + QLatin1String(widget->metaObject()->className());
    }
    QVERIFY2(frames.isEmpty(), qPrintable(frames.join(QStringLiteral(", "))));
}

void TstSchermlezer::tweedeInstallatieVerandertNiets()
{
    InstalleerSchermlezer();
    Paneel paneel;
    QAccessibleInterface* interface = toegang(&paneel);
    QCOMPARE(interface->role(), QAccessible::Pane);
    // A second factory would have been asked first and made its own interface.
    QCOMPARE(interface, QAccessible::queryAccessibleInterface(&paneel));
}

void TstSchermlezer::plaatjeDrukActie_data()
{
    QTest::addColumn<QString>("naam");
    QTest::newRow("stop") << QString(Naam::Image4);
    QTest::newRow("printer") << QString(Naam::Image3);
    QTest::newRow("info") << QString(Naam::Image1);
}

// The press does what a click does, once, and the picture stays out of the
// tab order.
void TstSchermlezer::plaatjeDrukActie()
{
    QFETCH(QString, naam);
    Venster venster;
    auto* plaatje = venster.zoek<Plaatje>(naam);
    QAccessibleActionInterface* actie = toegang(plaatje)->actionInterface();
    QVERIFY(actie);
    QVERIFY(actie->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QCOMPARE(plaatje->focusPolicy(), Qt::NoFocus);

    QSignalSpy klikken(plaatje, &Plaatje::geklikt);
    actie->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::sendPostedEvents(plaatje);
    QCOMPARE(klikken.count(), 1);
}

void TstSchermlezer::plaatjeZonderHandlerIsAlleenPlaatje()
{
    Plaatje plaatje;
    QAccessibleInterface* interface = toegang(&plaatje);
    QCOMPARE(interface->role(), QAccessible::Graphic);
    QVERIFY(!interface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));

    QObject ontvanger;
    connect(&plaatje, &Plaatje::geklikt, &ontvanger, [] {});
    QCOMPARE(interface->role(), QAccessible::Button);
    QVERIFY(interface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

void TstSchermlezer::infoOpentMetDeDrukActie()
{
    Venster venster;
    QVERIFY(venster.toon());
    QWidget* info = venster.zoek(Naam::Info);
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(!info->isVisible());

    toegang(venster.zoek(Naam::Image1))->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    QCoreApplication::sendPostedEvents();
    QVERIFY(info->isVisible());
    QCOMPARE(QApplication::focusWidget(), focus);
}

void TstSchermlezer::meldingRol()
{
    QWidget venster;
    Melding melding(&venster);
    melding.Zeg(QStringLiteral("7 van de 10 goed"));
    QAccessibleInterface* interface = toegang(&melding);
    QCOMPARE(interface->role(), QAccessible::Notification);
    QCOMPARE(interface->text(QAccessible::Name), QStringLiteral("7 van de 10 goed"));
}

// Nothing of the notification is seen or clicked, before or after it speaks.
void TstSchermlezer::meldingIsOnzichtbaar()
{
    QWidget venster;
    venster.resize(200, 100);
    Melding melding(&venster);
    venster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&venster));
    QVERIFY(!melding.isVisible());

    melding.Zeg(QStringLiteral("GOED"));
    // Qt 6.4 has it spoken by showing it; Qt 6.8 announces the text instead.
    QCOMPARE(melding.isVisible(), QT_VERSION < QT_VERSION_CHECK(6, 8, 0));
    QCOMPARE(melding.size(), QSize(0, 0));
    QCOMPARE(venster.childAt(0, 0), nullptr);
    QCOMPARE(melding.focusPolicy(), Qt::NoFocus);
}

void TstSchermlezer::zegMeldtElkeKeer_data()
{
    QTest::addColumn<QStringList>("teksten");
    QTest::addColumn<QStringList>("getoond");   // Qt 6.4: the texts shown in turn
    QTest::newRow("one text") << QStringList{"7 van de 10 goed"} << QStringList{"7 van de 10 goed"};
    QTest::newRow("two texts") << QStringList{"7 van de 10 goed", "De tijd is om"}
                               << QStringList{"7 van de 10 goed", "De tijd is om"};
    QTest::newRow("same text twice") << QStringList{"GOED", "GOED"} << QStringList{"GOED", "GOED"};
    // A panel opened and closed faster than its texts are spoken: a text
    // still waiting is not queued again, so the texts cannot pile up.
    QTest::newRow("a waiting text given again") << QStringList{"Info.", "Info gesloten.", "Info.", "Info gesloten.", "Info."}
                                                << QStringList{"Info.", "Info gesloten.", "Info."};
}

// Each Zeg hands its text on: under Qt 6.4 by showing the notification
// anew, carrying the text; under Qt 6.8 as an announcement, with the
// notification kept hidden, since a shown one would be spoken a second time.
void TstSchermlezer::zegMeldtElkeKeer()
{
    QFETCH(QStringList, teksten);
    QFETCH(QStringList, getoond);
    QWidget venster;
    Melding melding(&venster);
    venster.show();

    Vanger vanger(&melding);
    QSignalSpy gezegd(&melding, &Melding::gezegd);
    for (const QString& tekst : teksten)
        melding.Zeg(tekst);
    QStringList doorgegeven;
    for (const QList<QVariant>& argumenten : std::as_const(gezegd))
        doorgegeven << argumenten.at(0).toString();
    QCOMPARE(doorgegeven, teksten);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QCOMPARE(vanger.Getoond, QStringList());
#else
    // Shown in turn, each keeping the name a while: a screen reader that
    // comes to the event late still reads its own text.
    QTRY_COMPARE_WITH_TIMEOUT(vanger.Getoond, getoond, 10000);
    QTest::qWait(2000);
    QCOMPARE(vanger.Getoond, getoond);
    for (qsizetype i = 1; i < vanger.Momenten.size(); ++i)
        QVERIFY2(vanger.Momenten[i] - vanger.Momenten[i - 1] >= 1000, "a text was replaced at once");
#endif
}

void TstSchermlezer::zegLaatDeFocusStaan()
{
    Venster venster;
    QVERIFY(venster.toon());
    QLineEdit* veld = venster.antwoord(1);
    QCOMPARE(QApplication::focusWidget(), veld);

    Melding melding(venster.form());
    melding.Zeg(QStringLiteral("som 1"));
    melding.Zeg(QStringLiteral("som 1"));
    QCOMPARE(QApplication::focusWidget(), veld);
}

QTEST_MAIN(TstSchermlezer)
#include "tst_schermlezer.moc"
