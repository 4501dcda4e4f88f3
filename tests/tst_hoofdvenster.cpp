// The main window: start state, layout, stacking, focus, activation, stop
// and the error box.

#include "besturingen.h"
#include "venster.h"
#include "vormgeving.h"

#include <QApplication>
#include <QDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextEdit>
#include <QTimer>

class TstHoofdvenster : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void startToestand();
    void geometrie_data();
    void geometrie();
    void teksten_data();
    void teksten();
    void letterEnKleur_data();
    void letterEnKleur();
    void achtergrond_data();
    void achtergrond();
    void cursor_data();
    void cursor();
    void stapelvolgorde();
    void alleenAntwoordenMetTab();
    void activatie_data();
    void activatie();
    void stopEindigtHetProgramma_data();
    void stopEindigtHetProgramma();
    void onverwerkteFoutToontFoutvenster();
    void tweedeVensterBegintOpnieuw();
};

void TstHoofdvenster::initTestCase()
{
    QApplication::setStyle(QStringLiteral("Fusion"));
}

void TstHoofdvenster::startToestand()
{
    Venster v;
    QVERIFY(v.toon());
    QCOMPARE(v.stand(), (QStringList{"1", "0", "10"}));
    QCOMPARE(QApplication::focusWidget(), v.antwoord(1));
    QVERIFY(v.zoek<QPushButton>("VolgendeOefening")->isHidden());
    QCOMPARE(v.form()->windowTitle(), QStringLiteral("Maalvink v.6 (RPK)"));
    QCOMPARE(v.form()->size(), QSize(888, 647));
    QCOMPARE(v.form()->minimumSize(), v.form()->maximumSize());
    QVERIFY(v.zoek<QTextEdit>("Help")->toPlainText().isEmpty());
    for (int rij = 1; rij <= 10; ++rij) {
        QVERIFY(v.antwoord(rij)->text().isEmpty());
        QVERIFY(v.kontrol(rij)->text().isEmpty());
        bool a = false, b = false;
        const int t1 = v.term1(rij)->text().toInt(&a);
        const int t2 = v.term2(rij)->text().toInt(&b);
        QVERIFY2(a && b && t1 <= 10 && t2 >= 0 && t1 >= t2, qPrintable(v.sommen().join(' ')));
    }
}

void TstHoofdvenster::geometrie_data()
{
    QTest::addColumn<QString>("ouder");
    QTest::addColumn<QString>("klasse");
    QTest::addColumn<QRect>("plaats");
    QTest::addColumn<bool>("zichtbaar");

    struct Rij {
        const char* naam;
        const char* ouder;
        const char* klasse;
        int x, y, b, h;
        bool zichtbaar;
    };
    const Rij rijen[] = {
        {"Label36", "Form1", "QLabel", 152, 109, 100, 16, true},
        {"Reeksteller", "Form1", "QLabel", 256, 105, 12, 24, true},
        {"Image4", "Form1", "QLabel", 26, 104, 57, 25, true},
        {"KlokVenster", "Form1", "QLabel", 416, 106, 87, 24, false},
        {"Instellingen", "Form1", "QGroupBox", 24, 9, 841, 89, true},
        {"VolgendeOefening", "Form1", "QPushButton", 68, 456, 262, 24, false},
        {"Panel1", "Form1", "QFrame", 24, 134, 642, 314, true},
        {"Kontroleer", "Form1", "QPushButton", 397, 455, 136, 23, true},
        {"Panel2", "Form1", "QFrame", 687, 134, 177, 313, true},
        {"Help", "Form1", "QTextEdit", 16, 488, 841, 147, true},
        {"RichEdit1", "Form1", "QTextEdit", -8, 176, 33, 25, false},
        {"Startknop", "Form1", "QPushButton", 431, 107, 62, 22, false},
        {"OKKnop1", "Form1", "QPushButton", 350, 107, 62, 23, false},
        {"Panel3", "Form1", "QFrame", 24, 136, 841, 313, false},
        {"Info", "Form1", "QFrame", 272, 33, 585, 359, false},
        {"Label1", "Instellingen", "QLabel", 9, 16, 168, 16, true},
        {"Label3", "Instellingen", "QLabel", 12, 40, 165, 16, true},
        {"Label4", "Instellingen", "QLabel", 61, 64, 116, 16, true},
        {"MaxTerm1", "Instellingen", "QLineEdit", 181, 16, 57, 17, true},
        {"MaxTerm2", "Instellingen", "QLineEdit", 180, 40, 58, 17, true},
        {"TimerMinuten", "Instellingen", "QLineEdit", 179, 64, 59, 17, true},
        {"RadioGroup1", "Instellingen", "QGroupBox", 246, 0, 197, 89, true},
        {"Positief", "Instellingen", "QCheckBox", 272, 18, 129, 17, true},
        {"Negatief", "Instellingen", "QCheckBox", 272, 42, 129, 17, true},
        {"PositiefNegatief", "Instellingen", "QCheckBox", 272, 64, 161, 17, true},
        {"Groep1", "Instellingen", "QFrame", 442, 8, 259, 80, true},
        {"Image3", "Instellingen", "QLabel", 718, 30, 37, 36, true},
        {"Image1", "Instellingen", "QLabel", 787, 32, 35, 33, true},
        {"VermenigvuldigtalGroterDanVermenigvuldiger", "Groep1", "QCheckBox", 11, 8, 228, 17, true},
        {"GeheleGetallen", "Groep1", "QCheckBox", 96, 31, 143, 17, true},
        {"NaDeKomma", "Groep1", "QLabel", 13, 55, 208, 16, false},
        {"CijfersNaDeKomma", "Groep1", "QLineEdit", 225, 54, 17, 19, false},
        {"Label38", "Panel1", "QLabel", 14, 7, 591, 16, true},
        {"Label41", "Panel2", "QLabel", 24, 28, 125, 16, true},
        {"Label6", "Panel2", "QLabel", 35, 66, 105, 37, true},
        {"Label14", "Panel2", "QLabel", 72, 135, 38, 29, true},
        {"Label8", "Panel2", "QLabel", 35, 197, 105, 37, true},
        {"Label40", "Panel2", "QLabel", 26, 260, 122, 16, true},
        {"Label47", "Panel3", "QLabel", 370, 44, 116, 24, true},
        {"Label48", "Panel3", "QLabel", 254, 116, 122, 37, true},
        {"Label50", "Panel3", "QLabel", 414, 124, 30, 24, true},
        {"Label49", "Panel3", "QLabel", 480, 114, 122, 37, true},
        {"Label51", "Panel3", "QLabel", 348, 209, 98, 41, true},
        {"Label52", "Panel3", "QLabel", 456, 208, 30, 37, true},
        {"Label42", "Info", "QLabel", 58, 13, 103, 16, true},
        {"Label43", "Info", "QLabel", 176, 8, 141, 24, true},
        {"Label46", "Info", "QLabel", 161, 31, 162, 16, true},
        {"Image2", "Info", "QLabel", 537, 6, 33, 36, true},
        {"Label44", "Info", "QLabel", 216, 75, 171, 20, true},
        {"Label2", "Info", "QLabel", 16, 214, 553, 83, true},
        {"OKKnop", "Info", "QPushButton", 286, 314, 36, 25, true},
    };
    for (const Rij& r : rijen)
        QTest::newRow(r.naam) << r.ouder << r.klasse << QRect(r.x, r.y, r.b, r.h) << r.zichtbaar;

    const int termBoven[] = {36, 63, 90, 117, 144, 171, 198, 225, 252, 280};
    const int resultBoven[] = {34, 61, 88, 115, 142, 169, 196, 223, 250, 278};
    const int kontrolBoven[] = {36, 64, 91, 117, 143, 172, 198, 225, 252, 280};
    for (int i = 0; i < 10; ++i) {
        const QString oef = QStringLiteral("Oef%1").arg(i + 1);
        const QString panel = QStringLiteral("Panel1");
        QTest::addRow("%sTerm1", qPrintable(oef)) << panel << "QLabel" << QRect(50, termBoven[i], 106, 18) << true;
        QTest::addRow("%sTerm2", qPrintable(oef)) << panel << "QLabel" << QRect(196, termBoven[i], 106, 18) << true;
        QTest::addRow("%sResult", qPrintable(oef)) << panel << "QLineEdit" << QRect(337, resultBoven[i], 191, 20) << true;
        QTest::addRow("%sKontrol", qPrintable(oef))
            << panel << "QLabel" << QRect(549, kontrolBoven[i], 68, i == 4 ? 18 : 16) << true;
    }
}

void TstHoofdvenster::geometrie()
{
    QFETCH(QString, ouder);
    QFETCH(QString, klasse);
    QFETCH(QRect, plaats);
    QFETCH(bool, zichtbaar);

    Venster v;
    QVERIFY(v.toon());
    QWidget* widget = v.zoek(QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(widget->parentWidget()->objectName(), ouder);
    QVERIFY(widget->inherits(qPrintable(klasse)));
    QCOMPARE(widget->geometry(), plaats);
    QCOMPARE(!widget->isHidden(), zichtbaar);
}

static QString TekstVan(QWidget* widget)
{
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* knop = qobject_cast<QAbstractButton*>(widget))
        return knop->text();
    if (auto* groep = qobject_cast<QGroupBox*>(widget))
        return groep->title();
    if (auto* veld = qobject_cast<QLineEdit*>(widget))
        return veld->text();
    if (auto* paneel = qobject_cast<Paneel*>(widget))
        return paneel->opschrift();
    return {};
}

void TstHoofdvenster::teksten_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("tip");

    const QString geen;
    const auto rij = [](const char* naam, const char* tekst, const char* tip) {
        QTest::newRow(naam) << QString::fromUtf8(tekst) << QString::fromUtf8(tip);
    };
    rij("Label36", "Oefening nr. : :", "");
    rij("Reeksteller", "1", "Dit is het nummer van de oefening in een reeks oefeningen.");
    rij("Image4", "", "Stop het programma.");
    rij("Image3", "", "Aanmaken en printen van een schriftelijke opgave.");
    rij("Image1", "", "Info over het Programma.");
    rij("Instellingen", "Instellingen", "");
    rij("Label1", "Max. vermenigvuldigtal :", "");
    rij("Label3", "Max. vermenigvuldiger :", "");
    rij("Label4", "Timer (minuten) :", "");
    rij("MaxTerm1", "10", "Enter hier de grootste waarde voor het vermenigvuldigtal.");
    rij("MaxTerm2", "10", "Enter hier de grootste waarde voor de vermenigvuldiger.");
    rij("TimerMinuten", "0", "Indien de timer moet gebruikt worden, hier het aantal minuten invullen.");
    rij("CijfersNaDeKomma", "0", "Het aantal toegelaten cijfers nà de komma.");
    rij("RadioGroup1", "", "");
    rij("Positief", "Enkel positief", "");
    rij("Negatief", "Enkel negatief", "");
    rij("PositiefNegatief", "Positief én negatief", "");
    rij("Groep1", "", "");
    rij("VermenigvuldigtalGroterDanVermenigvuldiger", "Verm.tal > Vermenigvuldiger :", "");
    rij("GeheleGetallen", "Gehele getallen :",
        "Keuze tussen oefenen met gehele getallen en oefenen met getallen na de komma.");
    rij("NaDeKomma", "Cijfers na de komma  (max.3) :", "");
    rij("Label38",
        "Nr.  Vermenigvuldigtal    Vermenigvuldiger                        Product"
        "                            Test",
        "");
    rij("Oef4Term1", nullptr, "Vermenigvuldigtal");
    rij("Oef4Term2", nullptr, "Vermenigvuldiger");
    rij("Oef7Result", "", "Uw oplossing (indien nodig, tot 3 cijfers na de komma)");
    rij("Oef10Kontrol", "", "");
    rij("Kontroleer", "CONTROLEER", "Controleer uw oefening op fouten.");
    rij("VolgendeOefening", "VOLGENDE OEFENING", "Klik hier voor de volgende oefening in de reeks.");
    rij("Label41", "Behaalde punten", "");
    rij("Label6", "0", "Aantal behaalde punten in huidige reeks.");
    rij("Label14", "OP", "");
    rij("Label8", "10", "Maximum aantal punten in huidige reeks.");
    rij("Label40", "Maximum punten", "");
    rij("Help", "", "Context-gevoelig help-menu.");
    rij("Startknop", "START", "");
    rij("OKKnop1", "RESET", "");
    rij("KlokVenster", "", "");
    rij("Label47", "Puntentotaal", "");
    rij("Label50", "OP", "");
    rij("Label52", "%", "");
    rij("Info", "Info", "");
    rij("Label42", "Een product van :", "");
    rij("Label44", "Maalvink v.6", "");
    rij("OKKnop", "", "");
}

void TstHoofdvenster::teksten()
{
    QFETCH(QString, tekst);
    QFETCH(QString, tip);

    Venster v;
    QVERIFY(v.toon());
    QWidget* widget = v.zoek(QString::fromLatin1(QTest::currentDataTag()));
    if (!tekst.isNull())
        QCOMPARE(TekstVan(widget), tekst);
    QCOMPARE(widget->toolTip(), tip);
    if (!tip.isEmpty())
        QCOMPARE(widget->toolTipDuration(), 5000);
}

void TstHoofdvenster::letterEnKleur_data()
{
    QTest::addColumn<QString>("familie");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("vet");
    QTest::addColumn<bool>("schuin");
    QTest::addColumn<QColor>("kleur");
    QTest::addColumn<bool>("onderlijnd");

    QTest::newRow("Form1") << "MS Sans Serif" << 13 << true << false << QColor(0, 0, 0) << false;
    QTest::newRow("Reeksteller") << "MS Sans Serif" << 19 << true << false << QColor(0, 0, 0) << false;
    QTest::newRow("Label38") << "MS Sans Serif" << 13 << true << true << QColor(0, 0, 128) << false;
    QTest::newRow("Oef5Term1") << "Arial" << 16 << true << true << QColor(0, 0, 0) << false;
    QTest::newRow("Oef5Result") << "Arial" << 16 << true << true << QColor(0, 0, 0) << false;
    QTest::newRow("Kontroleer") << "@Arial Unicode MS" << 16 << true << false << QColor(128, 0, 128) << false;
    QTest::newRow("VolgendeOefening") << "Arial" << 16 << true << false << QColor(128, 0, 0) << false;
    QTest::newRow("Label6") << "MS Sans Serif" << 32 << true << false << QColor(255, 255, 0) << false;
    QTest::newRow("Label8") << "MS Sans Serif" << 32 << true << false << QColor(0, 0, 255) << false;
    QTest::newRow("Label41") << "MS Sans Serif" << 13 << true << true << QColor(0, 0, 128) << false;
    QTest::newRow("Label1") << "MS Sans Serif" << 13 << true << false << QColor(255, 255, 255) << false;
    QTest::newRow("MaxTerm1") << "MS Sans Serif" << 13 << true << false << QColor(0, 0, 0) << false;
    QTest::newRow("KlokVenster") << "MS Sans Serif" << 19 << true << false << QColor(255, 0, 0) << false;
    QTest::newRow("Startknop") << "MS Sans Serif" << 13 << true << false << QColor(0, 128, 0) << false;
    QTest::newRow("OKKnop1") << "MS Sans Serif" << 13 << true << true << QColor(0, 128, 0) << false;
    QTest::newRow("Label51") << "MS Sans Serif" << 32 << true << false << QColor(0, 255, 0) << false;
    QTest::newRow("Label2") << "MS Sans Serif" << 16 << false << false << QColor(255, 255, 255) << false;
    QTest::newRow("Label42") << "MS Sans Serif" << 13 << false << false << QColor(255, 255, 0) << false;
    QTest::newRow("Label43") << "MS Sans Serif" << 19 << true << true << QColor(255, 255, 0) << false;
    QTest::newRow("Label46") << "MS Sans Serif" << 13 << true << true << QColor(255, 255, 255) << false;
    QTest::newRow("Label44") << "MS Sans Serif" << 16 << true << false << QColor(255, 255, 0) << true;
    QTest::newRow("Label45") << "MS Sans Serif" << 16 << false << false << QColor(255, 255, 0) << false;
    QTest::newRow("Label47") << "MS Sans Serif" << 19 << true << false << QColor(255, 255, 255) << false;
    QTest::newRow("Label48") << "MS Sans Serif" << 32 << true << false << QColor(255, 255, 0) << false;
    QTest::newRow("Label49") << "MS Sans Serif" << 32 << true << false << QColor(255, 255, 0) << false;
    QTest::newRow("Label50") << "MS Sans Serif" << 19 << true << false << QColor(255, 255, 255) << false;
    QTest::newRow("Label52") << "MS Sans Serif" << 32 << true << false << QColor(255, 255, 255) << false;
    QTest::newRow("Help") << "MS Sans Serif" << 13 << true << false << QColor(0, 0, 0) << false;
}

void TstHoofdvenster::letterEnKleur()
{
    QFETCH(QString, familie);
    QFETCH(int, pixels);
    QFETCH(bool, vet);
    QFETCH(bool, schuin);
    QFETCH(QColor, kleur);
    QFETCH(bool, onderlijnd);

    Venster v;
    QWidget* widget = QTest::currentDataTag() == QByteArray("Form1") ? v.form() : v.zoek(QTest::currentDataTag());
    const QFont font = widget->font();
    QCOMPARE(font.underline(), onderlijnd);
    // The metric-compatible face by its own name, the classic one behind it.
    QCOMPARE(font.families(), QStringList({QStringLiteral("Liberation Sans"), familie}));
    QCOMPARE(font.pixelSize(), pixels);
    QCOMPARE(font.bold(), vet);
    QCOMPARE(font.italic(), schuin);
    const auto rol = qobject_cast<QPushButton*>(widget) ? QPalette::ButtonText
        : qobject_cast<QLineEdit*>(widget) || qobject_cast<QTextEdit*>(widget) ? QPalette::Text
                                                         : QPalette::WindowText;
    QCOMPARE(widget->palette().color(rol), kleur);
    // The stand-ins are metric-compatible; another face would clip the labels.
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
}

void TstHoofdvenster::achtergrond_data()
{
    QTest::addColumn<QColor>("kleur");
    const auto rij = [](const char* naam, int r, int g, int b) { QTest::newRow(naam) << QColor(r, g, b); };
    rij("Form1", 160, 160, 160);
    rij("Reeksteller", 255, 255, 0);
    rij("KlokVenster", 0, 0, 0);
    rij("Instellingen", 0, 128, 128);
    rij("Groep1", 0, 128, 128);
    rij("NaDeKomma", 0, 128, 128);
    rij("Panel1", 180, 180, 180);
    rij("Panel2", 191, 205, 219);
    rij("Panel3", 58, 110, 165);
    rij("Info", 0, 0, 255);
    rij("Label2", 0, 0, 0);
    rij("Help", 128, 128, 128);
    rij("MaxTerm1", 255, 255, 255);
    rij("CijfersNaDeKomma", 255, 255, 255);
    rij("Oef6Result", 255, 255, 255);
}

// Filled regions paint their own colour; fields paint their base.
void TstHoofdvenster::achtergrond()
{
    QFETCH(QColor, kleur);
    Venster v;
    QWidget* widget = QTest::currentDataTag() == QByteArray("Form1") ? v.form() : v.zoek(QTest::currentDataTag());
    const bool veld = qobject_cast<QLineEdit*>(widget) || qobject_cast<QTextEdit*>(widget);
    QCOMPARE(widget->palette().color(veld ? QPalette::Base : QPalette::Window), kleur);
    QVERIFY(veld || widget->autoFillBackground());
}

void TstHoofdvenster::cursor_data()
{
    // The no-drop cursor is our own bitmap; the others are Qt's shapes.
    QTest::addColumn<int>("vorm");
    const int geenDrop = Qt::BitmapCursor;
    const int cirkel = Qt::ForbiddenCursor;
    const int pijl = Qt::ArrowCursor;
    for (const char* naam : {"Form1", "Instellingen", "RadioGroup1", "Groep1", "Panel1", "Panel2", "Help",
                             "Label1", "Oef3Term1", "Label6"})
        QTest::newRow(naam) << geenDrop;
    for (const char* naam : {"KlokVenster", "Panel3", "Label47"})
        QTest::newRow(naam) << cirkel;
    for (const char* naam : {"MaxTerm1", "Oef3Result", "Kontroleer", "VolgendeOefening", "Positief", "Image4",
                             "Image3", "Image1", "Startknop"})
        QTest::newRow(naam) << pijl;
}

void TstHoofdvenster::cursor()
{
    QFETCH(int, vorm);
    Venster v;
    QWidget* widget = QTest::currentDataTag() == QByteArray("Form1") ? v.form() : v.zoek(QTest::currentDataTag());
    const QCursor cursor = widget->cursor();
    QCOMPARE(int(cursor.shape()), vorm);
    if (vorm == Qt::BitmapCursor) {
        const QCursor geenDrop = Vormgeving::GeenDropCursor();
        QCOMPARE(cursor.hotSpot(), geenDrop.hotSpot());
        QCOMPARE(cursor.pixmap().toImage(), geenDrop.pixmap().toImage());
    }
}

// Regions created later lie above earlier ones.
void TstHoofdvenster::stapelvolgorde()
{
    Venster v;
    const char* regios[] = {"Label36", "Reeksteller", "Image4", "KlokVenster", "Instellingen", "VolgendeOefening",
                            "Panel1", "Kontroleer", "Panel2", "Help", "RichEdit1", "Startknop", "OKKnop1",
                            "Panel3", "Info"};
    const QObjectList kinderen = v.form()->children();
    qsizetype vorige = -1;
    for (const char* regio : regios) {
        const qsizetype plaats = kinderen.indexOf(v.zoek(QString::fromLatin1(regio)));
        QVERIFY2(plaats > vorige, regio);
        vorige = plaats;
    }
}

void TstHoofdvenster::alleenAntwoordenMetTab()
{
    Venster v;
    QVERIFY(v.toon());
    for (QWidget* widget : v.form()->findChildren<QWidget*>()) {
        const bool antwoordveld = widget->objectName().startsWith("Oef") && widget->objectName().endsWith("Result");
        QCOMPARE(bool(widget->focusPolicy() & Qt::TabFocus), antwoordveld);
    }
    QStringList bezocht;
    for (int stap = 0; stap < 10; ++stap) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        bezocht << QApplication::focusWidget()->objectName();
    }
    QStringList verwacht;
    for (int rij : {2, 3, 4, 5, 6, 7, 8, 9, 10, 1})
        verwacht << QStringLiteral("Oef%1Result").arg(rij);
    QCOMPARE(bezocht, verwacht);
}

void TstHoofdvenster::activatie_data()
{
    QTest::addColumn<QString>("soort");
    QTest::addColumn<bool>("nieuwBlad");
    QTest::newRow("form of ours") << "eigen" << true;
    QTest::newRow("another dialog") << "QInputDialog" << false;
    QTest::newRow("message box") << "QMessageBox" << false;
    QTest::newRow("printer setup dialog") << "QPrintDialog" << false;
}

// A sheet is made when the main window takes over from another form of
// ours, never when it comes back from any other dialog: the pupil's answers
// stay.
void TstHoofdvenster::activatie()
{
    QFETCH(QString, soort);
    QFETCH(bool, nieuwBlad);

    Venster v;
    QVERIFY(v.toon());
    v.typ(2, "5");
    const QStringList stand = v.stand();
    const QStringList sommen = v.sommen();

    QPrinter printer;
    std::unique_ptr<QDialog> ander;
    if (soort == "QMessageBox")
        ander = std::make_unique<QMessageBox>(QMessageBox::Information, "Maalvink", "Even geduld.");
    else if (soort == "QPrintDialog")
        ander = std::make_unique<QPrintDialog>(&printer);
    else if (soort == "QInputDialog")
        ander = std::make_unique<QInputDialog>();
    else
        ander = std::make_unique<QDialog>();
    if (soort == "eigen")
        Vormgeving::MarkeerEigenForm(ander.get());
    ander->show();
    ander->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(ander.get()));
    ander->close();
    v.form()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(v.form()));

    QCOMPARE(v.antwoord(2)->text().isEmpty(), nieuwBlad);
    QCOMPARE(v.sommen() != sommen, nieuwBlad);
    QCOMPARE(v.stand(), stand);
}

void TstHoofdvenster::stopEindigtHetProgramma_data()
{
    QTest::addColumn<bool>("sluitknop");
    QTest::newRow("stop picture") << false;
    QTest::newRow("close box") << true;
}

void TstHoofdvenster::stopEindigtHetProgramma()
{
    QFETCH(bool, sluitknop);
    Venster v;
    QVERIFY(v.toon());
    QTimer::singleShot(0, v.form(), [&] {
        if (sluitknop)
            v.form()->close();
        else
            v.klik("Image4");
    });
    // Should the event loop not end, this ends it with a failure code.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
    QCOMPARE(QCoreApplication::exec(), 0);
}

// A reading that no handler turns into behaviour stops that handler and
// shows its message in the error box; the program goes on.
void TstHoofdvenster::onverwerkteFoutToontFoutvenster()
{
    Venster v;
    QVERIFY(v.toon());
    v.zoek<QLabel>("Reeksteller")->setText("abc");
    v.klik("Kontroleer");

    QString melding;
    QMessageBox::Icon icoon = QMessageBox::NoIcon;
    QTimer::singleShot(0, [&] {
        if (auto* doos = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            melding = doos->text();
            icoon = doos->icon();
            doos->accept();
        }
    });
    v.klik("VolgendeOefening");
    QCOMPARE(melding, QStringLiteral("'abc' is not a valid integer value."));
    QCOMPARE(icoon, QMessageBox::Critical);
    QCOMPARE(v.tekst("Reeksteller"), QStringLiteral("abc"));
    v.zoek<QLabel>("Reeksteller")->setText("1");
    v.klik("Kontroleer");
    QVERIFY(!v.zoek<QPushButton>("VolgendeOefening")->isHidden());
}

// Each new window starts as the program does, whatever an earlier one did.
void TstHoofdvenster::tweedeVensterBegintOpnieuw()
{
    {
        Venster eerste;
        QVERIFY(eerste.toon());
        eerste.zoek<QLabel>("Reeksteller")->setText("7");
        eerste.klik("Kontroleer");
        eerste.klik("VolgendeOefening");
        QCOMPARE(eerste.tekst("Reeksteller"), QStringLiteral("8"));
    }
    Venster tweede;
    QVERIFY(tweede.toon());
    QCOMPARE(tweede.stand(), (QStringList{"1", "0", "10"}));

    // Two windows alive at once keep their own settings and series.
    Venster derde;
    QVERIFY(derde.toon());
    derde.klik("Negatief");
    derde.klik("Kontroleer");
    derde.klik("VolgendeOefening");
    QVERIFY(tweede.zoek<QCheckBox>("Positief")->isChecked());
    QCOMPARE(tweede.stand(), (QStringList{"1", "0", "10"}));
    QCOMPARE(derde.stand(), (QStringList{"2", "0", "20"}));
    for (int rij = 1; rij <= 10; ++rij)
        QVERIFY(!tweede.term1(rij)->text().startsWith('-'));
}

QTEST_MAIN(TstHoofdvenster)
#include "tst_hoofdvenster.moc"
