// SPDX-License-Identifier: GPL-3.0-or-later
// Under a dark or high-contrast desktop theme the window keeps its own
// colours: every text stays readable against what it is drawn on. The
// offscreen run gives the application a dark palette as a theme would; the
// run under Xvfb takes Debian's GTK platform theme with Adwaita dark.

#include "contrast.h"
#include "dialoogwachter.h"
#include "venster.h"

#include <QLibraryInfo>


namespace {

// A dark theme's colours (Adwaita dark), every role in every group.
QPalette DonkerPalet()
{
    QPalette p(QColor(53, 53, 53), QColor(36, 36, 36));
    for (const auto groep : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(groep, QPalette::WindowText, QColor(238, 238, 236));
        p.setColor(groep, QPalette::ButtonText, QColor(238, 238, 236));
        p.setColor(groep, QPalette::Text, QColor(238, 238, 236));
        p.setColor(groep, QPalette::Base, QColor(45, 45, 45));
        p.setColor(groep, QPalette::Button, QColor(53, 53, 53));
    }
    return p;
}

bool MetEchtThema()
{
    return qEnvironmentVariable("MAALVINK_THEMA") == QLatin1String("gtk");
}

} // namespace

class TstThema : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void tekstLeesbaar_data();
    void tekstLeesbaar();
    void bladkleurenEigen_data();
    void bladkleurenEigen();
};

void TstThema::initTestCase()
{
    Programmastijl();
    if (MetEchtThema()) {
        const QString plugin = QLibraryInfo::path(QLibraryInfo::PluginsPath)
            + QStringLiteral("/platformthemes/libqgtk3.so");
        if (!QFile::exists(plugin))
            QSKIP("Debian's GTK platform theme is not installed (apt-get install qt6-gtk-platformtheme)");
        // The theme must really have taken, or this run proves nothing.
        QVERIFY2(QApplication::palette().color(QPalette::Window).lightness() < 128,
                 "the GTK theme Adwaita:dark did not give the application a dark palette");
    } else {
        QApplication::setPalette(DonkerPalet());
    }
}

void TstThema::tekstLeesbaar_data()
{
    QTest::addColumn<QString>("naam");
    QTest::addColumn<bool>("inDialoog");
    // The controls the classic look makes readable (4.5:1 or more).
    // START and RESET (green on the button face, 4.47:1) and the print
    // dialog's heading and check box (black on grey text, 4.06:1) fall short
    // of it in the classic look itself.
    for (const QString& naam : QStringList{Naam::VolgendeOefening, Naam::Kontroleer, Naam::Label36, Naam::Reeksteller,
                             Naam::Positief, Naam::Negatief, Naam::PositiefNegatief, Naam::GeheleGetallen,
                             Naam::VermenigvuldigtalGroterDanVermenigvuldiger, Naam::Instellingen, Naam::MaxTerm1, Naam::Result(1),
                             Naam::Term1(1), Naam::Label41, Naam::Label40, Naam::Help})
        QTest::newRow(qPrintable(naam)) << naam << false;
    for (const QString& naam : QStringList{Naam::Edit1, Naam::OKKnop, Naam::CancelKnop})
        QTest::newRow(qPrintable(QStringLiteral("dialoog %1").arg(naam))) << naam << true;
}

void TstThema::tekstLeesbaar()
{
    QFETCH(QString, naam);
    QFETCH(bool, inDialoog);
    Venster v;
    QVERIFY(v.toon());
    const QWidget* widget = BesturingIn(v, naam, inDialoog);
    QVERIFY(widget);
    const auto [tekst, achtergrond] = TekstEnAchtergrond(widget);
    const double verhouding = Contrast(tekst, achtergrond);
    QVERIFY2(verhouding >= 4.5,
             qPrintable(QStringLiteral("%1: text %2 on %3 is %4:1")
                            .arg(naam, tekst.name(), achtergrond.name())
                            .arg(verhouding, 0, 'f', 2)));
}

// Colours the window sets itself must show as they are, whatever the theme:
// the button faces and the fields' white stay light.
void TstThema::bladkleurenEigen_data()
{
    QTest::addColumn<QString>("naam");
    QTest::addColumn<int>("rol");
    QTest::addColumn<QColor>("kleur");
    QTest::newRow("button face") << QString(Naam::Kontroleer) << int(QPalette::Button) << QColor(239, 239, 239);
    QTest::newRow("answer field") << QString(Naam::Result(1)) << int(QPalette::Base) << QColor(255, 255, 255);
    QTest::newRow("check box") << QString(Naam::Positief) << int(QPalette::Base) << QColor(255, 255, 255);
    QTest::newRow("window") << QString(Naam::Label36) << int(QPalette::Window) << QColor(160, 160, 160);
}

void TstThema::bladkleurenEigen()
{
    QFETCH(QString, naam);
    QFETCH(int, rol);
    QFETCH(QColor, kleur);
    Venster v;
    QVERIFY(v.toon());
    for (const auto groep : {QPalette::Active, QPalette::Inactive})
        QCOMPARE(v.zoek(naam)->palette().color(groep, QPalette::ColorRole(rol)), kleur);
}

QTEST_MAIN(TstThema)
#include "tst_thema.moc"
