// A long run of random clicks and keys: the window never shows an error
// box and keeps its promises after every step.

#include "controle.h"
#include "getallen.h"
#include "venster.h"

#include <QApplication>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QTimer>

class TstRobuustheid : public QObject {
    Q_OBJECT

private slots:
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

// What holds after every event, whatever the pupil did.
QString Beloftes(const Venster& v)
{
    QWidget* focus = QApplication::focusWidget();
    for (const char* naam : {"MaxTerm1", "MaxTerm2", "TimerMinuten", "CijfersNaDeKomma"}) {
        auto* veld = v.zoek<QLineEdit>(naam);
        if (veld != focus && GeenGeheelGetal(veld->text().toStdString()))
            return QStringLiteral("%1 left as '%2'").arg(naam, veld->text());
    }
    auto* cijfers = v.zoek<QLineEdit>("CijfersNaDeKomma");
    if (cijfers != focus && LeesGeheelGetal(cijfers->text().toStdString()) > 3)
        return QStringLiteral("digits after the comma above 3");
    int tekens = 0;
    for (const char* naam : {"Positief", "Negatief", "PositiefNegatief"})
        tekens += v.zoek<QCheckBox>(naam)->isChecked() ? 1 : 0;
    if (tekens != 1)
        return QStringLiteral("%1 sign boxes checked").arg(tekens);
    for (int rij = 1; rij <= 10; ++rij) {
        if (v.antwoord(rij) != focus && GeenGetal(v.antwoord(rij)->text().toStdString())
            && !v.antwoord(rij)->text().isEmpty())
            return QStringLiteral("row %1 left as '%2'").arg(rij).arg(v.antwoord(rij)->text());
        if (v.term1(rij)->text().startsWith("-0") || v.term2(rij)->text().startsWith("-0"))
            return QStringLiteral("signed zero in row %1").arg(rij);
    }
    const int punten = v.tekst("Label6").toInt();
    const int maximum = v.tekst("Label8").toInt();
    if (punten < 0 || punten > maximum || maximum != 10 * v.tekst("Reeksteller").toInt())
        return QStringLiteral("points %1 of %2 in series %3").arg(punten).arg(maximum).arg(v.tekst("Reeksteller"));
    return {};
}

} // namespace

void TstRobuustheid::willekeurigGebruik_data()
{
    QTest::addColumn<quint32>("zaad");
    for (quint32 zaad : {1u, 2u, 3u})
        QTest::addRow("seed %u", zaad) << zaad;
}

void TstRobuustheid::willekeurigGebruik()
{
    QFETCH(quint32, zaad);
    QRandomGenerator toeval(zaad);
    ZaaiWillekeurigMet(zaad);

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

    for (int stap = 0; stap < 1500; ++stap) {
        QWidget* focus = QApplication::focusWidget();
        switch (toeval.bounded(4)) {
        case 0: {
            QWidget* doel = v.zoek(QString::fromLatin1(Doelen[toeval.bounded(int(std::size(Doelen)))]));
            if (doel->isVisible())
                QTest::mouseClick(doel, Qt::LeftButton, {}, QPoint(doel->width() / 2, doel->height() / 2));
            break;
        }
        case 1:
            if (focus)
                QTest::keyClicks(focus, QString::fromLatin1(Invoer[toeval.bounded(int(std::size(Invoer)))]));
            break;
        default:
            if (focus) {
                const Qt::Key toetsen[] = {Qt::Key_Return, Qt::Key_Tab, Qt::Key_Backspace, Qt::Key_Escape};
                QTest::keyClick(focus, toetsen[toeval.bounded(4)]);
            }
            break;
        }
        const QString gebroken = Beloftes(v);
        QVERIFY2(gebroken.isEmpty(), qPrintable(QStringLiteral("step %1: %2").arg(stap).arg(gebroken)));
        QVERIFY2(foutmelding.isEmpty(), qPrintable(foutmelding));
    }
}

QTEST_MAIN(TstRobuustheid)
#include "tst_robuustheid.moc"
