// SPDX-License-Identifier: GPL-3.0-or-later
// When the main window counts as activated, without any window.

#include "activatie.h"

#include <QtTest>

class TstActivatie : public QObject {
    Q_OBJECT

private slots:
    void gevolgen_data();
    void gevolgen();
};

// Steps, separated by blanks, each with its outcome in "uitkomst":
//   h  the focus goes to the main window      H  the same while the print dialog is open
//   e  to another form of ours                v  to a message box or system dialog
//   0  to another program                     g  the print dialog closes
//   n  right after the close, no focus yet    N  right after the close, the focus there
//   t  the window is shown                    w  the wait after the first showing
// Outcomes: - nothing, A activation, D the dialog gets the focus back,
// F the main window asks for the focus, T the first showing.
void TstActivatie::gevolgen_data()
{
    QTest::addColumn<QString>("stappen");
    QTest::addColumn<QString>("uitkomst");

    QTest::newRow("first focus") << "h" << "A";
    QTest::newRow("back from another program") << "h 0 h" << "A - -";
    QTest::newRow("back from a message box") << "h v h" << "A - -";
    QTest::newRow("back from a form of ours") << "h e h" << "A - A";
    QTest::newRow("focus while the dialog is open") << "h e H" << "A - D";
    QTest::newRow("dialog closed, then the focus") << "h g 0 h" << "A - - A";
    QTest::newRow("the owed activation comes once") << "h g h h" << "A - A -";
    QTest::newRow("closed with the focus already there") << "h g N h" << "A - A -";
    QTest::newRow("closed without the focus") << "h g n h" << "A - F A";
    QTest::newRow("owed activation already taken") << "h g h N" << "A - A -";
    QTest::newRow("shown once") << "t t" << "T -";
    QTest::newRow("nobody activates") << "t w h" << "T A -";
    QTest::newRow("activated before the wait") << "t h w" << "T A -";
}

void TstActivatie::gevolgen()
{
    QFETCH(QString, stappen);
    using G = Activatieregels::Gevolg;
    using V = Activatieregels::Venster;
    const auto teken = [](G gevolg) {
        switch (gevolg) {
        case G::Niets: return QStringLiteral("-");
        case G::Activeer: return QStringLiteral("A");
        case G::DialoogTerug: return QStringLiteral("D");
        case G::VraagFocus: return QStringLiteral("F");
        }
        return QStringLiteral("?");
    };
    Activatieregels regels;
    QStringList uitkomst;
    for (const QString& stap : stappen.split(QLatin1Char(' '))) {
        switch (stap.front().toLatin1()) {
        case 'h': uitkomst << teken(regels.FocusNaar(V::Hoofdvenster, false)); break;
        case 'H': uitkomst << teken(regels.FocusNaar(V::Hoofdvenster, true)); break;
        case 'e': uitkomst << teken(regels.FocusNaar(V::EigenForm, false)); break;
        case 'v': uitkomst << teken(regels.FocusNaar(V::Ander, false)); break;
        case '0': uitkomst << teken(regels.FocusNaar(V::Geen, false)); break;
        case 'g': regels.DialoogGesloten(); uitkomst << QStringLiteral("-"); break;
        case 'n': uitkomst << teken(regels.NaDialoog(false)); break;
        case 'N': uitkomst << teken(regels.NaDialoog(true)); break;
        case 't': uitkomst << (regels.EersteTonen() ? QStringLiteral("T") : QStringLiteral("-")); break;
        case 'w': uitkomst << teken(regels.NiemandActiveerde()); break;
        default: QFAIL("unknown step");
        }
    }
    QTEST(uitkomst.join(QLatin1Char(' ')), "uitkomst");
}

QTEST_MAIN(TstActivatie)
#include "tst_activatie.moc"
