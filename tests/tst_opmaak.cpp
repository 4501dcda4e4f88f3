// SPDX-License-Identifier: GPL-3.0-or-later
// The layout of both windows against the reviewed description in
// tests/opmaak.txt: every control's place, texts, fonts, colours, cursor,
// tooltip, focus, help text and accessible name. With
// MAALVINK_OPMAAK_BIJWERKEN=1 the test writes the live description into the
// file instead; review the change with git diff before committing it.

#include "getallen.h"
#include "opmaak.h"
#include "printdialoog.h"
#include "venster.h"

#include <QFile>
#include <QSaveFile>
#include <QTextLayout>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

const QString Bestand = QStringLiteral(MAALVINK_OPMAAK);

bool Bijwerken()
{
    return qEnvironmentVariableIntValue("MAALVINK_OPMAAK_BIJWERKEN") == 1;
}

// The sections of the file, "[Form1]" and the like, each its lines.
using Secties = QList<std::pair<QString, QStringList>>;

Secties Lees()
{
    Secties secties;
    QFile bestand(Bestand);
    if (!bestand.open(QIODevice::ReadOnly | QIODevice::Text))
        return secties;
    const QStringList regels = QString::fromUtf8(bestand.readAll()).split(QLatin1Char('\n'));
    for (const QString& regel : regels) {
        if (regel.startsWith(QLatin1Char('[')) && regel.endsWith(QLatin1Char(']')))
            secties.append({regel.mid(1, regel.size() - 2), {}});
        else if (!regel.isEmpty() && !regel.startsWith(QLatin1Char('#')) && !secties.isEmpty())
            secties.last().second << regel;
    }
    return secties;
}

bool Schrijf(const Secties& secties)
{
    QString tekst = QStringLiteral(
        "# The layout of Maalvink's windows, one line per control, in stacking order.\n"
        "# Written by tests/tst_opmaak; rewrite with MAALVINK_OPMAAK_BIJWERKEN=1 and review the diff.\n");
    for (const auto& [naam, regels] : secties)
        tekst += QStringLiteral("\n[%1]\n").arg(naam) + regels.join(QLatin1Char('\n')) + QLatin1Char('\n');
    QSaveFile bestand(Bestand);
    return bestand.open(QIODevice::WriteOnly) && bestand.write(tekst.toUtf8()) >= 0 && bestand.commit();
}

// The differing lines with three lines of context, as diff -u shows them.
QString Verschil(const QStringList& oud, const QStringList& nieuw)
{
    const qsizetype n = oud.size(), m = nieuw.size();
    std::vector<std::vector<int>> lcs(std::size_t(n + 1), std::vector<int>(std::size_t(m + 1), 0));
    for (qsizetype i = n - 1; i >= 0; --i)
        for (qsizetype j = m - 1; j >= 0; --j)
            lcs[i][j] = oud[i] == nieuw[j] ? lcs[i + 1][j + 1] + 1 : std::max(lcs[i + 1][j], lcs[i][j + 1]);
    QList<std::pair<QChar, QString>> stappen;
    qsizetype i = 0, j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && oud[i] == nieuw[j]) {
            stappen.append({QLatin1Char(' '), oud[i++]});
            ++j;
        } else if (i < n && (j == m || lcs[i + 1][j] >= lcs[i][j + 1])) {
            stappen.append({QLatin1Char('-'), oud[i++]});
        } else {
            stappen.append({QLatin1Char('+'), nieuw[j++]});
        }
    }
    QString uit = QStringLiteral("--- %1\n+++ live window\n").arg(Bestand);
    bool overgeslagen = false;
    for (qsizetype k = 0; k < stappen.size(); ++k) {
        bool dichtbij = false;
        for (qsizetype d = std::max<qsizetype>(0, k - 3); d <= std::min(stappen.size() - 1, k + 3); ++d)
            dichtbij = dichtbij || stappen[d].first != QLatin1Char(' ');
        if (!dichtbij) {
            overgeslagen = true;
            continue;
        }
        if (std::exchange(overgeslagen, false))
            uit += QStringLiteral("@@\n");
        uit += stappen[k].first + stappen[k].second + QLatin1Char('\n');
    }
    return uit;
}

// Labels whose height follows their wrapped text. Their height in pixels
// follows the font's line spacing as well (Debian 12's Liberation fonts 1.07
// give 94 where Debian 13's 2.1 give 90), so the description holds the
// lines the text takes; the test checks that the height is the text's.
const QStringList HoogteVolgtTekst{Naam::Label45};

int Regels(const QLabel& label)
{
    QTextLayout opmaak(label.text(), label.font());
    QTextOption optie;
    optie.setWrapMode(QTextOption::WordWrap);
    opmaak.setTextOption(optie);
    int regels = 0;
    opmaak.beginLayout();
    for (QTextLine regel = opmaak.createLine(); regel.isValid(); regel = opmaak.createLine()) {
        regel.setLineWidth(label.contentsRect().width());
        ++regels;
    }
    opmaak.endLayout();
    return regels;
}

// The size of a label whose height follows its text, as lines: "maat=543x94"
// becomes "maat=543xtekst regels=5".
void HoogteAlsRegels(QStringList& live, const QLabel& label)
{
    const QString naam = label.objectName() + QLatin1Char(' ');
    const QString pixels = QStringLiteral(" maat=%1x%2 ").arg(label.width()).arg(label.height());
    const QString regels = QStringLiteral(" maat=%1xtekst regels=%2 ").arg(label.width()).arg(Regels(label));
    for (QString& regel : live) {
        if (regel.startsWith(naam))
            regel.replace(pixels, regels);
    }
}

std::uint64_t VastZaad()
{
    return 20240607;
}

} // namespace

class TstOpmaak : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void opmaak_data();
    void opmaak();
};

void TstOpmaak::initTestCase()
{
    Programmastijl();
    // The sums, and with them the names of the verdict labels, are the same
    // at every run.
    ZetZaadBron(VastZaad);
}

void TstOpmaak::cleanupTestCase()
{
    ZetZaadBron(nullptr);
}

void TstOpmaak::opmaak_data()
{
    QTest::addColumn<QString>("sectie");
    QTest::newRow("main window") << QString(Naam::Form1);
    QTest::newRow("print dialog") << QString(Naam::PrintDialoog1);
}

void TstOpmaak::opmaak()
{
    QFETCH(QString, sectie);

    QStringList live;
    if (sectie == Naam::Form1) {
        // As the program shows it: built, shown and active, the first sheet made.
        Venster v;
        QVERIFY(v.toon());
        // Such a label is laid out when its panel is first shown; show the
        // panel once, so the label has the size it has whenever it is seen.
        for (const QString& naam : HoogteVolgtTekst) {
            QWidget* paneel = v.zoek<QLabel>(naam)->parentWidget();
            paneel->show();
            paneel->hide();
        }
        live = Opmaak::Beschrijf(v.form(), [&v](QWidget* besturing) { return v.hulpOnder(besturing); });
        for (const QString& naam : HoogteVolgtTekst) {
            const auto* label = v.zoek<QLabel>(naam);
            QCOMPARE(label->height(), label->heightForWidth(label->width()));
            HoogteAlsRegels(live, *label);
        }
    } else {
        PrintOverdracht overdracht;
        QWidget hoofdvenster;
        hoofdvenster.show();
        QVERIFY(QTest::qWaitForWindowActive(&hoofdvenster));
        TPrintDialoog1 dialoog(overdracht, &hoofdvenster);
        dialoog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialoog));
        live = Opmaak::Beschrijf(&dialoog);
    }

    Secties secties = Lees();
    const auto sectieVan = [&]() -> QStringList* {
        for (auto& [naam, regels] : secties) {
            if (naam == sectie)
                return &regels;
        }
        return nullptr;
    };
    if (Bijwerken()) {
        if (QStringList* regels = sectieVan())
            *regels = live;
        else
            secties.append({sectie, live});
        QVERIFY2(Schrijf(secties), qPrintable(Bestand));
        qInfo("%s: section [%s] written", qPrintable(Bestand), qPrintable(sectie));
        return;
    }
    const QStringList* vastgelegd = sectieVan();
    QVERIFY2(vastgelegd, qPrintable(QStringLiteral("no section [%1] in %2").arg(sectie, Bestand)));
    if (*vastgelegd != live) {
        qInfo().noquote() << Verschil(*vastgelegd, live);
        QFAIL("the live window differs from the reviewed description (diff above); "
              "MAALVINK_OPMAAK_BIJWERKEN=1 rewrites it");
    }
}

QTEST_MAIN(TstOpmaak)
#include "tst_opmaak.moc"
