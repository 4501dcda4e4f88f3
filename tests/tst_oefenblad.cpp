// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet in the window: sums, answer fields, checking, series and points.

#include "venster.h"

#include <QApplication>

// Qt Test runs these slots in the order declared. One ending in _data fills the table for its
// namesake, which then runs once for each row. Each test builds its own Venster and shows it
// before touching a field, works it by key and mouse, and reads back what the pupil would see:
// texts, colours, the focus and the points.
class TstOefenblad : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void sommenVolgenDeStandaard();
    void oordeelInHetVenster_data();
    void oordeelInHetVenster();
    void puntenOverDeReeks();
    void controleerTweemaalTeltEenmaal();
    void enterGaatNaarVolgendeRij_data();
    void enterGaatNaarVolgendeRij();
    void enterSelecteertVolgendAntwoord();
    void eersteRijHoudtSelectie_data();
    void eersteRijHoudtSelectie();
    void enterOpControleer();
    void verlatenMaaktNetjes_data();
    void verlatenMaaktNetjes();
    void klikMaaktLeegEnVerbergtVolgende();
    void volgendeOefeningMaaktNieuwBlad();
    void ongedaanMakenOpNieuwBlad_data();
    void ongedaanMakenOpNieuwBlad();
};

namespace {

// Types the right product into the first `goed` rows and a wrong one into
// the rest; the default sums are whole numbers.
void BeantwoordBlad(const Venster& v, int goed)
{
    // Rows count from 1, so with `goed` at 7, rows 1 to 7 are right and 8 to 10 are one too high.
    // toInt() gives 0 for a term with decimals, so this works only while the sums are whole
    // numbers.
    for (int rij = 1; rij <= 10; ++rij) {
        const int product = v.term1(rij)->text().toInt() * v.term2(rij)->text().toInt();
        v.typ(rij, QString::number(rij <= goed ? product : product + 1));
    }
}

} // namespace

void TstOefenblad::initTestCase()
{
    // Runs once, before the first window is built.
    Programmastijl();
}

// Draws 30 sheets of 10 sums, 600 terms in all, so that each value in the default range has ample
// chance to turn up.
void TstOefenblad::sommenVolgenDeStandaard()
{
    Venster v;
    QVERIFY(v.toon());
    QSet<int> gezien;
    for (int blad = 0; blad < 30; ++blad) {
        for (int rij = 1; rij <= 10; ++rij) {
            const int a = v.term1(rij)->text().toInt();
            const int b = v.term2(rij)->text().toInt();
            // Together these keep both terms within 0 to 10, the larger one first.
            QVERIFY2(b >= 0 && a <= 10 && a >= b, qPrintable(v.sommen().join(' ')));
            // toInt() turns unreadable text into 0, which would pass the range check. Comparing
            // the text itself catches that.
            QCOMPARE(v.term1(rij)->text(), QString::number(a));
            gezien << a << b;
        }
        // The check comes first: the button for the next sheet is hidden on a new sheet until
        // then.
        v.klik(Naam::Kontroleer);
        v.klik(Naam::VolgendeOefening);
    }
    // Eleven different values within 0 to 10 means that none is missing, both ends included.
    QCOMPARE(gezien.size(), 11);
}

void TstOefenblad::oordeelInHetVenster_data()
{
    QTest::addColumn<bool>("decimalen");
    QTest::addColumn<QString>("term1");
    QTest::addColumn<QString>("term2");
    QTest::addColumn<QString>("antwoord");
    QTest::addColumn<QString>("oordeel");
    QTest::newRow("right") << false << "7" << "8" << "56.0" << "GOED";
    QTest::newRow("wrong") << false << "7" << "8" << "56,5" << "FOUT";
    QTest::newRow("empty") << false << "7" << "8" << "" << "FOUT";
    QTest::newRow("letters") << false << "7" << "8" << "abc" << "FOUT";
    // The exact product is 7,006652. With whole numbers set, nothing is cut off, so 7,006 falls
    // short.
    QTest::newRow("whole numbers judge every digit") << false << "1,234" << "5,678" << "7,006" << "FOUT";
    // With decimals, the answer and the product 7,006652 both become 7,006 when cut after three
    // places.
    QTest::newRow("decimals cut at three") << true << "1,234" << "5,678" << "7,0069" << "GOED";
    // 7,007 is the product rounded to three places, and must be refused.
    QTest::newRow("decimals never rounded") << true << "1,234" << "5,678" << "7,007" << "FOUT";
    QTest::newRow("exponent answer") << true << "2,5" << "3,25" << "8125e-3" << "GOED";
    // The exact product is 661138538900,468787, so cutting gives ,468 where rounding would give
    // ,469. Its 18 digits are more than a double can hold exactly.
    QTest::newRow("large product") << true << "753159,261" << "877820,367" << "661138538900,468" << "GOED";
}

void TstOefenblad::oordeelInHetVenster()
{
    QFETCH(bool, decimalen);
    QFETCH(QString, term1);
    QFETCH(QString, term2);
    QFETCH(QString, antwoord);
    QFETCH(QString, oordeel);

    Venster v;
    QVERIFY(v.toon());
    // Switching whole numbers on or off brings new sums, so it has to come before the sum is set
    // by hand.
    if (decimalen)
        v.klik(Naam::GeheleGetallen);
    v.zetSom(4, term1, term2);
    v.typ(4, antwoord);
    v.klik(Naam::Kontroleer);
    QCOMPARE(v.kontrol(4)->text(), oordeel);
    const QColor kleur = oordeel == "GOED" ? QColor(0, 128, 0) : QColor(255, 0, 0);
    QCOMPARE(v.kontrol(4)->palette().color(QPalette::WindowText), kleur);
    // The next sheet is on offer after any check, whatever the verdict.
    QVERIFY(!v.zoek<QPushButton>(Naam::VolgendeOefening)->isHidden());
}

// The three texts of stand() are the series number, the points so far and the points possible.
void TstOefenblad::puntenOverDeReeks()
{
    Venster v;
    QVERIFY(v.toon());
    BeantwoordBlad(v, 7);
    v.klik(Naam::Kontroleer);
    QCOMPARE(v.stand(), (QStringList{"1", "7", "10"}));

    // Correcting two answers replaces the sheet's points.
    BeantwoordBlad(v, 9);
    v.klik(Naam::Kontroleer);
    // 9 and not 16: the second check of a sheet takes the place of the first.
    QCOMPARE(v.stand(), (QStringList{"1", "9", "10"}));

    v.klik(Naam::VolgendeOefening);
    // The new sheet adds its ten possible points at once, while the points earned wait for its
    // check.
    QCOMPARE(v.stand(), (QStringList{"2", "9", "20"}));
    BeantwoordBlad(v, 4);
    // Four right answers come on top of the nine from the first sheet: 13 out of 20.
    v.klik(Naam::Kontroleer);
    QCOMPARE(v.stand(), (QStringList{"2", "13", "20"}));
}

void TstOefenblad::controleerTweemaalTeltEenmaal()
{
    Venster v;
    QVERIFY(v.toon());
    BeantwoordBlad(v, 3);
    v.klik(Naam::Kontroleer);
    v.klik(Naam::Kontroleer);
    QCOMPARE(v.stand(), (QStringList{"1", "3", "10"}));
}

void TstOefenblad::enterGaatNaarVolgendeRij_data()
{
    QTest::addColumn<int>("toets");
    QTest::addColumn<int>("extra");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Shift+Return") << int(Qt::Key_Return) << int(Qt::ShiftModifier);
    // Ctrl+M is the control code for carriage return.
    QTest::newRow("Ctrl+M") << int(Qt::Key_M) << int(Qt::ControlModifier);
}

void TstOefenblad::enterGaatNaarVolgendeRij()
{
    QFETCH(int, toets);
    QFETCH(int, extra);

    Venster v;
    QVERIFY(v.toon());
    QStringList bezocht;
    for (int stap = 0; stap < 10; ++stap) {
        // The key goes to whichever widget has the focus, so each step starts where the last one
        // ended. The tenth wraps from row 10 to row 1.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(toets), Qt::KeyboardModifiers(extra));
        bezocht << QApplication::focusWidget()->objectName();
    }
    QStringList verwacht;
    for (int rij : {2, 3, 4, 5, 6, 7, 8, 9, 10, 1})
        verwacht << Naam::Result(rij);
    QCOMPARE(bezocht, verwacht);

    // Enter only moves on; it checks nothing.
    QTest::keyClicks(v.antwoord(1), "3");
    QTest::keyClick(v.antwoord(1), Qt::Key(toets), Qt::KeyboardModifiers(extra));
    QCOMPARE(QApplication::focusWidget(), v.antwoord(2));
    QCOMPARE(v.antwoord(1)->text(), QStringLiteral("3"));
    QVERIFY(v.kontrol(1)->text().isEmpty());
}

// Arriving by keyboard selects the answer, so typing replaces it.
void TstOefenblad::enterSelecteertVolgendAntwoord()
{
    Venster v;
    QVERIFY(v.toon());
    v.typ(2, "56");
    // The click goes to row 1 because clicking an answer empties it, and row 2 must keep its 56.
    QTest::mouseClick(v.antwoord(1), Qt::LeftButton);
    QTest::keyClick(v.antwoord(1), Qt::Key_Return);
    QCOMPARE(v.antwoord(2)->selectedText(), QStringLiteral("56"));
    QTest::keyClicks(v.antwoord(2), "57");
    // Without the selection the new digits would join the old ones, and the field would not read
    // 57.
    QCOMPARE(v.antwoord(2)->text(), QStringLiteral("57"));
}

void TstOefenblad::eersteRijHoudtSelectie_data()
{
    QTest::addColumn<int>("rij");
    QTest::addColumn<bool>("gehouden");
    QTest::newRow("row 1") << 1 << true;
    QTest::newRow("row 2") << 2 << false;
}

void TstOefenblad::eersteRijHoudtSelectie()
{
    QFETCH(int, rij);
    QFETCH(bool, gehouden);

    Venster v;
    QVERIFY(v.toon());
    v.typ(rij, "123");
    v.antwoord(rij)->selectAll();
    // The check moves the focus to the button. Only row 1 still has its text selected afterwards.
    v.klik(Naam::Kontroleer);
    QCOMPARE(v.antwoord(rij)->hasSelectedText(), gehouden);
}

// A push button with the focus is pressed by Enter.
void TstOefenblad::enterOpControleer()
{
    Venster v;
    QVERIFY(v.toon());
    v.zetSom(1, "7", "8");
    v.typ(1, "56");
    v.klik(Naam::Kontroleer);
    QCOMPARE(v.kontrol(1)->text(), QStringLiteral("GOED"));
    // The answer stays 56 while the sum becomes 7 x 9, so the verdict can turn to FOUT only if
    // Enter really checks again.
    v.zetSom(1, "7", "9");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), v.zoek(Naam::Kontroleer));
    QCOMPARE(v.kontrol(1)->text(), QStringLiteral("FOUT"));
}

void TstOefenblad::verlatenMaaktNetjes_data()
{
    QTest::addColumn<QString>("getypt");
    QTest::addColumn<QString>("getoond");
    QTest::addColumn<QString>("weg");   // how the field is left
    const char* wegen[] = {"Tab", "Enter", "CONTROLEER"};
    // What is typed, then what is left: a point becomes a comma, spaces around the number go,
    // unreadable text is emptied, and an exponent stays as typed.
    const std::pair<const char*, const char*> gevallen[] = {
        {"12.5", "12,5"}, {"1.2.3", ""}, {"  42 ", "42"}, {"abc", ""}, {"1e3", "1e3"}, {"7,25", "7,25"},
    };
    // Three ways of leaving times six inputs gives 18 rows, each named after both.
    for (const char* weg : wegen) {
        for (const auto& [getypt, getoond] : gevallen)
            QTest::addRow("'%s' by %s", getypt, weg) << getypt << getoond << weg;
    }
}

void TstOefenblad::verlatenMaaktNetjes()
{
    QFETCH(QString, getypt);
    QFETCH(QString, getoond);
    QFETCH(QString, weg);

    Venster v;
    QVERIFY(v.toon());
    v.typ(3, getypt);
    if (weg == "CONTROLEER")
        v.klik(Naam::Kontroleer);
    else
        QTest::keyClick(v.antwoord(3), weg == "Tab" ? Qt::Key_Tab : Qt::Key_Return);
    // The tidying belongs to leaving the field, so first make sure that the focus has gone.
    QVERIFY(QApplication::focusWidget() != v.antwoord(3));
    QCOMPARE(v.antwoord(3)->text(), getoond);
}

void TstOefenblad::klikMaaktLeegEnVerbergtVolgende()
{
    Venster v;
    QVERIFY(v.toon());
    v.typ(5, "17");
    v.klik(Naam::Kontroleer);
    const QString oordeel = v.kontrol(5)->text();
    QVERIFY(!v.zoek<QPushButton>(Naam::VolgendeOefening)->isHidden());

    QTest::mouseClick(v.antwoord(5), Qt::LeftButton);
    QVERIFY(v.antwoord(5)->text().isEmpty());
    QVERIFY(v.zoek<QPushButton>(Naam::VolgendeOefening)->isHidden());
    // The click empties the answer and hides the button, but the old verdict stays until the next
    // check.
    QCOMPARE(v.kontrol(5)->text(), oordeel);
}

void TstOefenblad::volgendeOefeningMaaktNieuwBlad()
{
    Venster v;
    QVERIFY(v.toon());
    BeantwoordBlad(v, 10);
    v.klik(Naam::Kontroleer);
    v.klik(Naam::VolgendeOefening);
    for (int rij = 1; rij <= 10; ++rij) {
        QVERIFY(v.antwoord(rij)->text().isEmpty());
        QVERIFY(v.kontrol(rij)->text().isEmpty());
    }
    // The pupil can type at once, starting at row 1.
    QCOMPARE(QApplication::focusWidget(), v.antwoord(1));
    QVERIFY(v.zoek<QPushButton>(Naam::VolgendeOefening)->isHidden());
}

void TstOefenblad::ongedaanMakenOpNieuwBlad_data()
{
    QTest::addColumn<int>("bladen");   // sheets answered and left before
    QTest::newRow("first sheet") << 0;
    QTest::newRow("after two answered sheets") << 2;
}

// Undo and redo on a fresh sheet bring back nothing: neither an earlier
// sheet's answers nor the layout's placeholder.
void TstOefenblad::ongedaanMakenOpNieuwBlad()
{
    QFETCH(int, bladen);
    Venster v;
    QVERIFY(v.toon());
    for (int blad = 0; blad < bladen; ++blad) {
        BeantwoordBlad(v, 5);
        v.klik(Naam::Kontroleer);
        v.klik(Naam::VolgendeOefening);
    }
    for (int rij = 1; rij <= 10; ++rij) {
        QLineEdit* veld = v.antwoord(rij);
        veld->setFocus();
        // Three times, so that an older step behind the first would show as well.
        for (int keer = 0; keer < 3; ++keer)
            QTest::keyClick(veld, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY2(veld->text().isEmpty(), qPrintable(veld->text()));
        // Redo has different keys on different platforms, so both are tried.
        QTest::keyClick(veld, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(veld, Qt::Key_Y, Qt::ControlModifier);
        QVERIFY2(veld->text().isEmpty(), qPrintable(veld->text()));
        // An empty field alone could still have history behind it; this shows that there is
        // nothing left to undo.
        QVERIFY(!veld->isUndoAvailable());
    }

    // A click empties an answer for good, and so does leaving it unreadable.
    v.typ(3, QStringLiteral("56"));
    QTest::mouseClick(v.antwoord(3), Qt::LeftButton);
    QTest::keyClick(v.antwoord(3), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(v.antwoord(3)->text().isEmpty());
    QTest::keyClicks(v.antwoord(3), QStringLiteral("abc"));
    QTest::keyClick(v.antwoord(3), Qt::Key_Tab);
    // Back by setFocus() and not by a click, which would empty the field itself and hide what undo
    // does.
    v.antwoord(3)->setFocus();
    QTest::keyClick(v.antwoord(3), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(v.antwoord(3)->text().isEmpty());
}

// Makes a main() with a QApplication that runs the slots. The moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstOefenblad)
#include "tst_oefenblad.moc"
