// The help box under the mouse pointer, the tooltips, the About panel and
// what a screen reader reads of the window.

#include "venster.h"

#include <QAccessible>
#include <QApplication>
#include <QTextEdit>
#include <QToolTip>

class TstHulp : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void helpvak();
    void muisBeweging_data();
    void muisBeweging();
    void uitgeschakeldTeltVoorDeHouder_data();
    void uitgeschakeldTeltVoorDeHouder();

    void tips_data();
    void tips();
    void geenAndereTips();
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

// The help text of every bound control, as the pupil reads it.
const QHash<QString, QString>& Hulpteksten()
{
    static const QHash<QString, QString> teksten = [] {
        const QString antwoord = QStringLiteral(
            "Hier moet u de oplossing invullen.\nNiet Numerieke invoer zal als \"FOUT\" worden aanzien.\n"
            "Indien nodig, tot 3 cijfers na de komma doorrekenen.");
        QHash<QString, QString> t{
            {"Form1", ""},
            {"Instellingen", ""},
            {"Groep1", ""},
            {"Panel1", ""},
            {"Panel2", ""},
            {"MaxTerm1",
             "Dit is de hoogste waarde voor het vermenigvuldigtal in de huidige oefening.\n(standaard is dit 10)."},
            {"MaxTerm2",
             "Dit is de hoogste waarde voor de vermenigvuldiger in de huidige oefening.\n(standaard is dit 10)."},
            {"TimerMinuten",
             "Indien u met de timer wenst te werken, moet hier het aantal minuten ingevuld worden.\nAls deze waarde "
             "groter is dan \"0\", verschijnt boven de oefening een startknop. Een muisklik op deze startknop zal de "
             "timer starten.\nAls de timer afgelopen is, verschijnt een venster met de uitslag van de oefening "
             "(aantal gemaakte oefeningen, aantal juiste oplossingen, percentage juiste oplossingen).\nHet programma "
             "komt terug in oorspronkelijke staat na het gebruik van de resetknop die boven dit venster staat."},
            {"Positief",
             "Enkel positief :\nAls deze optie aktief is, dan bestaat de oefening enkel uit positieve getallen.\n"
             "(\"positief\" is de standaard-instelling.)"},
            {"Negatief",
             "Enkel negatief :\nAls deze optie aktief is, dan bestaat de oefening enkel uit negatieve getallen.\n"
             "(\"positief\" is de standaard-instelling.)"},
            {"PositiefNegatief",
             QString::fromUtf8("Positief én negatief :\nAls deze optie aktief is, dan bestaat de oefening uit "
                               "negatieve én positieve getallen.\n(\"positief\" is de standaard-instelling.)")},
            {"VermenigvuldigtalGroterDanVermenigvuldiger",
             "Indien aangevinkt, zal het vermenigvuldigtal nooit kleiner zijn dan de vermenigvuldiger."},
            {"GeheleGetallen",
             QString::fromUtf8("Gehele getallen \"aangevinkt\":\nDe oefening bestaat enkel uit gehele getallen (dit "
                               "is de standaard-instelling).\n\nGehele getallen \"uitgevinkt\":\nDe oefening bestaat "
                               "uit getallen met cijfers nà de komma, afhankelijk van het aantal cijfers nà de komma "
                               "dat is ingesteld in \"cijfers na de komma\".")},
            {"CijfersNaDeKomma", "Hier word het gewenste aantal cijfers na de komma ingevuld."},
            {"Reeksteller",
             "Dit is het nummer van de oefening in een \"REEKS\" oefeningen.\nEen \"REEKS\" oefeningen bestaat uit "
             "een serie \"GELIJKE\" oefeningen.\nEr wordt steeds een nieuwe \"REEKS\" opgestart na een wijziging in "
             "de \"instellingen.\""},
            {"Label6", "Dit is het totaal van de behaalde punten over de volledige huidige \"REEKS\"."},
            {"Label8", "Dit is het Maximum te behalen punten over de volledige huidige \"REEKS\"."},
            {"Kontroleer",
             QString::fromUtf8("\nEen muisklik op deze knop zal de ingevoerde oplossingen controleren op "
                               "juistheid.\nDit zal resulteren in een \"GOED\" of \"FOUT\" naast de ingevoerde "
                               "oplossing, én in een aanpassing van de behaalde punten voor de huidige \"REEKS\".")},
            {"VolgendeOefening",
             QString::fromUtf8("\nEen muisklik op deze knop zal de behaalde punten vastleggen en een volgende "
                               "oefening creëren voor de huidige \"REEKS\".")},
            {"Image3",
             QString::fromUtf8("\nEen muisklik op deze printer geeft u de kans om en schriftelijke opgave aan te "
                               "maken en te printen.\n\nEerst zal een dialogvenster verschijnen waarin u de titel "
                               "van de oefening kan invullen en waarin u, indien gewenst, kan aanvinken dat u ook "
                               "een extra blad wil printen mét de oplossing inbegrepen.")},
            {"Image4", QString::fromUtf8("\nHet programma beëindigen.")},
        };
        for (int rij = 1; rij <= 10; ++rij)
            t.insert(QStringLiteral("Oef%1Result").arg(rij), antwoord);
        return t;
    }();
    return teksten;
}

// The tooltips of the main window; every other control has none.
const QHash<QString, QString>& Tips()
{
    static const QHash<QString, QString> tips = [] {
        QHash<QString, QString> t{
            {"Reeksteller", "Dit is het nummer van de oefening in een reeks oefeningen."},
            {"Image4", "Stop het programma."},
            {"Image3", "Aanmaken en printen van een schriftelijke opgave."},
            {"Image1", "Info over het Programma."},
            {"MaxTerm1", "Enter hier de grootste waarde voor het vermenigvuldigtal."},
            {"MaxTerm2", "Enter hier de grootste waarde voor de vermenigvuldiger."},
            {"CijfersNaDeKomma", QString::fromUtf8("Het aantal toegelaten cijfers nà de komma.")},
            {"GeheleGetallen", "Keuze tussen oefenen met gehele getallen en oefenen met getallen na de komma."},
            {"TimerMinuten", "Indien de timer moet gebruikt worden, hier het aantal minuten invullen."},
            {"VolgendeOefening", "Klik hier voor de volgende oefening in de reeks."},
            {"Kontroleer", "Controleer uw oefening op fouten."},
            {"Label6", "Aantal behaalde punten in huidige reeks."},
            {"Label8", "Maximum aantal punten in huidige reeks."},
            {"Help", "Context-gevoelig help-menu."},
        };
        for (int rij = 1; rij <= 10; ++rij) {
            t.insert(QStringLiteral("Oef%1Term1").arg(rij), QStringLiteral("Vermenigvuldigtal"));
            t.insert(QStringLiteral("Oef%1Term2").arg(rij), QStringLiteral("Vermenigvuldiger"));
            t.insert(QStringLiteral("Oef%1Result").arg(rij),
                     QStringLiteral("Uw oplossing (indien nodig, tot 3 cijfers na de komma)"));
        }
        return t;
    }();
    return tips;
}

QWidget* Widget(const Venster& v, const QString& naam)
{
    return naam == QLatin1String("Form1") ? v.form() : v.zoek(naam);
}

// Controls of the window, without the parts Qt builds inside its own.
QList<QWidget*> AlleBesturingen(const Venster& v)
{
    QList<QWidget*> besturingen;
    for (QWidget* widget : v.form()->findChildren<QWidget*>()) {
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_")))
            besturingen << widget;
    }
    return besturingen;
}

// Shows the control and whatever hides it, as a pupil could get to see it.
void MaakZichtbaar(QWidget* widget)
{
    for (QWidget* w = widget; !w->isWindow(); w = w->parentWidget()) {
        if (w->isHidden())
            w->show();
    }
}

QTextEdit* Helpvak(const Venster& v)
{
    return v.zoek<QTextEdit>(QStringLiteral("Help"));
}

// The control the pointer is over at a point of the window.
QWidget* Onder(const Venster& v, QPoint punt)
{
    QWidget* onder = v.form()->childAt(punt);
    return onder ? onder : v.form();
}

// A move of the pointer with no button held, delivered to the window as
// the window system does, so Qt picks the control under the pointer. Qt
// drops a move to where the pointer already is, so it comes from a pixel
// to the side.
void Beweeg(const Venster& v, QWidget* widget, QPoint punt = QPoint(-1, -1))
{
    if (punt == QPoint(-1, -1))
        punt = widget->rect().center();
    const QPoint plek = widget->mapTo(v.form(), punt);
    QTest::mouseMove(v.form()->windowHandle(), plek + QPoint(1, 0));
    QTest::mouseMove(v.form()->windowHandle(), plek);
}

// Everything the About panel must leave alone.
QStringList Toestand(const Venster& v)
{
    QStringList toestand = v.sommen() + v.stand();
    for (int rij = 1; rij <= 10; ++rij)
        toestand << v.antwoord(rij)->text() << v.kontrol(rij)->text();
    for (const char* veld : {"MaxTerm1", "MaxTerm2", "CijfersNaDeKomma", "TimerMinuten"})
        toestand << v.zoek<QLineEdit>(veld)->text();
    for (const char* vak : {"Positief", "Negatief", "PositiefNegatief", "GeheleGetallen",
                            "VermenigvuldigtalGroterDanVermenigvuldiger"})
        toestand << QString::number(v.zoek<QCheckBox>(vak)->isChecked());
    toestand << QString::number(v.zoek(QStringLiteral("VolgendeOefening"))->isVisible());
    return toestand;
}

QString NaamVan(QObject* object)
{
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
    QApplication::setStyle(QStringLiteral("Fusion"));
}

void TstHulp::helpvak()
{
    Venster v;
    QVERIFY(v.toon());
    QTextEdit* help = Helpvak(v);
    QVERIFY(help->toPlainText().isEmpty());
    QVERIFY(help->isReadOnly());
    QCOMPARE(help->palette().color(QPalette::Base), QColor(128, 128, 128));
    QCOMPARE(help->frameShadow(), QFrame::Plain);
    QCOMPARE(help->lineWrapMode(), QTextEdit::WidgetWidth);
    QVERIFY(!(help->focusPolicy() & Qt::TabFocus));
    QCOMPARE(help->font().pixelSize(), 13);
    QVERIFY(help->font().bold());

    // Typing into the box changes nothing.
    Beweeg(v, v.zoek(QStringLiteral("MaxTerm1")));
    QTest::mouseClick(help->viewport(), Qt::LeftButton);
    QTest::keyClicks(help, QStringLiteral("abc"));
    QCOMPARE(help->toPlainText(), Hulpteksten().value(QStringLiteral("MaxTerm1")));
}

void TstHulp::muisBeweging_data()
{
    QTest::addColumn<QString>("besturing");
    QTest::addColumn<QPoint>("punt");   // (-1, -1): the middle
    QTest::addColumn<bool>("gebonden");

    const QPoint midden(-1, -1);
    // Bound: the handler's text, or the empty text over a background.
    QTest::newRow("window background") << "Form1" << QPoint(8, 470) << true;
    QTest::newRow("settings background") << "Instellingen" << QPoint(770, 10) << true;
    QTest::newRow("Groep1 background") << "Groep1" << QPoint(5, 72) << true;
    QTest::newRow("sheet background") << "Panel1" << QPoint(635, 300) << true;
    QTest::newRow("points background") << "Panel2" << QPoint(5, 300) << true;
    for (const char* naam : {"MaxTerm1", "MaxTerm2", "TimerMinuten", "Positief", "Negatief", "PositiefNegatief",
                             "VermenigvuldigtalGroterDanVermenigvuldiger", "GeheleGetallen", "CijfersNaDeKomma",
                             "Reeksteller", "Label6", "Label8", "Kontroleer", "VolgendeOefening", "Image3", "Image4"})
        QTest::newRow(naam) << naam << midden << true;
    for (int rij = 1; rij <= 10; ++rij) {
        const QString naam = QStringLiteral("Oef%1Result").arg(rij);
        QTest::newRow(qPrintable(naam)) << naam << midden << true;
    }

    // Unbound: the box keeps what it had, also over a label on a bound panel.
    for (const char* naam : {"Label1", "Label3", "Label4", "NaDeKomma", "Image1", "Label36", "Label38", "Oef3Nummer",
                             "Oef3Term1", "Oef3Maal", "Oef3Term2", "Oef3Is", "Oef3Kontrol", "Label41", "Label14",
                             "Label40", "Help", "KlokVenster", "Startknop", "OKKnop1", "Label47", "Label48", "Label50",
                             "Label49", "Label51", "Label52", "Label42", "Label43", "Label46", "Image2", "Label44",
                             "Label45", "Label2", "OKKnop"})
        QTest::newRow(naam) << naam << midden << false;
    QTest::newRow("RadioGroup1 frame") << "RadioGroup1" << QPoint(10, 80) << false;
    QTest::newRow("results panel") << "Panel3" << QPoint(20, 290) << false;
    QTest::newRow("About panel") << "Info" << QPoint(20, 330) << false;
}

void TstHulp::muisBeweging()
{
    QFETCH(QString, besturing);
    QFETCH(QPoint, punt);
    QFETCH(bool, gebonden);

    Venster v;
    QVERIFY(v.toon());
    v.klik(QStringLiteral("Kontroleer"));   // shows VolgendeOefening and the verdicts
    QWidget* doel = Widget(v, besturing);
    MaakZichtbaar(doel);
    const QPoint plek = doel->mapTo(v.form(), punt == QPoint(-1, -1) ? doel->rect().center() : punt);
    QVERIFY2(Onder(v, plek) == doel || doel->isAncestorOf(Onder(v, plek)),
             qPrintable(Onder(v, plek)->objectName()));

    const QString ervoor = besturing == QLatin1String("MaxTerm1") ? QStringLiteral("MaxTerm2")
                                                                   : QStringLiteral("MaxTerm1");
    Beweeg(v, v.zoek(ervoor));
    QCOMPARE(Helpvak(v)->toPlainText(), Hulpteksten().value(ervoor));

    Beweeg(v, doel, punt);
    QCOMPARE(Helpvak(v)->toPlainText(), gebonden ? Hulpteksten().value(besturing) : Hulpteksten().value(ervoor));
}

// A disabled control takes no mouse input; its move counts for the nearest
// enabled control that holds it (the window, during a timed run).
void TstHulp::uitgeschakeldTeltVoorDeHouder_data()
{
    QTest::addColumn<QString>("uit");
    QTest::addColumn<QString>("besturing");
    QTest::addColumn<QString>("houder");

    QTest::newRow("field in disabled settings") << "Instellingen" << "MaxTerm1" << "Form1";
    QTest::newRow("label in disabled settings") << "Instellingen" << "Label1" << "Form1";
    QTest::newRow("check box in disabled Groep1") << "Groep1" << "GeheleGetallen" << "Instellingen";
    QTest::newRow("disabled answer field") << "Oef4Result" << "Oef4Result" << "Panel1";
    QTest::newRow("label on disabled sheet") << "Panel1" << "Oef4Term1" << "Form1";
}

void TstHulp::uitgeschakeldTeltVoorDeHouder()
{
    QFETCH(QString, uit);
    QFETCH(QString, besturing);
    QFETCH(QString, houder);

    Venster v;
    QVERIFY(v.toon());
    Beweeg(v, v.zoek(QStringLiteral("Image4")));
    v.zoek(uit)->setEnabled(false);
    Beweeg(v, v.zoek(besturing));
    QCOMPARE(Helpvak(v)->toPlainText(), Hulpteksten().value(houder));
}

void TstHulp::tips_data()
{
    QTest::addColumn<QString>("tip");
    for (auto tip = Tips().cbegin(); tip != Tips().cend(); ++tip)
        QTest::newRow(qPrintable(tip.key())) << tip.value();
    // Named as having none.
    for (const char* naam : {"Instellingen", "Label1", "Label3", "Label4", "NaDeKomma", "RadioGroup1", "Groep1",
                             "Positief", "Negatief", "PositiefNegatief", "VermenigvuldigtalGroterDanVermenigvuldiger",
                             "Label36", "Oef2Kontrol", "Oef2Maal", "Label41", "KlokVenster", "Startknop", "OKKnop1",
                             "Panel3", "Label48", "Info", "Label45", "OKKnop"})
        QTest::newRow(naam) << QString();
}

// The tooltip a pupil sees when the pointer rests on the control: its own,
// or none, not even one of the control that holds it.
void TstHulp::tips()
{
    QFETCH(QString, tip);

    Venster v;
    QVERIFY(v.toon());
    QWidget* doel = v.zoek(QString::fromLatin1(QTest::currentDataTag()));
    MaakZichtbaar(doel);
    QCOMPARE(doel->toolTip(), tip);
    if (!tip.isEmpty())
        QCOMPARE(doel->toolTipDuration(), 5000);

    // The help box's tip shows over the page inside it.
    QWidget* onder = Onder(v, doel->mapTo(v.form(), doel->rect().center()));
    if (!doel->isAncestorOf(onder) || !onder->objectName().startsWith(QLatin1String("qt_")))
        onder = doel;
    QHelpEvent vraag(QEvent::ToolTip, onder->rect().center(), onder->mapToGlobal(onder->rect().center()));
    QApplication::sendEvent(onder, &vraag);
    QCOMPARE(vraag.isAccepted(), !tip.isEmpty());
    if (!tip.isEmpty()) {
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), tip);
    }
}

void TstHulp::geenAndereTips()
{
    Venster v;
    for (QWidget* widget : AlleBesturingen(v)) {
        QVERIFY2(widget->toolTip() == Tips().value(widget->objectName()), qPrintable(widget->objectName()));
    }
    QVERIFY(v.form()->toolTip().isEmpty());
}

void TstHulp::tipVerdwijntNaVijfSeconden()
{
    Venster v;
    QVERIFY(v.toon());
    QWidget* veld = v.zoek(QStringLiteral("MaxTerm1"));
    QHelpEvent vraag(QEvent::ToolTip, veld->rect().center(), veld->mapToGlobal(veld->rect().center()));
    QApplication::sendEvent(veld, &vraag);
    QVERIFY(QToolTip::isVisible());
    QTest::qWait(4500);
    QVERIFY(QToolTip::isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 1500);
}

void TstHulp::infoOpenen()
{
    Venster v;
    QVERIFY(v.toon());
    QWidget* info = v.zoek(QStringLiteral("Info"));
    QVERIFY(!info->isVisible());
    v.typ(3, QStringLiteral("1.5"));   // leaving the field would make it "1,5"
    const QStringList ervoor = Toestand(v);

    v.klik(QStringLiteral("Image1"));
    QVERIFY(info->isVisible());
    QCOMPARE(QApplication::focusWidget(), v.antwoord(3));
    QCOMPARE(Toestand(v), ervoor);
}

void TstHulp::infoMetEnter_data()
{
    QTest::addColumn<QString>("focus");   // the control that has the focus
    QTest::addColumn<int>("toets");
    QTest::addColumn<int>("extra");
    QTest::addColumn<bool>("dicht");
    QTest::addColumn<QString>("focusNa");
    QTest::addColumn<QString>("antwoordNa");

    const int geen = Qt::NoModifier;
    QTest::newRow("Enter in an answer field") << "Oef3Result" << int(Qt::Key_Return) << geen << true << "Oef3Result"
                                              << "1.5";
    QTest::newRow("keypad Enter") << "Oef3Result" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true
                                  << "Oef3Result" << "1.5";
    QTest::newRow("Enter in a settings field") << "MaxTerm1" << int(Qt::Key_Return) << geen << true << "MaxTerm1"
                                               << "1,5";
    QTest::newRow("Shift+Enter stays the field's") << "Oef3Result" << int(Qt::Key_Return) << int(Qt::ShiftModifier)
                                                   << false << "Oef4Result" << "1,5";
    QTest::newRow("Ctrl+M stays the field's") << "Oef3Result" << int(Qt::Key_M) << int(Qt::ControlModifier) << false
                                              << "Oef4Result" << "1,5";
    QTest::newRow("a focused button takes Enter") << "Kontroleer" << int(Qt::Key_Return) << geen << false
                                                  << "Kontroleer" << "1,5";
    QTest::newRow("the help box keeps Enter") << "Help" << int(Qt::Key_Return) << geen << false << "Help" << "1,5";
}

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
    if (focus == QLatin1String("Help"))
        QTest::mouseClick(Helpvak(v)->viewport(), Qt::LeftButton);
    else if (focus != QLatin1String("Oef3Result"))
        v.klik(focus);
    v.klik(QStringLiteral("Image1"));
    const QStringList sommen = v.sommen();

    QTest::keyClick(QApplication::focusWidget(), Qt::Key(toets), Qt::KeyboardModifiers(extra));
    QCOMPARE(v.zoek(QStringLiteral("Info"))->isVisible(), !dicht);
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

// OK takes the focus like any button, so the field is left first; hiding
// it then passes the focus to no answer field, whose enter rule would hide
// VOLGENDE OEFENING.
void TstHulp::infoMetOK()
{
    QFETCH(bool, gecontroleerd);

    Venster v;
    QVERIFY(v.toon());
    v.typ(3, QStringLiteral("1.5"));
    if (gecontroleerd)
        v.klik(QStringLiteral("Kontroleer"));
    v.klik(QStringLiteral("Image1"));
    const QStringList sommen = v.sommen();
    const QStringList stand = v.stand();

    QCOMPARE(v.zoek(QStringLiteral("OKKnop"))->focusPolicy(), Qt::ClickFocus);
    v.klik(QStringLiteral("OKKnop"));
    QVERIFY(!v.zoek(QStringLiteral("Info"))->isVisible());
    QCOMPARE(v.antwoord(3)->text(), QStringLiteral("1,5"));
    QCOMPARE(v.zoek(QStringLiteral("VolgendeOefening"))->isVisible(), gecontroleerd);
    QVERIFY(!qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    QCOMPARE(v.sommen(), sommen);
    QCOMPARE(v.stand(), stand);

    // Enter reaches the fields again once the panel is gone.
    v.klik(QStringLiteral("Image1"));
    v.klik(QStringLiteral("OKKnop"));
    v.typ(5, QStringLiteral("4"));
    QTest::keyClick(v.antwoord(5), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), v.antwoord(6));
}

void TstHulp::OKNietMetTab()
{
    Venster v;
    QVERIFY(v.toon());
    v.klik(QStringLiteral("Image1"));
    v.antwoord(1)->setFocus(Qt::OtherFocusReason);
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
    v.klik(QStringLiteral("Image1"));
    QWidget* info = v.zoek(QStringLiteral("Info"));
    for (int x = 0; x < info->width(); x += 8) {
        for (int y = 0; y < info->height(); y += 8) {
            QWidget* onder = Onder(v, info->mapTo(v.form(), QPoint(x, y)));
            QVERIFY2(onder == info || info->isAncestorOf(onder), qPrintable(onder->objectName()));
        }
    }
}

void TstHulp::toegankelijkeNamen_data()
{
    QTest::addColumn<QString>("naam");
    QTest::addColumn<QString>("beschrijving");

    const auto help = [](const char* besturing) { return Hulpteksten().value(QString::fromLatin1(besturing)); };
    QTest::newRow("MaxTerm1") << "Max. vermenigvuldigtal" << help("MaxTerm1");
    QTest::newRow("MaxTerm2") << "Max. vermenigvuldiger" << help("MaxTerm2");
    QTest::newRow("TimerMinuten") << "Timer in minuten" << help("TimerMinuten");
    QTest::newRow("CijfersNaDeKomma") << "Cijfers na de komma" << help("CijfersNaDeKomma");
    QTest::newRow("Positief") << "Enkel positief" << help("Positief");
    QTest::newRow("GeheleGetallen") << "Gehele getallen" << help("GeheleGetallen");
    QTest::newRow("VermenigvuldigtalGroterDanVermenigvuldiger")
        << "Vermenigvuldigtal niet kleiner dan vermenigvuldiger" << help("VermenigvuldigtalGroterDanVermenigvuldiger");
    QTest::newRow("Image3") << "Schriftelijke opgave printen" << help("Image3");
    QTest::newRow("Image1") << "Info over het programma" << Tips().value("Image1");
    QTest::newRow("Image4") << "Stop het programma" << help("Image4");
    QTest::newRow("Oef3Nummer") << "som 3" << "";
    QTest::newRow("Oef3Result") << "antwoord op som 3" << help("Oef3Result");
    QTest::newRow("Oef10Result") << "antwoord op som 10" << help("Oef10Result");
    QTest::newRow("Kontroleer") << "CONTROLEER" << help("Kontroleer");
    QTest::newRow("VolgendeOefening") << "VOLGENDE OEFENING" << help("VolgendeOefening");
    QTest::newRow("Reeksteller") << "Oefening nummer: 1" << help("Reeksteller");
    QTest::newRow("Label6") << "Behaalde punten: 0" << help("Label6");
    QTest::newRow("Label8") << "Maximum punten: 10" << help("Label8");
    QTest::newRow("Help") << "Help" << Tips().value("Help");
    QTest::newRow("KlokVenster") << "Resterende tijd" << "";
    QTest::newRow("Instellingen") << "Instellingen" << "";
    QTest::newRow("Label1") << "Max. vermenigvuldigtal :" << "";
    QTest::newRow("Info") << "Info" << "";
    QTest::newRow("OKKnop") << "OK" << "";
}

void TstHulp::toegankelijkeNamen()
{
    QFETCH(QString, naam);
    QFETCH(QString, beschrijving);

    Venster v;
    QVERIFY(v.toon());
    QWidget* doel = v.zoek(QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(NaamVan(doel), naam);
    QCOMPARE(BeschrijvingVan(doel), beschrijving);
}

// Every control has a name, and every control with a help text has that
// text as its description.
void TstHulp::elkeBesturingIsBenoemd()
{
    Venster v;
    QVERIFY(v.toon());
    for (QWidget* widget : AlleBesturingen(v))
        QVERIFY2(!NaamVan(widget).trimmed().isEmpty(), qPrintable(widget->objectName()));
    for (auto help = Hulpteksten().cbegin(); help != Hulpteksten().cend(); ++help) {
        if (!help.value().isEmpty())
            QCOMPARE(BeschrijvingVan(Widget(v, help.key())), help.value());
    }
    QCOMPARE(NaamVan(v.form()), QStringLiteral("Maalvink v.6 (RPK)"));
}

void TstHulp::rijenLezen_data()
{
    QTest::addColumn<int>("rij");
    QTest::addColumn<QString>("antwoord");
    QTest::addColumn<QString>("ervoor");
    QTest::addColumn<QString>("erna");

    QTest::newRow("right") << 3 << "56" << "som 3: 7 x 8, antwoord 56" << "som 3: 7 x 8, antwoord 56, GOED";
    QTest::newRow("wrong") << 1 << "54" << "som 1: 7 x 8, antwoord 54" << "som 1: 7 x 8, antwoord 54, FOUT";
    QTest::newRow("unanswered") << 10 << "" << "som 10: 7 x 8, geen antwoord" << "som 10: 7 x 8, geen antwoord, FOUT";
    QTest::newRow("as left") << 6 << " 56.0" << "som 6: 7 x 8, antwoord 56,0" << "som 6: 7 x 8, antwoord 56,0, GOED";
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
    v.antwoord(rij == 1 ? 2 : 1)->setFocus(Qt::OtherFocusReason);   // leave the field
    QCOMPARE(NaamVan(v.kontrol(rij)), ervoor);

    v.klik(QStringLiteral("Kontroleer"));
    QCOMPARE(NaamVan(v.kontrol(rij)), erna);

    // A new sheet reads the new sum, with no answer and no verdict yet.
    v.klik(QStringLiteral("VolgendeOefening"));
    QCOMPARE(NaamVan(v.kontrol(rij)), QStringLiteral("som %1: %2 x %3, geen antwoord")
                                          .arg(rij)
                                          .arg(v.term1(rij)->text(), v.term2(rij)->text()));
    QCOMPARE(NaamVan(v.zoek(QStringLiteral("Reeksteller"))), QStringLiteral("Oefening nummer: 2"));
    QCOMPARE(NaamVan(v.zoek(QStringLiteral("Label8"))), QStringLiteral("Maximum punten: 20"));
}

// A screen reader hears the verdicts, the points and the series number
// change because Qt announces every new caption of a label as a new name,
// as long as the label has no fixed name of its own.
void TstHulp::oordeelWordtGemeld()
{
    Venster v;
    QVERIFY(v.toon());
    QStringList melders = {"Reeksteller", "Label6", "Label8", "KlokVenster", "Label48", "Label49", "Label51"};
    for (int rij = 1; rij <= 10; ++rij)
        melders << QStringLiteral("Oef%1Kontrol").arg(rij);
    v.klik(QStringLiteral("Kontroleer"));
    for (const QString& naam : std::as_const(melders)) {
        auto* label = v.zoek<QLabel>(naam);
        label->setText(QStringLiteral("77"));
        QVERIFY2(label->accessibleName().isEmpty(), qPrintable(naam));
        QVERIFY2(NaamVan(label).endsWith(QLatin1String("77")), qPrintable(naam + ": " + NaamVan(label)));
    }
}

QTEST_MAIN(TstHulp)
#include "tst_hulp.moc"
