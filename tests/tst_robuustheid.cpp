// A long run of random clicks and keys: the window never shows an error
// box and keeps its promises after every step. The program's clock seed is
// fixed too, so a failing seed replays the same run.

#include "getallen.h"
#include "venster.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTimer>
#include <QWindow>

class TstRobuustheid : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void willekeurigGebruik_data();
    void willekeurigGebruik();
};

namespace {

const char* const Doelen[] = {
    "MaxTerm1", "MaxTerm2", "TimerMinuten", "CijfersNaDeKomma", "Positief", "Negatief", "PositiefNegatief",
    "GeheleGetallen", "VermenigvuldigtalGroterDanVermenigvuldiger", "Kontroleer", "VolgendeOefening",
    "Oef1Result", "Oef2Result", "Oef5Result", "Oef9Result", "Oef10Result", "Help", "Image3", "Image1",
};

const char* const Invoer[] = {"1", "2", "3", "7", "0", "12", "-", ",", ".", "e", "a", " ", "$F", "-4", "999999"};

const char* const Instelvelden[] = {"MaxTerm1", "MaxTerm2", "TimerMinuten", "CijfersNaDeKomma"};

// The test's own reading of the texts, independent of the program's parsers.
const QRegularExpression HeelGetal(QStringLiteral("^ *[+-]?([0-9]+|(\\$|0[xX]|[xX])[0-9A-Fa-f]+)$"));
const QRegularExpression Getal(QStringLiteral("^ *[+-]?([0-9]+,?[0-9]*|,[0-9]*)([eE][+-]?[0-9]*)? *$"));
const QRegularExpression Term(QStringLiteral("^(-?[1-9][0-9]*|0)(,[0-9]{1,3})?$"));
const QRegularExpression Teller(QStringLiteral("^-?[0-9]+$"));

bool Leest(const QRegularExpression& vorm, const QString& tekst)
{
    return vorm.match(tekst).hasMatch();
}

// What holds after every event, whatever the pupil did.
QString Beloftes(const Venster& v)
{
    QWidget* focus = QApplication::focusWidget();
    for (const char* naam : Instelvelden) {
        auto* veld = v.zoek<QLineEdit>(naam);
        if (veld != focus && !Leest(HeelGetal, veld->text()))
            return QStringLiteral("%1 left as '%2'").arg(naam, veld->text());
    }
    auto* cijfers = v.zoek<QLineEdit>("CijfersNaDeKomma");
    if (cijfers != focus && !Leest(QRegularExpression(QStringLiteral("^[0-3]$")), cijfers->text()))
        return QStringLiteral("digits after the comma accepted as '%1'").arg(cijfers->text());
    int tekens = 0;
    for (const char* naam : {"Positief", "Negatief", "PositiefNegatief"})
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
    return {};
}

std::uint64_t ZaadVanDeTest = 0;

} // namespace

void TstRobuustheid::cleanup()
{
    ZetZaadBron(nullptr);
}

void TstRobuustheid::willekeurigGebruik_data()
{
    QTest::addColumn<quint32>("zaad");
    for (quint32 zaad = 1; zaad <= 8; ++zaad)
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

    Venster v;
    QVERIFY(v.toon());
    QString foutmelding;
    QTimer bewaker;
    connect(&bewaker, &QTimer::timeout, [&] {
        if (auto* doos = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            foutmelding = doos->text();
            doos->accept();
        }
    });
    bewaker.start(20);

    QWindow* venster = v.form()->windowHandle();
    const auto doel = [&] { return v.zoek(QString::fromLatin1(Doelen[toeval.bounded(int(std::size(Doelen)))])); };
    const auto plek = [&](QWidget* widget) {
        return widget->mapTo(v.form(), QPoint(toeval.bounded(widget->width()), toeval.bounded(widget->height())));
    };
    for (int stap = 0; stap < 1500; ++stap) {
        QWidget* focus = QApplication::focusWidget();
        QWidget* widget = doel();
        switch (toeval.bounded(9)) {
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
                    Qt::Key_Return, Qt::Key_Tab, Qt::Key_Backspace, Qt::Key_Escape,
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
        default:
            if (widget->isVisible())
                QTest::mouseClick(venster, Qt::MiddleButton, {}, plek(widget));
            break;
        }
        while (QWidget* menu = QApplication::activePopupWidget())
            menu->close();
        const QString gebroken = Beloftes(v);
        const QString waar = QStringLiteral("seed %1, step %2: ").arg(zaad).arg(stap);
        QVERIFY2(gebroken.isEmpty(), qPrintable(waar + gebroken));
        QVERIFY2(foutmelding.isEmpty(), qPrintable(waar + foutmelding));
    }
}

QTEST_MAIN(TstRobuustheid)
#include "tst_robuustheid.moc"
