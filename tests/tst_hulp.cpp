// SPDX-License-Identifier: GPL-3.0-or-later
// The help box under the mouse pointer, the tooltips, the About panel and
// what a screen reader reads of the window.

#include "venster.h"

#include <QAccessible>
#include <QApplication>
#include <QTextEdit>
#include <QToolTip>

// Drives the program's window with simulated pointer moves, clicks and keys, and checks what the
// help box, the tooltips, the About panel and the accessibility interface say in return. Test
// functions build their own Venster on the stack and call toon() before sending input, so focus,
// answers and settings do not leak from one case to the next; the application's style is shared
// and set once up front. Data tables carry object names instead of pointers, because the window a
// row is tested on does not exist yet when the row is made. The helpers in the unnamed namespace
// turn those names into widgets, bring hidden ones into view, and take snapshots of the window's
// state or of what a screen reader would get.
class TstHulp : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void helpvak();
    // QTestLib runs a slot ending in _data before its partner, and then the partner once for each
    // row.
    void muisBeweging_data();
    void muisBeweging();
    void antwoordveldenEenTekst();
    void uitgeschakeldTeltVoorDeHouder_data();
    void uitgeschakeldTeltVoorDeHouder();

    void tips_data();
    void tips();
    void tipVerdwijntNaVijfSeconden();

    void infoOpenen();
    void infoMetEnter_data();
    void infoMetEnter();
    void infoMetOK_data();
    void infoMetOK();
    void OKNietMetTab();
    void infoLigtBovenaan();

    void toegankelijkeNamen_data();
    void toegankelijkeNamen();
    void elkeBesturingIsBenoemd();
    void rijenLezen_data();
    void rijenLezen();
    void oordeelWordtGemeld();
};

namespace {

// The form is the root of the widget tree and also a target in muisBeweging_data, so its name is
// mapped to the form itself; other names are looked up with zoek.
QWidget* Widget(const Venster& v, const QString& naam)
{
    return naam == Naam::Form1 ? v.form() : v.zoek(naam);
}

// Controls of the window, without the parts Qt builds inside its own.
QList<QWidget*> AlleBesturingen(const Venster& v)
{
    QList<QWidget*> besturingen;
    for (QWidget* widget : v.form()->findChildren<QWidget*>()) {
        // Unnamed widgets are left out too: the name serves as row tag and as lookup key in tips.
        // The form is not among its own children, so a test that wants it has to name it
        // separately.
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_")))
            besturingen << widget;
    }
    return besturingen;
}

// Shows the control and whatever hides it, as a pupil could get to see it.
void MaakZichtbaar(QWidget* widget)
{
    // Climbs from the control to the window and stops there, so for the form itself nothing
    // happens. isHidden() is true for a widget that is hidden itself, not for one that is merely
    // inside a hidden parent, so only the widgets that really block the view are shown.
    for (QWidget* w = widget; !w->isWindow(); w = w->parentWidget()) {
        if (w->isHidden())
            w->show();
    }
}

QTextEdit* Helpvak(const Venster& v)
{
    return v.zoek<QTextEdit>(Naam::Help);
}

// Everything the About panel must leave alone.
QStringList Toestand(const Venster& v)
{
    // The snapshot is one flat list in a fixed order: sums, points, answers with their verdicts,
    // settings fields, check boxes, and whether VolgendeOefening shows. Two snapshots can then be
    // compared with a single QCOMPARE. Take both with the window shown, as isVisible() is false
    // for everything in a window that is not.
    QStringList toestand = v.sommen() + v.stand();
    for (int rij = 1; rij <= 10; ++rij)
        toestand << v.antwoord(rij)->text() << v.kontrol(rij)->text();
    for (const QString& veld : Instellingsvelden)
        toestand << v.zoek<QLineEdit>(veld)->text();
    for (const QString& vak : QStringList{Naam::Positief, Naam::Negatief, Naam::PositiefNegatief, Naam::GeheleGetallen,
                            Naam::VermenigvuldigtalGroterDanVermenigvuldiger})
        toestand << QString::number(v.zoek<QCheckBox>(vak)->isChecked());
    toestand << QString::number(v.zoek(Naam::VolgendeOefening)->isVisible());
    return toestand;
}

QString NaamVan(QObject* object)
{
    // Qt gives a null interface for an object it cannot describe. Turning that into a text avoids
    // a null dereference and makes a comparison fail with a readable value.
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(object);
    return interface ? interface->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

QString BeschrijvingVan(QObject* object)
{
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(object);
    return interface ? interface->text(QAccessible::Description) : QStringLiteral("<no interface>");
}

} // namespace

void TstHulp::initTestCase()
{
    // QTestLib calls this once, before the first test, so the style is in place before a window is
    // built.
    Programmastijl();
}

void TstHulp::helpvak()
{
    Venster v;
    QVERIFY(v.toon());
    QTextEdit* help = Helpvak(v);
    QVERIFY(help->toPlainText().isEmpty());
    QCOMPARE(help->frameShadow(), QFrame::Plain);
    QCOMPARE(help->lineWrapMode(), QTextEdit::WidgetWidth);

    // Typing into the box changes nothing.
    v.beweeg(v.zoek(Naam::MaxTerm1));
    // The box is filled first, so that typing that replaced, added or removed text would show in
    // the comparison below.
    const QString tekst = help->toPlainText();
    QVERIFY(!tekst.isEmpty());
    // A QTextEdit gets its mouse events through its viewport, so the click that should focus the
    // box is sent there and not to the box itself.
    QTest::mouseClick(help->viewport(), Qt::LeftButton);
    QTest::keyClicks(help, QStringLiteral("abc"));
    QCOMPARE(help->toPlainText(), tekst);
}

// How a move changes the box; the text each control puts there is in
// tests/opmaak.txt.
enum class Gevolg { EigenTekst, Leeg, Blijft };

void TstHulp::muisBeweging_data()
{
    QTest::addColumn<QString>("besturing");
    // Points are in the coordinates of the control itself, not of the window; muisBeweging maps
    // them.
    QTest::addColumn<QPoint>("punt");   // (-1, -1): the middle
    QTest::addColumn<int>("gevolg");

    const QPoint midden(-1, -1);
    // The enum travels through the table as an int and is cast back in muisBeweging.
    const int eigen = int(Gevolg::EigenTekst), leeg = int(Gevolg::Leeg), blijft = int(Gevolg::Blijft);
    // For a panel or the window the middle may well lie under another control, so the background
    // rows name a spot of their own. A change in the layout can put something over such a spot,
    // and then the row has to move.
    QTest::newRow("window background") << QString(Naam::Form1) << QPoint(8, 470) << leeg;
    QTest::newRow("settings background") << QString(Naam::Instellingen) << QPoint(770, 10) << leeg;
    QTest::newRow("Groep1 background") << QString(Naam::Groep1) << QPoint(5, 72) << leeg;
    QTest::newRow("sheet background") << QString(Naam::Panel1) << QPoint(635, 300) << leeg;
    QTest::newRow("points background") << QString(Naam::Panel2) << QPoint(5, 300) << leeg;
    QTest::newRow("field") << QString(Naam::TimerMinuten) << midden << eigen;
    QTest::newRow("check box") << QString(Naam::Negatief) << midden << eigen;
    QTest::newRow("check box on Groep1") << QString(Naam::GeheleGetallen) << midden << eigen;
    QTest::newRow("label on the points panel") << QString(Naam::Label8) << midden << eigen;
    QTest::newRow("answer field") << QString(Naam::Result(7)) << midden << eigen;
    QTest::newRow("button") << QString(Naam::VolgendeOefening) << midden << eigen;
    QTest::newRow("picture") << QString(Naam::Image3) << midden << eigen;
    // A label or picture on a bound panel keeps the move to itself.
    QTest::newRow("label on the settings") << QString(Naam::Label1) << midden << blijft;
    QTest::newRow("label on Groep1") << QString(Naam::NaDeKomma) << midden << blijft;
    QTest::newRow("label on the sheet") << QString(Naam::Term1(3)) << midden << blijft;
    QTest::newRow("label on the points panel, unbound") << QString(Naam::Label41) << midden << blijft;
    QTest::newRow("picture on the settings") << QString(Naam::Image1) << midden << blijft;
    QTest::newRow("the help box") << QString(Naam::Help) << midden << blijft;
    QTest::newRow("RadioGroup1 frame") << QString(Naam::RadioGroup1) << QPoint(10, 80) << blijft;
    QTest::newRow("results panel") << QString(Naam::Panel3) << QPoint(20, 290) << blijft;
    QTest::newRow("About panel") << QString(Naam::Info) << QPoint(20, 330) << blijft;
}

// Puts a known text in the box, moves to the target, and compares the box before and after.
// Starting from a text that is not empty is what keeps the three outcomes apart: replaced, emptied
// or left alone.
void TstHulp::muisBeweging()
{
    QFETCH(QString, besturing);
    QFETCH(QPoint, punt);
    QFETCH(int, gevolg);

    Venster v;
    QVERIFY(v.toon());
    v.klik(Naam::Kontroleer);   // shows VolgendeOefening and the verdicts
    QWidget* doel = Widget(v, besturing);
    MaakZichtbaar(doel);
    // The marker (-1, -1) becomes the centre of the target; other points are used as given. The
    // result is in window coordinates, as onder() is asked about a place in the window.
    const QPoint plek = doel->mapTo(v.form(), punt == QPoint(-1, -1) ? doel->rect().center() : punt);
    // Guards the row itself: if another control covers the spot, the test stops with that
    // control's name instead of judging the wrong one. A part inside the target is accepted, such
    // as the page inside the help box.
    QVERIFY2(v.onder(plek) == doel || doel->isAncestorOf(v.onder(plek)), qPrintable(v.onder(plek)->objectName()));

    // MaxTerm1 supplies the starting text. A row that expects a text of its own must therefore use
    // a control whose help differs from that of MaxTerm1.
    v.beweeg(v.zoek(Naam::MaxTerm1));
    const QString ervoor = Helpvak(v)->toPlainText();
    QVERIFY(!ervoor.isEmpty());

    v.beweeg(doel, punt);
    const QString erna = Helpvak(v)->toPlainText();
    switch (Gevolg(gevolg)) {
    case Gevolg::EigenTekst:
        QVERIFY(!erna.isEmpty());
        QVERIFY(erna != ervoor);
        // Every move sets the text again, also after the box was changed.
        Helpvak(v)->clear();
        // The pointer goes to the same spot again, without leaving the control. Help that was set
        // only on entering would leave the cleared box empty here.
        v.beweeg(doel, punt);
        QCOMPARE(Helpvak(v)->toPlainText(), erna);
        break;
    case Gevolg::Leeg:
        QCOMPARE(erna, QString());
        break;
    case Gevolg::Blijft:
        QCOMPARE(erna, ervoor);
        break;
    }
}

// The ten answer fields explain themselves with one text.
void TstHulp::antwoordveldenEenTekst()
{
    Venster v;
    QVERIFY(v.toon());
    const std::optional<QString> eerste = v.hulpOnder(v.antwoord(1));
    // The first text must exist and not be empty. The loop then compares the optionals themselves,
    // so a field without help fails as well as one with another text.
    QVERIFY(eerste && !eerste->isEmpty());
    for (int rij = 2; rij <= 10; ++rij)
        QCOMPARE(v.hulpOnder(v.antwoord(rij)), eerste);
}

// A disabled control takes no mouse input; its move counts for the nearest
// enabled control that holds it (the window, during a timed run).
void TstHulp::uitgeschakeldTeltVoorDeHouder_data()
{
    // "uit" is the control that is switched off, "besturing" the one the pointer moves over. They
    // differ where a whole panel is disabled.
    QTest::addColumn<QString>("uit");
    QTest::addColumn<QString>("besturing");

    // Every holder here is a background: its move empties the box.
    QTest::newRow("field in disabled settings") << QString(Naam::Instellingen) << QString(Naam::MaxTerm1);
    QTest::newRow("label in disabled settings") << QString(Naam::Instellingen) << QString(Naam::Label1);
    QTest::newRow("check box in disabled Groep1") << QString(Naam::Groep1) << QString(Naam::GeheleGetallen);
    // Here the field itself is off while what holds it stays enabled, so the expected empty box
    // comes from the holder and the field's own help must not appear.
    QTest::newRow("disabled answer field") << QString(Naam::Result(4)) << QString(Naam::Result(4));
    QTest::newRow("label on disabled sheet") << QString(Naam::Panel1) << QString(Naam::Term1(4));
}

void TstHulp::uitgeschakeldTeltVoorDeHouder()
{
    QFETCH(QString, uit);
    QFETCH(QString, besturing);

    Venster v;
    QVERIFY(v.toon());
    // Fills the box beforehand; without this an empty box at the end would not prove that the move
    // emptied it.
    v.beweeg(v.zoek(Naam::Image4));
    QVERIFY(!Helpvak(v)->toPlainText().isEmpty());
    // Disabling a widget in Qt disables its children too, so a field inside the settings is off
    // without being touched itself.
    v.zoek(uit)->setEnabled(false);
    v.beweeg(v.zoek(besturing));
    QCOMPARE(Helpvak(v)->toPlainText(), QString());
}

void TstHulp::tips_data()
{
    QTest::addColumn<QString>("besturing");
    // This window only supplies the names and is gone when the function returns, so the rows hold
    // strings and tips() finds each control again in a window of its own. A new named control gets
    // its row without a change here.
    Venster v;
    for (QWidget* widget : AlleBesturingen(v))
        QTest::newRow(qPrintable(widget->objectName())) << widget->objectName();
}

// Resting the pointer on a control shows its own tooltip, or none, not
// even one of the control that holds it. Which text each control has is
// in tests/opmaak.txt.
void TstHulp::tips()
{
    QFETCH(QString, besturing);

    Venster v;
    QVERIFY(v.toon());
    QWidget* doel = v.zoek(besturing);
    MaakZichtbaar(doel);
    const QString tip = doel->toolTip();

    // The help box's tip shows over the page inside it.
    QWidget* onder = v.onder(doel->mapTo(v.form(), doel->rect().center()));
    // Only a part that Qt built inside the target, recognised by its "qt_" name, takes the event
    // in the target's place. If the centre shows the target itself, a named child or some other
    // control, the event goes straight to the target.
    if (!doel->isAncestorOf(onder) || !onder->objectName().startsWith(QLatin1String("qt_")))
        onder = doel;
    // The event is sent directly, so the test need not wait for the delay before a tooltip. The
    // global position is the one at which the tip is placed.
    QHelpEvent vraag(QEvent::ToolTip, onder->rect().center(), onder->mapToGlobal(onder->rect().center()));
    QApplication::sendEvent(onder, &vraag);
    // Qt offers a tooltip event that a widget does not accept to its parents in turn. For a
    // control without a tip the event must come back unaccepted, which shows that no holder
    // answered with its own tip either.
    QCOMPARE(vraag.isAccepted(), !tip.isEmpty());
    if (!tip.isEmpty()) {
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), tip);
    }
}

void TstHulp::tipVerdwijntNaVijfSeconden()
{
    Venster v;
    QVERIFY(v.toon());
    QWidget* veld = v.zoek(Naam::MaxTerm1);
    QHelpEvent vraag(QEvent::ToolTip, veld->rect().center(), veld->mapToGlobal(veld->rect().center()));
    QApplication::sendEvent(veld, &vraag);
    QVERIFY(QToolTip::isVisible());
    // The tip must still be up after 4.5 seconds and gone at most 1.5 seconds later, so it has to
    // vanish between roughly 4.5 and 6 seconds after it appeared. The margin on both sides absorbs
    // timer and scheduling delays.
    QTest::qWait(4500);
    QVERIFY(QToolTip::isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 1500);
}

void TstHulp::infoOpenen()
{
    Venster v;
    QVERIFY(v.toon());
    QWidget* info = v.zoek(Naam::Info);
    QVERIFY(!info->isVisible());
    v.typ(3, QStringLiteral("1.5"));   // leaving the field would make it "1,5"
    const QStringList ervoor = Toestand(v);

    v.klik(Naam::Image1);
    QVERIFY(info->isVisible());
    // The click on Image1 must not take the focus from field 3. Had the field been left, its text
    // would have become "1,5" and the comparison of the snapshots would fail as well.
    QCOMPARE(QApplication::focusWidget(), v.antwoord(3));
    QCOMPARE(Toestand(v), ervoor);
    // The description is as tall as its wrapped text, and ends above the note.
    const auto* beschrijving = v.zoek<QLabel>(Naam::Label45);
    QCOMPARE(beschrijving->height(), beschrijving->heightForWidth(beschrijving->width()));
    // More than three lines of text proves that the caption really wraps; for a text on a single
    // line the height check above would say little.
    QVERIFY(beschrijving->height() > 3 * beschrijving->fontMetrics().lineSpacing());
    QVERIFY(beschrijving->geometry().bottom() < v.zoek(Naam::Label2)->y());
}

void TstHulp::infoMetEnter_data()
{
    QTest::addColumn<QString>("focus");   // the control that has the focus
    QTest::addColumn<int>("toets");
    QTest::addColumn<int>("extra");
    QTest::addColumn<bool>("dicht");
    QTest::addColumn<QString>("focusNa");
    // This shows whether field 3 was left: "1.5" is the text as typed, "1,5" the text after the
    // field's exit rule.
    QTest::addColumn<QString>("antwoordNa");

    const int geen = Qt::NoModifier;
    QTest::newRow("Enter in an answer field") << QString(Naam::Result(3)) << int(Qt::Key_Return) << geen << true << QString(Naam::Result(3))
                                              << "1.5";
    QTest::newRow("keypad Enter") << QString(Naam::Result(3)) << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true
                                  << QString(Naam::Result(3)) << "1.5";
    // The focus moves to MaxTerm1 before the panel opens, so field 3 has already been left and
    // reads "1,5", although Enter itself only closes the panel.
    QTest::newRow("Enter in a settings field") << QString(Naam::MaxTerm1) << int(Qt::Key_Return) << geen << true << QString(Naam::MaxTerm1)
                                               << "1,5";
    // From here on the panel stays open and the key goes to the control with the focus. In this
    // row the field acts on it as usual: the focus moves to field 4, and leaving field 3 turns
    // "1.5" into "1,5".
    QTest::newRow("Shift+Enter stays the field's") << QString(Naam::Result(3)) << int(Qt::Key_Return) << int(Qt::ShiftModifier)
                                                   << false << QString(Naam::Result(4)) << "1,5";
    QTest::newRow("Ctrl+M stays the field's") << QString(Naam::Result(3)) << int(Qt::Key_M) << int(Qt::ControlModifier) << false
                                              << QString(Naam::Result(4)) << "1,5";
    QTest::newRow("a focused button takes Enter") << QString(Naam::Kontroleer) << int(Qt::Key_Return) << geen << false
                                                  << QString(Naam::Kontroleer) << "1,5";
    QTest::newRow("the help box keeps Enter") << QString(Naam::Help) << int(Qt::Key_Return) << geen << false << QString(Naam::Help) << "1,5";
}

// Types in field 3, moves the focus to where the row wants it, opens the panel and presses one
// key. What the key did is read from four things: the panel, the focus, the text of field 3 and
// the sums.
void TstHulp::infoMetEnter()
{
    QFETCH(QString, focus);
    QFETCH(int, toets);
    QFETCH(int, extra);
    QFETCH(bool, dicht);
    QFETCH(QString, focusNa);
    QFETCH(QString, antwoordNa);

    Venster v;
    QVERIFY(v.toon());
    v.typ(3, QStringLiteral("1.5"));
    // The help box needs the click on its viewport to get the focus. Field 3 needs no click, as
    // typ has just left the focus there.
    if (focus == Naam::Help)
        QTest::mouseClick(Helpvak(v)->viewport(), Qt::LeftButton);
    else if (focus != Naam::Result(3))
        v.klik(focus);
    v.klik(Naam::Image1);
    const QStringList sommen = v.sommen();

    // The key goes to whatever has the focus at that moment, as a key on a real keyboard would,
    // and not to the panel directly.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(toets), Qt::KeyboardModifiers(extra));
    QCOMPARE(v.zoek(Naam::Info)->isVisible(), !dicht);
    QCOMPARE(QApplication::focusWidget(), v.zoek(focusNa));
    QCOMPARE(v.antwoord(3)->text(), antwoordNa);
    QCOMPARE(v.sommen(), sommen);
}

void TstHulp::infoMetOK_data()
{
    QTest::addColumn<bool>("gecontroleerd");
    QTest::newRow("after typing an answer") << false;
    QTest::newRow("after CONTROLEER") << true;
}

// OK takes the focus like any button, so the field is left first; closing
// the panel gives the focus back to that field without its enter rule,
// which would hide VOLGENDE OEFENING, so the digits typed next go there.
void TstHulp::infoMetOK()
{
    QFETCH(bool, gecontroleerd);

    Venster v;
    QVERIFY(v.toon());
    v.typ(3, QStringLiteral("1.5"));
    if (gecontroleerd)
        v.klik(Naam::Kontroleer);
    // Remembers which control has the focus before the panel opens: field 3 after typing,
    // CONTROLEER after the check. The same control must have it again after OK.
    QWidget* focus = QApplication::focusWidget();
    QCOMPARE(focus, gecontroleerd ? v.zoek(Naam::Kontroleer) : static_cast<QWidget*>(v.antwoord(3)));
    v.klik(Naam::Image1);
    const QStringList sommen = v.sommen();
    const QStringList stand = v.stand();

    // ClickFocus lets the mouse give the button the focus but keeps it out of the Tab order;
    // OKNietMetTab checks the second half.
    QCOMPARE(v.zoek(Naam::OKKnop)->focusPolicy(), Qt::ClickFocus);
    v.klik(Naam::OKKnop);
    QVERIFY(!v.zoek(Naam::Info)->isVisible());
    QCOMPARE(v.antwoord(3)->text(), QStringLiteral("1,5"));
    // The button shows only in the row that checked the sheet first, and closing the panel must
    // change that neither way.
    QCOMPARE(v.zoek(Naam::VolgendeOefening)->isVisible(), gecontroleerd);
    QCOMPARE(QApplication::focusWidget(), focus);
    QCOMPARE(v.sommen(), sommen);
    QCOMPARE(v.stand(), stand);

    // Enter reaches the fields again once the panel is gone.
    v.klik(Naam::Image1);
    v.klik(Naam::OKKnop);
    v.typ(5, QStringLiteral("4"));
    QTest::keyClick(v.antwoord(5), Qt::Key_Return);
    // While the panel is open, Enter in an answer field closes it and leaves the focus where it
    // is. Reaching field 6 shows that the key has gone back to meaning "next sum".
    QCOMPARE(QApplication::focusWidget(), v.antwoord(6));
}

void TstHulp::OKNietMetTab()
{
    Venster v;
    QVERIFY(v.toon());
    v.klik(Naam::Image1);
    v.antwoord(1)->setFocus(Qt::OtherFocusReason);
    // Twelve steps is more than the ten answer fields, so the focus has to come round to a field
    // it had before. Each stop must be a line edit whose name ends in "Result"; the OK button or a
    // settings field would end the test with its name.
    for (int stap = 0; stap < 12; ++stap) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY2(qobject_cast<QLineEdit*>(QApplication::focusWidget())
                     && QApplication::focusWidget()->objectName().endsWith(QLatin1String("Result")),
                 qPrintable(QApplication::focusWidget()->objectName()));
    }
}

void TstHulp::infoLigtBovenaan()
{
    Venster v;
    QVERIFY(v.toon());
    v.klik(Naam::Image1);
    QWidget* info = v.zoek(Naam::Info);
    // Samples the panel on a grid of 8 pixels and asks the window what lies on top at each point.
    // The panel's own labels and button pass as descendants; anything else means that a control is
    // stacked above the panel.
    for (int x = 0; x < info->width(); x += 8) {
        for (int y = 0; y < info->height(); y += 8) {
            QWidget* onder = v.onder(info->mapTo(v.form(), QPoint(x, y)));
            QVERIFY2(onder == info || info->isAncestorOf(onder), qPrintable(onder->objectName()));
        }
    }
}

void TstHulp::toegankelijkeNamen_data()
{
    QTest::addColumn<QString>("naam");          // "som": the row's sum and "antwoord"
    QTest::addColumn<QString>("beschrijving");   // "help": it has help, behind Shift+F1; "tip": its tooltip
    QTest::addColumn<QString>("sneltoets");      // said after the description

    const QString help = QStringLiteral("help");
    const QString tip = QStringLiteral("tip");
    // The tag of a row is also the object name with which toegankelijkeNamen looks the control up,
    // so it cannot be changed freely into a description.
    QTest::newRow(Rijlabel(Naam::MaxTerm1)) << "Max. vermenigvuldigtal" << help << "F5";
    QTest::newRow(Rijlabel(Naam::MaxTerm2)) << "Max. vermenigvuldiger" << help << "F6";
    QTest::newRow(Rijlabel(Naam::TimerMinuten)) << "Timer in minuten" << help << "F7";
    QTest::newRow(Rijlabel(Naam::CijfersNaDeKomma)) << "Cijfers na de komma" << help << "F8";
    QTest::newRow(Rijlabel(Naam::Positief)) << "Enkel positief" << help << "Shift+F5";
    QTest::newRow(Rijlabel(Naam::Negatief)) << "Enkel negatief" << help << "Shift+F6";
    QTest::newRow(Rijlabel(Naam::PositiefNegatief)) << "Positief én negatief" << help << "Shift+F7";
    QTest::newRow(Rijlabel(Naam::GeheleGetallen)) << "Gehele getallen" << help << "Shift+F8";
    QTest::newRow(Rijlabel(Naam::VermenigvuldigtalGroterDanVermenigvuldiger))
        << "Verm.tal > Vermenigvuldiger: vermenigvuldigtal niet kleiner dan vermenigvuldiger" << help << "Shift+F9";
    QTest::newRow(Rijlabel(Naam::Image3)) << "Schriftelijke opgave printen" << help << "F9";
    QTest::newRow(Rijlabel(Naam::Image1)) << "Info over het programma" << tip << "F1";
    QTest::newRow(Rijlabel(Naam::Image4)) << "Stop het programma" << help << "";
    QTest::newRow(Rijlabel(Naam::Nummer(3))) << "som 3" << "" << "";
    // The long help of an answer field is one key away (Shift+F1).
    const QString kort =
        QStringLiteral("Enter gaat naar de volgende som, F2 controleert. Uitleg met Shift+F1, het hele blad met Shift+F2.");
    QTest::newRow(Rijlabel(Naam::Result(3))) << "som" << kort << "";
    QTest::newRow(Rijlabel(Naam::Result(10))) << "som" << kort << "";
    QTest::newRow(Rijlabel(Naam::Kontroleer)) << "CONTROLEER" << help << "F2";
    QTest::newRow(Rijlabel(Naam::VolgendeOefening)) << "VOLGENDE OEFENING" << help << "F3";
    // A control without help but with a shortcut: its whole description is "Sneltoets: F4",
    // without a line break in front.
    QTest::newRow(Rijlabel(Naam::Startknop)) << "START" << "" << "F4";
    QTest::newRow(Rijlabel(Naam::Reeksteller)) << "Oefening nummer: 1" << help << "";
    QTest::newRow(Rijlabel(Naam::Label6)) << "Behaalde punten: 0" << help << "";
    QTest::newRow(Rijlabel(Naam::Label8)) << "Maximum punten: 10" << help << "";
    QTest::newRow(Rijlabel(Naam::Help)) << "Help" << tip << "";
    QTest::newRow(Rijlabel(Naam::KlokVenster)) << "Resterende tijd" << "" << "";
    QTest::newRow(Rijlabel(Naam::Instellingen)) << "Instellingen" << "" << "";
    QTest::newRow(Rijlabel(Naam::Label1)) << "Max. vermenigvuldigtal :" << "" << "";
    QTest::newRow(Rijlabel(Naam::Info)) << "Info" << "" << "";
    QTest::newRow(Rijlabel(Naam::OKKnop)) << "OK" << "" << "";
}

void TstHulp::toegankelijkeNamen()
{
    QFETCH(QString, naam);
    QFETCH(QString, beschrijving);
    QFETCH(QString, sneltoets);

    Venster v;
    QVERIFY(v.toon());
    const QString besturing = QString::fromLatin1(QTest::currentDataTag());
    QWidget* doel = v.zoek(besturing);
    if (naam == QLatin1String("som")) {
        // Takes the row number out of the object name, which must have three characters before the
        // number and "Result" after it. For row 10 "Result" starts at index 5, so mid(3, 2) gives
        // "10"; for row 3 it starts at 4 and mid(3, 1) gives "3".
        const int rij = besturing.mid(3, besturing.indexOf(QLatin1String("Result")) - 3).toInt();
        // The terms are read from the window, as the sum on the sheet is not fixed by the table.
        // arg(rij) fills %1 first, after which the call with two texts fills %2 and %3.
        naam = QStringLiteral("som %1: %2 keer %3, antwoord").arg(rij).arg(v.term1(rij)->text(), v.term2(rij)->text());
    }
    QCOMPARE(NaamVan(doel), naam);
    if (beschrijving == QLatin1String("help")) {
        // Said each time the focus arrives, so short: the help is one key away.
        QVERIFY(!v.hulpOnder(doel).value_or(QString()).trimmed().isEmpty());
        beschrijving = QStringLiteral("Uitleg met Shift+F1.");
    }
    else if (beschrijving == QLatin1String("tip"))
        beschrijving = doel->toolTip();
    // The shortcut comes on a line of its own after the description. For MaxTerm1 the whole
    // becomes "Uitleg met Shift+F1.", a line break and "Sneltoets: F5"; with an empty description
    // the break is left out.
    if (!sneltoets.isEmpty())
        beschrijving += (beschrijving.isEmpty() ? QString() : QStringLiteral("\n")) + QStringLiteral("Sneltoets: ") + sneltoets;
    QCOMPARE(BeschrijvingVan(doel), beschrijving);
}

// Every control has a name, and every control with a help text has that
// text as its description, before any shortcut; an answer field has a short
// one and its help one key away.
void TstHulp::elkeBesturingIsBenoemd()
{
    Venster v;
    QVERIFY(v.toon());
    for (QWidget* widget : AlleBesturingen(v))
        QVERIFY2(!NaamVan(widget).trimmed().isEmpty(), qPrintable(widget->objectName()));
    // What is compared in this loop is the short pointer to the help, not the help text itself.
    // Controls that give no help, or only empty the box, are passed over.
    for (QWidget* widget : AlleBesturingen(v)) {
        // A widget of no size (the screen reader's notification) is never
        // under the pointer.
        if (widget->size().isEmpty())
            continue;
        const std::optional<QString> help = v.hulpOnder(widget);
        if (!help || help->isEmpty())
            continue;
        // Cuts off the shortcut: "Uitleg met Shift+F1." followed by a line with "Sneltoets: F5"
        // leaves only the first sentence. Without that separator the description stays whole.
        const QString beschrijving = BeschrijvingVan(widget).section(QStringLiteral("\nSneltoets: "), 0, 0);
        if (qobject_cast<QLineEdit*>(widget) && widget->objectName().endsWith(QLatin1String("Result")))
            QCOMPARE(beschrijving, QStringLiteral("Enter gaat naar de volgende som, F2 controleert. Uitleg met Shift+F1, "
                                                  "het hele blad met Shift+F2."));
        else if (!help->trimmed().isEmpty())
            QVERIFY2(beschrijving == QStringLiteral("Uitleg met Shift+F1."), qPrintable(widget->objectName()));
    }
    // The form is not in the list of AlleBesturingen, so its name is checked here.
    QCOMPARE(NaamVan(v.form()), QStringLiteral("Maalvink v.6 (RPK)"));
}

void TstHulp::rijenLezen_data()
{
    QTest::addColumn<int>("rij");
    QTest::addColumn<QString>("antwoord");
    QTest::addColumn<QString>("ervoor");
    QTest::addColumn<QString>("erna");

    QTest::newRow("right") << 3 << "56" << "som 3: 7 keer 8, antwoord 56" << "som 3: 7 keer 8, antwoord 56, GOED";
    QTest::newRow("wrong") << 1 << "54" << "som 1: 7 keer 8, antwoord 54" << "som 1: 7 keer 8, antwoord 54, FOUT";
    // A field left empty is read as "geen antwoord" and still gets FOUT once the sheet is checked.
    QTest::newRow("unanswered") << 10 << "" << "som 10: 7 keer 8, geen antwoord" << "som 10: 7 keer 8, geen antwoord, FOUT";
    // Leaving the field turns " 56.0" into "56,0", and that is the text read aloud. Its value
    // still equals 7 times 8, so the verdict is GOED.
    QTest::newRow("as left") << 6 << " 56.0" << "som 6: 7 keer 8, antwoord 56,0" << "som 6: 7 keer 8, antwoord 56,0, GOED";
}

void TstHulp::rijenLezen()
{
    QFETCH(int, rij);
    QFETCH(QString, antwoord);
    QFETCH(QString, ervoor);
    QFETCH(QString, erna);

    Venster v;
    QVERIFY(v.toon());
    v.zetSom(rij, QStringLiteral("7"), QStringLiteral("8"));
    v.typ(rij, antwoord);
    // Setting the focus on a field that already has it would not leave it, so row 1 goes to field
    // 2 and the other rows go to field 1. The name read next depends on the field having been
    // left, as the "as left" row shows.
    v.antwoord(rij == 1 ? 2 : 1)->setFocus(Qt::OtherFocusReason);   // leave the field
    // The verdict label carries the reading of its whole row, also before there is a verdict.
    QCOMPARE(NaamVan(v.kontrol(rij)), ervoor);

    v.klik(Naam::Kontroleer);
    QCOMPARE(NaamVan(v.kontrol(rij)), erna);

    // A new sheet reads the new sum, with no answer and no verdict yet.
    v.klik(Naam::VolgendeOefening);
    // The new sum is not known beforehand, so the expected text is built from the terms now on the
    // sheet.
    QCOMPARE(NaamVan(v.kontrol(rij)), QStringLiteral("som %1: %2 keer %3, geen antwoord")
                                          .arg(rij)
                                          .arg(v.term1(rij)->text(), v.term2(rij)->text()));
    QCOMPARE(NaamVan(v.zoek(Naam::Reeksteller)), QStringLiteral("Oefening nummer: 2"));
    // The maximum goes from 10 to 20, as each sheet adds ten sums of one point.
    QCOMPARE(NaamVan(v.zoek(Naam::Label8)), QStringLiteral("Maximum punten: 20"));
}

// A screen reader hears the verdicts, the points and the series number
// change because Qt announces every new caption of a label as a new name,
// as long as the label has no fixed name of its own.
void TstHulp::oordeelWordtGemeld()
{
    Venster v;
    QVERIFY(v.toon());
    QStringList melders = {Naam::Reeksteller, Naam::Label6, Naam::Label8, Naam::KlokVenster, Naam::Label48, Naam::Label49, Naam::Label51};
    for (int rij = 1; rij <= 10; ++rij)
        melders << Naam::Kontrol(rij);
    v.klik(Naam::Kontroleer);
    for (const QString& naam : std::as_const(melders)) {
        auto* label = v.zoek<QLabel>(naam);
        // An arbitrary caption stands for any later change. The name must follow it, which it can
        // only do while accessibleName() is empty.
        label->setText(QStringLiteral("77"));
        QVERIFY2(label->accessibleName().isEmpty(), qPrintable(naam));
        // The end of the name is compared, not the whole, because a verdict label reads its row
        // first and its caption last.
        QVERIFY2(NaamVan(label).endsWith(QLatin1String("77")), qPrintable(naam + ": " + NaamVan(label)));
    }
}

// Creates the QApplication that the widgets need and runs the slots. The moc include after it is
// required because a class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TstHulp)
#include "tst_hulp.moc"
