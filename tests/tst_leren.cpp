// SPDX-License-Identifier: GPL-3.0-or-later
// Learning the tables in the window: the chosen tables, missed sums that
// come back, and the fact map.

#include "venster.h"

#include <QAbstractItemView>
#include <QApplication>

class TstLeren : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void standaardZoalsVroeger();
    void tafelsKiezen_data();
    void tafelsKiezen();
    void tafelsEnkelBijGeheleGetallen();
    void gemisteSommenKomenTerug();
    void kaartNaEenBlad();
    void kaartMetGroteGetallen();
    void kaartSluitMetEscape();
};

namespace {

const QString Tafels = QStringLiteral("Tafels");
const QString HerhaalFouten = QStringLiteral("HerhaalFouten");
const QString Feitenkaart = QStringLiteral("Feitenkaart");

// Moves the series on, so that a restart shows.
void ReeksVerder(const Venster& v)
{
    v.klik(QStringLiteral("Kontroleer"));
    v.klik(QStringLiteral("VolgendeOefening"));
}

QAbstractItemView* OpenKaart(const Venster& v)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    return v.form()->findChild<QAbstractItemView*>(Feitenkaart);
}

QString Cel(const QAbstractItemView* kaart, int rij, int kolom)
{
    return kaart->model()->index(rij, kolom).data(Qt::AccessibleTextRole).toString();
}

QStringList Koppen(const QAbstractItemModel* model, Qt::Orientation richting)
{
    QStringList koppen;
    const int aantal = richting == Qt::Horizontal ? model->columnCount() : model->rowCount();
    for (int k = 0; k < aantal; ++k)
        koppen << model->headerData(k, richting).toString();
    return koppen;
}

} // namespace

void TstLeren::initTestCase()
{
    Programmastijl();
}

// The new controls start at what leaves the program as it was, and the map
// is not built before it is asked for.
void TstLeren::standaardZoalsVroeger()
{
    Venster v;
    QVERIFY(v.toon());
    QCOMPARE(v.zoek<QLineEdit>(Tafels)->text(), QString());
    QVERIFY(v.zoek<QLineEdit>(Tafels)->isEnabled());
    QVERIFY(!v.zoek<QCheckBox>(HerhaalFouten)->isChecked());
    QVERIFY(!v.form()->findChild<QWidget*>(Feitenkaart));
}

void TstLeren::tafelsKiezen_data()
{
    QTest::addColumn<QString>("invoer");
    QTest::addColumn<QString>("getoond");    // the field after leaving it
    QTest::addColumn<QString>("reeks");      // the series number after
    QTest::addColumn<QList<int>>("tafels");  // every sum has one of these
    QTest::newRow("one table") << "7" << "7" << "1" << QList<int>{7};
    QTest::newRow("a range, shown plainly") << "2 t/m 4" << "2-4" << "1" << QList<int>{2, 3, 4};
    QTest::newRow("two with a comma") << "6,8" << "6, 8" << "1" << QList<int>{6, 8};
    QTest::newRow("no list: refused") << "zeven" << "" << "2" << QList<int>{};
    QTest::newRow("emptied: every table") << "" << "" << "2" << QList<int>{};
}

void TstLeren::tafelsKiezen()
{
    QFETCH(QString, invoer);
    QFETCH(QString, getoond);
    QFETCH(QString, reeks);
    QFETCH(QList<int>, tafels);
    Venster v;
    QVERIFY(v.toon());
    ReeksVerder(v);
    v.instel(Tafels, invoer);
    QCOMPARE(v.zoek<QLineEdit>(Tafels)->text(), getoond);
    QCOMPARE(v.tekst(QStringLiteral("Reeksteller")), reeks);
    if (tafels.isEmpty())
        return;
    for (int blad = 0; blad < 5; ++blad) {
        for (int rij = 1; rij <= 10; ++rij) {
            const int a = v.term1(rij)->text().toInt();
            const int b = v.term2(rij)->text().toInt();
            QVERIFY2(tafels.contains(a) || tafels.contains(b), qPrintable(v.sommen().join(' ')));
        }
        ReeksVerder(v);
    }
    // Entering the same tables again is no change: the series goes on.
    v.instel(Tafels, getoond);
    QCOMPARE(v.tekst(QStringLiteral("Reeksteller")), QStringLiteral("6"));
}

// Tables mean nothing for numbers with decimals: the field is off then,
// and the tables in force return with whole numbers.
void TstLeren::tafelsEnkelBijGeheleGetallen()
{
    Venster v;
    QVERIFY(v.toon());
    v.instel(Tafels, QStringLiteral("9"));
    v.klik(QStringLiteral("GeheleGetallen"));
    QVERIFY(!v.zoek<QLineEdit>(Tafels)->isEnabled());
    v.instel(QStringLiteral("CijfersNaDeKomma"), QStringLiteral("2"));
    bool zonderNegen = false;
    for (int rij = 1; rij <= 10; ++rij)
        zonderNegen = zonderNegen || (!v.term1(rij)->text().startsWith('9') && !v.term2(rij)->text().startsWith('9'));
    QVERIFY2(zonderNegen, qPrintable(v.sommen().join(' ')));
    v.klik(QStringLiteral("GeheleGetallen"));
    QVERIFY(v.zoek<QLineEdit>(Tafels)->isEnabled());
    for (int rij = 1; rij <= 10; ++rij)
        QVERIFY(v.term1(rij)->text() == QLatin1String("9") || v.term2(rij)->text() == QLatin1String("9"));
}

// All ten missed: five come back on the next sheet and five on the one
// after; answered right there, none comes back again.
void TstLeren::gemisteSommenKomenTerug()
{
    Venster v;
    QVERIFY(v.toon());
    v.instel(QStringLiteral("MaxTerm1"), QStringLiteral("999"));
    v.instel(QStringLiteral("MaxTerm2"), QStringLiteral("999"));
    v.klik(HerhaalFouten);
    const QStringList gemist = v.sommen();
    ReeksVerder(v);
    QStringList terug;
    for (int blad = 0; blad < 2; ++blad) {
        const QStringList sommen = v.sommen();
        int opBlad = 0;
        for (int rij = 1; rij <= 10; ++rij) {
            const qint64 product = v.term1(rij)->text().toLongLong() * v.term2(rij)->text().toLongLong();
            v.typ(rij, QString::number(product));
            if (gemist.contains(sommen[rij - 1])) {
                terug << sommen[rij - 1];
                ++opBlad;
            }
        }
        QCOMPARE(opBlad, 5);
        ReeksVerder(v);
    }
    QCOMPARE(QSet<QString>(terug.begin(), terug.end()), QSet<QString>(gemist.begin(), gemist.end()));
    for (const QString& som : v.sommen())
        QVERIFY2(!gemist.contains(som), qPrintable(som));
}

// A checked sheet with known sums: each cell says its sum and its counts,
// checking again counts nothing twice, and an answer put right counts as
// wrong, then right.
void TstLeren::kaartNaEenBlad()
{
    Venster v;
    QVERIFY(v.toon());
    for (int rij = 1; rij <= 10; ++rij)
        v.zetSom(rij, QStringLiteral("7,5"), QStringLiteral("2"));
    v.zetSom(1, QStringLiteral("7"), QStringLiteral("8"));
    v.zetSom(2, QStringLiteral("-7"), QStringLiteral("3"));
    v.zetSom(3, QStringLiteral("3"), QStringLiteral("7"));
    v.typ(1, QStringLiteral("56"));
    v.typ(2, QStringLiteral("21"));
    v.klik(QStringLiteral("Kontroleer"));
    v.klik(QStringLiteral("Kontroleer"));

    QAbstractItemView* kaart = OpenKaart(v);
    QVERIFY(kaart);
    QVERIFY(kaart->isVisible());
    QCOMPARE(QApplication::focusWidget(), kaart);
    const QStringList nulTotTien{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    QCOMPARE(Koppen(kaart->model(), Qt::Horizontal), nulTotTien);
    QCOMPARE(Koppen(kaart->model(), Qt::Vertical), nulTotTien);
    QCOMPARE(Cel(kaart, 7, 8), QStringLiteral("7 keer 8: 1 keer goed, 0 keer fout"));
    QCOMPARE(Cel(kaart, 7, 3), QStringLiteral("7 keer 3: 0 keer goed, 1 keer fout"));
    QCOMPARE(Cel(kaart, 3, 7), QStringLiteral("3 keer 7: 0 keer goed, 1 keer fout"));
    QCOMPARE(Cel(kaart, 8, 7), QStringLiteral("8 keer 7: nog niet gemaakt"));
    const QString goed = kaart->model()->index(7, 8).data().toString();
    const QString fout = kaart->model()->index(7, 3).data().toString();
    QVERIFY(!goed.isEmpty() && !fout.isEmpty() && goed != fout);
    QCOMPARE(kaart->model()->index(8, 7).data().toString(), QString());

    // The map follows a new check while it is open.
    QTest::keyClick(kaart, Qt::Key_Escape);
    v.typ(2, QStringLiteral("-21"));
    v.klik(QStringLiteral("Kontroleer"));
    kaart = OpenKaart(v);
    QCOMPARE(Cel(kaart, 7, 3), QStringLiteral("7 keer 3: 1 keer goed, 1 keer fout"));
    QCOMPARE(Cel(kaart, 7, 8), QStringLiteral("7 keer 8: 1 keer goed, 0 keer fout"));
    const QString foutDanGoed = kaart->model()->index(7, 3).data().toString();
    QVERIFY(foutDanGoed != goed && foutDanGoed != fout);

    // A second window starts with a map of its own.
    Venster ander;
    QVERIFY(ander.toon());
    QAbstractItemView* leeg = OpenKaart(ander);
    QCOMPARE(Cel(leeg, 7, 8), QStringLiteral("7 keer 8: nog niet gemaakt"));
}

// Numbers above twenty share the last row or column, so a large range
// still fits on one map.
void TstLeren::kaartMetGroteGetallen()
{
    Venster v;
    QVERIFY(v.toon());
    v.zetSom(1, QStringLiteral("15"), QStringLiteral("4"));
    v.zetSom(2, QStringLiteral("250"), QStringLiteral("4"));
    v.zetSom(3, QStringLiteral("31"), QStringLiteral("4"));
    v.klik(QStringLiteral("Kontroleer"));
    QAbstractItemView* kaart = OpenKaart(v);
    const QStringList rijen = Koppen(kaart->model(), Qt::Vertical);
    QCOMPARE(rijen.size(), 22);
    QCOMPARE(rijen.at(20), QStringLiteral("20"));
    QCOMPARE(rijen.last(), QStringLiteral("> 20"));
    QCOMPARE(Cel(kaart, 15, 4), QStringLiteral("15 keer 4: 0 keer goed, 1 keer fout"));
    QCOMPARE(Cel(kaart, 21, 4), QStringLiteral("meer dan 20 keer 4: 0 keer goed, 2 keer fout"));
}

// Escape closes the map and the focus is back where the pupil was, without
// entering the field anew: VOLGENDE OEFENING stays.
void TstLeren::kaartSluitMetEscape()
{
    Venster v;
    QVERIFY(v.toon());
    v.typ(4, QStringLiteral("12"));
    QAbstractItemView* kaart = OpenKaart(v);
    QCOMPARE(QApplication::focusWidget(), kaart);
    QTest::keyClick(kaart, Qt::Key_Escape);
    QVERIFY(!kaart->isVisible());
    QCOMPARE(QApplication::focusWidget(), v.antwoord(4));
    QCOMPARE(v.antwoord(4)->text(), QStringLiteral("12"));

    QTest::keyClick(v.antwoord(4), Qt::Key_F2);
    auto* volgende = v.zoek<QPushButton>(QStringLiteral("VolgendeOefening"));
    QVERIFY(volgende->isVisible());
    QWidget* controleer = QApplication::focusWidget();
    OpenKaart(v);
    QTest::keyClick(kaart, Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), controleer);
    QVERIFY(volgende->isVisible());

    // The button opens and closes the map as well.
    v.klik(QStringLiteral("Kaartknop"));
    QVERIFY(kaart->isVisible());
    v.klik(QStringLiteral("Kaartknop"));
    QVERIFY(!kaart->isVisible());
}

QTEST_MAIN(TstLeren)
#include "tst_leren.moc"
