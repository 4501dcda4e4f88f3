// SPDX-License-Identifier: GPL-3.0-or-later
// A long run of random clicks and keys: the window never shows an error
// box and keeps its promises after every step. The program's clock seed is
// fixed too, so a failing seed replays the same run.

#include "getallen.h"
#include "klok.h"
#include "dialoogwachter.h"
#include "nepklok.h"
#include "venster.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QTemporaryDir>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

class TstRobuustheid : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void willekeurigGebruik_data();
    void willekeurigGebruik();
};

namespace {

const QString Doelen[] = {
    Naam::MaxTerm1, Naam::MaxTerm2, Naam::TimerMinuten, Naam::CijfersNaDeKomma, Naam::Positief, Naam::Negatief, Naam::PositiefNegatief,
    Naam::GeheleGetallen, Naam::VermenigvuldigtalGroterDanVermenigvuldiger, Naam::Kontroleer, Naam::VolgendeOefening,
    Naam::Result(1), Naam::Result(2), Naam::Result(5), Naam::Result(9), Naam::Result(10), Naam::Help, Naam::Image3, Naam::Image1,
    Naam::Startknop, Naam::OKKnop1, Naam::Panel3, Naam::OKKnop, Naam::Info, Naam::Label6, Naam::Reeksteller, Naam::Groep1, Naam::Panel2,
};

const char* const Invoer[] = {"1", "2", "3", "5", "7", "0", "12", "-", "-1", ",", ".", "e", "a", " ", "$F", "-4",
                             "999999"};

const QString Instelvelden[] = {Naam::MaxTerm1, Naam::MaxTerm2, Naam::TimerMinuten, Naam::CijfersNaDeKomma};

// The test's own reading of the texts, independent of the program's parsers.
const QRegularExpression HeelGetal(QStringLiteral("^ *[+-]?([0-9]+|(\\$|0[xX]|[xX])[0-9A-Fa-f]+)$"));
const QRegularExpression Getal(QStringLiteral("^ *[+-]?([0-9]+,?[0-9]*|,[0-9]*)([eE][+-]?[0-9]*)? *$"));
const QRegularExpression Term(QStringLiteral("^(-?[1-9][0-9]*|0)(,[0-9]{1,3})?$"));
const QRegularExpression Teller(QStringLiteral("^-?[0-9]+$"));

bool Leest(const QRegularExpression& vorm, const QString& tekst)
{
    return vorm.match(tekst).hasMatch();
}

// Works the print dialog every way: its controls, its keys, a close by the
// window manager, or a click that activates the disabled main window.
void BeantwoordDialoog(QWidget* dialoog, const Venster& v, QRandomGenerator& toeval)
{
    const QString besturingen[] = {Naam::Edit1, Naam::CheckBox1, Naam::OKKnop, Naam::CancelKnop};
    switch (toeval.bounded(5)) {
    case 0:
        QTest::mouseClick(dialoog->findChild<QWidget*>(besturingen[toeval.bounded(4)]), Qt::LeftButton);
        break;
    case 1:
    case 2: {
        const Qt::Key toetsen[] = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Space, Qt::Key_A};
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : dialoog, toetsen[toeval.bounded(5)]);
        break;
    }
    case 3: {
        QCloseEvent sluiten;
        QApplication::sendEvent(dialoog->windowHandle(), &sluiten);
        break;
    }
    default:
        v.form()->activateWindow();
        break;
    }
}

// The print dialog and the main window: never two dialogs, and the main
// window is disabled exactly while one is open.
QString DialoogBeloftes(const Venster& v)
{
    int open = 0;
    for (QWidget* venster : QApplication::topLevelWidgets())
        open += qobject_cast<TPrintDialoog1*>(venster) && venster->isVisible() ? 1 : 0;
    if (open > 1)
        return QStringLiteral("%1 print dialogs open").arg(open);
    if (open == 0 && !v.form()->isEnabled())
        return QStringLiteral("the main window is disabled with no print dialog open");
    return {};
}

const QRegularExpression Kloktekst(QStringLiteral("^([0-9]{2}:[0-9]{2}:[0-9]{2})?$"));
const QRegularExpression Percentage(QStringLiteral("^(100|[0-9]{1,2}(,[0-9])?)$"));

// The states of a timed run: practice, running, results, stopping.
QString WedstrijdBeloftes(const Venster& v)
{
    const bool klok = !v.zoek(Naam::KlokVenster)->isHidden();
    const bool reset = !v.zoek(Naam::OKKnop1)->isHidden();
    const bool uitslag = !v.zoek(Naam::Panel3)->isHidden();
    const bool instellingen = v.zoek(Naam::Instellingen)->isEnabledTo(v.form());
    const bool blad = v.zoek(Naam::Panel1)->isEnabledTo(v.form());
    const bool controleer = !v.zoek(Naam::Kontroleer)->isHidden();
    if (klok != reset || instellingen == klok)
        return QStringLiteral("clock %1, RESET %2, settings enabled %3").arg(klok).arg(reset).arg(instellingen);
    if (uitslag == blad || uitslag == controleer || (uitslag && !reset))
        return QStringLiteral("results %1, sheet enabled %2, CONTROLEER %3").arg(uitslag).arg(blad).arg(controleer);
    if (uitslag && (v.zoek<QTimer>(Naam::Timer1)->isActive() || !v.zoek(Naam::VolgendeOefening)->isHidden()))
        return QStringLiteral("results with the timer or VOLGENDE OEFENING still going");
    if (!Leest(Kloktekst, v.tekst(Naam::KlokVenster)))
        return QStringLiteral("the clock reads '%1'").arg(v.tekst(Naam::KlokVenster));
    if (uitslag) {
        const QString behaald = v.tekst(Naam::Label48);
        const QString gemaakt = v.tekst(Naam::Label49);
        const QString deel = v.tekst(Naam::Label51);
        if (!Leest(Teller, behaald) || !Leest(Teller, gemaakt) || behaald.toInt() > gemaakt.toInt()
            || !Leest(Percentage, deel))
            return QStringLiteral("results %1 of %2, %3 %").arg(behaald, gemaakt, deel);
    }
    return {};
}

// The help box holds nothing but a control's help text or what the last
// print did, and the focus is never left on a control that cannot be seen.
QString HulpBeloftes(const Venster& v)
{
    auto* help = v.zoek<QTextEdit>(Naam::Help);
    const QString tekst = help->toPlainText();
    if (!help->isReadOnly())
        return QStringLiteral("the help box can be typed into");
    static const QRegularExpression afdrukbericht(
        QStringLiteral("^(Het werkblad|\\d+ werkbladen|De printer|De afdrukopdracht) .*\\.$"));
    if (!tekst.isEmpty() && !afdrukbericht.match(tekst).hasMatch()) {
        const QList<QWidget*> alle = v.form()->findChildren<QWidget*>();
        if (std::none_of(alle.begin(), alle.end(), [&](QWidget* w) {
                const std::optional<QString> hulp = Fabriek::Hulp(w);
                return hulp && *hulp == tekst;
            }))
            return QStringLiteral("the help box reads '%1'").arg(tekst.left(40));
    }
    if (QWidget* focus = QApplication::focusWidget(); focus && focus->window() == v.form() && !focus->isVisible())
        return QStringLiteral("the focus is on the hidden %1").arg(focus->objectName());
    if (const QString dialoog = DialoogBeloftes(v); !dialoog.isEmpty())
        return dialoog;
    return WedstrijdBeloftes(v);
}

// What holds after every event, whatever the pupil did.
QString Beloftes(const Venster& v)
{
    QWidget* focus = QApplication::focusWidget();
    for (const QString& naam : Instelvelden) {
        auto* veld = v.zoek<QLineEdit>(naam);
        if (veld != focus && !Leest(HeelGetal, veld->text()))
            return QStringLiteral("%1 left as '%2'").arg(naam, veld->text());
    }
    auto* cijfers = v.zoek<QLineEdit>(Naam::CijfersNaDeKomma);
    if (cijfers != focus && !Leest(QRegularExpression(QStringLiteral("^[0-3]$")), cijfers->text()))
        return QStringLiteral("digits after the comma accepted as '%1'").arg(cijfers->text());
    int tekens = 0;
    for (const QString& naam : QStringList{Naam::Positief, Naam::Negatief, Naam::PositiefNegatief})
        tekens += v.zoek<QCheckBox>(naam)->isChecked() ? 1 : 0;
    if (tekens != 1)
        return QStringLiteral("%1 sign boxes checked").arg(tekens);
    for (int rij = 1; rij <= 10; ++rij) {
        const QString antwoord = v.antwoord(rij)->text();
        if (v.antwoord(rij) != focus && !antwoord.isEmpty() && !Leest(Getal, antwoord))
            return QStringLiteral("row %1 left as '%2'").arg(rij).arg(antwoord);
        for (const QLabel* term : {v.term1(rij), v.term2(rij)}) {
            if (!Leest(Term, term->text()))
                return QStringLiteral("row %1 has the term '%2'").arg(rij).arg(term->text());
        }
    }
    const QStringList stand = v.stand();
    for (const QString& getal : stand) {
        if (!Leest(Teller, getal))
            return QStringLiteral("series and points read %1").arg(stand.join(' '));
    }
    const int punten = stand[1].toInt();
    const int maximum = stand[2].toInt();
    if (punten < 0 || punten > maximum || maximum != 10 * stand[0].toInt())
        return QStringLiteral("points %1 of %2 in series %3").arg(punten).arg(maximum).arg(stand[0]);
    return HulpBeloftes(v);
}

std::uint64_t ZaadVanDeTest = 0;

} // namespace

void TstRobuustheid::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
}

void TstRobuustheid::cleanup()
{
    ZetZaadBron(nullptr);
    NepKlok::Los();
}

void TstRobuustheid::willekeurigGebruik_data()
{
    QTest::addColumn<quint32>("zaad");
    // Seed 50 once ended a run with CONTROLEER focused and hidden.
    for (quint32 zaad : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 50u})
        QTest::addRow("seed %u", zaad) << zaad;
}

void TstRobuustheid::willekeurigGebruik()
{
    QFETCH(quint32, zaad);
    QRandomGenerator toeval(zaad);
    ZaadVanDeTest = zaad;
    ZetZaadBron([]() -> std::uint64_t { return ZaadVanDeTest; });
    // The context menu's Cut and Copy fill the clipboard; start each run
    // from an empty one so a seed replays on its own.
    QGuiApplication::clipboard()->clear();

    // Time moves only when the run says so; the timer ticks by hand.
    NepKlok::Neem(1'000'000'000);

    Venster v;
    QVERIFY(v.toon());
    auto* timer = v.zoek<QTimer>(Naam::Timer1);
    timer->setInterval(24 * 3600 * 1000);
    // Error boxes are noted and closed; the printer setup is mostly
    // cancelled, sometimes sent to a PDF file.
    Dialoogwachter wachter;
    QTemporaryDir map;

    QWindow* venster = v.form()->windowHandle();
    const auto doel = [&] { return v.zoek(Doelen[toeval.bounded(int(std::size(Doelen)))]); };
    const auto plek = [&](QWidget* widget) {
        return widget->mapTo(v.form(), QPoint(toeval.bounded(widget->width()), toeval.bounded(widget->height())));
    };
    for (int stap = 0; stap < 1500; ++stap) {
        wachter.Pdf = toeval.bounded(3) == 0 ? map.filePath(QStringLiteral("blad%1.pdf").arg(stap)) : QString();
        QWidget* focus = QApplication::focusWidget();
        QWidget* widget = doel();
        if (QWidget* dialoog = OpenDialoog(); dialoog && toeval.bounded(3) > 0) {
            BeantwoordDialoog(dialoog, v, toeval);
            QCoreApplication::processEvents();
            const QString gebroken = Beloftes(v);
            QVERIFY2(gebroken.isEmpty(), qPrintable(QStringLiteral("seed %1, step %2: ").arg(zaad).arg(stap) + gebroken));
            continue;
        }
        switch (toeval.bounded(11)) {
        case 0:
        case 1:
            if (widget->isVisible())
                QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(widget->width() / 2, widget->height() / 2));
            break;
        case 2:
        case 3:
            if (focus)
                QTest::keyClicks(focus, QString::fromLatin1(Invoer[toeval.bounded(int(std::size(Invoer)))]));
            break;
        case 4:
        case 5:
            if (focus) {
                const QKeyCombination toetsen[] = {
                    Qt::Key_Return, Qt::Key_Tab, Qt::Key_Backspace, Qt::Key_Escape, Qt::KeypadModifier | Qt::Key_Enter,
                    Qt::SHIFT | Qt::Key_Return, Qt::CTRL | Qt::Key_M,
                    Qt::CTRL | Qt::Key_Z, Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y,
                };
                const QKeyCombination toets = toetsen[toeval.bounded(int(std::size(toetsen)))];
                QTest::keyClick(focus, toets.key(), toets.keyboardModifiers());
            }
            break;
        case 6:
            // The right button, and then one of the context menu's actions
            // or Escape.
            if (widget->isVisible()) {
                QTest::mouseClick(venster, Qt::RightButton, {}, plek(widget));
                if (QWidget* menu = QApplication::activePopupWidget()) {
                    for (int omlaag = toeval.bounded(8); omlaag > 0; --omlaag)
                        QTest::keyClick(menu, Qt::Key_Down);
                    QTest::keyClick(menu, toeval.bounded(2) ? Qt::Key_Return : Qt::Key_Escape);
                }
            }
            break;
        case 7:
            // A press that is released somewhere else.
            if (widget->isVisible()) {
                QTest::mousePress(venster, Qt::LeftButton, {}, plek(widget));
                QTest::mouseRelease(venster, Qt::LeftButton, {}, plek(doel()));
            }
            break;
        case 8:
            if (widget->isVisible())
                QTest::mouseClick(venster, Qt::MiddleButton, {}, plek(widget));
            break;
        case 9: {
            // The pointer moves with no button held; Qt drops a move to the
            // spot it is at, so it comes from one pixel aside.
            const QPoint punt = plek(widget->isVisible() ? widget : v.form());
            QTest::mouseMove(venster, punt + QPoint(1, 0));
            QTest::mouseMove(venster, punt);
            break;
        }
        default: {
            // Time passes, sometimes to the very end of a run or just past it.
            const std::int64_t stappen[] = {0, 1, 999, 1000, 30'000, 59'999, 60'000, 60'001, 90'000};
            NepKlok::Nu += stappen[toeval.bounded(int(std::size(stappen)))];
            if (timer->isActive())
                QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
            break;
        }
        }
        while (QWidget* menu = QApplication::activePopupWidget())
            menu->close();
        QCoreApplication::processEvents();
        const QString gebroken = Beloftes(v);
        const QString waar = QStringLiteral("seed %1, step %2: ").arg(zaad).arg(stap);
        QVERIFY2(gebroken.isEmpty(), qPrintable(waar + gebroken));
        QVERIFY2(wachter.Foutmeldingen.isEmpty(), qPrintable(waar + wachter.Foutmeldingen.join(' ')));
    }
}

QTEST_MAIN(TstRobuustheid)
#include "tst_robuustheid.moc"
#include "besturingsfabriek.h"
