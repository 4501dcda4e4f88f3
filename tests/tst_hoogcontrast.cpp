// SPDX-License-Identifier: GPL-3.0-or-later
// The high-contrast look a desktop asks for: how the program learns of it
// (GTK_THEME, GNOME's settings through the real gsettings), and the look
// itself, measured on the controls as they are drawn: every text 7:1 or
// more against its ground, a focus ring of 3:1 and two pixels, GOED and FOUT
// apart without colour, a selection only in the field with the focus; and
// the classic look untouched where nothing asks.

#include "contrast.h"
#include "contrastvraag.h"
#include "dialoogwachter.h"
#include "hoogcontrast.h"
#include "venster.h"

#include <QAbstractSpinBox>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>

Q_DECLARE_METATYPE(Contrastvorm)

namespace {

struct Vormrij {
    Contrastvorm Vorm;
    const char* Naam;
};
constexpr Vormrij Vormen[] = {{Contrastvorm::HoogContrast, "HighContrast"},
                              {Contrastvorm::HoogContrastInvers, "HighContrastInverse"}};

// A data table with a row for each high-contrast look, in the column "vorm".
void RijPerVorm()
{
    QTest::addColumn<Contrastvorm>("vorm");
    for (const Vormrij& rij : Vormen)
        QTest::newRow(rij.Naam) << rij.Vorm;
}

// The controls that show a text: captions, fields, buttons, panels.
bool ToontTekst(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->pixmap().isNull();
    if (const auto* paneel = qobject_cast<const Paneel*>(widget))
        return !paneel->opschrift().isEmpty();
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget)
        || qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QGroupBox*>(widget)
        || qobject_cast<const QAbstractSpinBox*>(widget);
}

QStringList TekstNamen(const QWidget* venster)
{
    QStringList namen;
    for (const QWidget* widget : venster->findChildren<QWidget*>()) {
        if (ToontTekst(widget) && !widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_")))
            namen << widget->objectName();
    }
    return namen;
}

// Row 1 right, row 2 wrong, checked: both verdicts show.
void Controleer(const Venster& v)
{
    v.zetSom(1, QStringLiteral("7"), QStringLiteral("8"));
    v.zetSom(2, QStringLiteral("6"), QStringLiteral("9"));
    v.typ(1, QStringLiteral("56"));
    v.typ(2, QStringLiteral("55"));
    v.klik(Naam::Kontroleer);
}

// How many device pixels from the left edge, at half height, have the colour.
int BreedteVanRand(const QImage& beeld, const QColor& kleur)
{
    int x = 0;
    while (x < beeld.width() && beeld.pixelColor(x, beeld.height() / 2).rgb() == kleur.rgb())
        ++x;
    return x;
}

bool Bevat(const QImage& beeld, const QColor& kleur)
{
    for (int y = 0; y < beeld.height(); ++y) {
        for (int x = 0; x < beeld.width(); ++x) {
            if (beeld.pixelColor(x, y).rgb() == kleur.rgb())
                return true;
        }
    }
    return false;
}

// Where a label's letters are, as a black-and-white picture: what is left of
// it without colour.
QImage Inkt(QLabel* label)
{
    const QImage beeld = label->grab().toImage();
    const double grond = Luminantie(Ondergrond(label));
    QImage inkt(beeld.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < beeld.height(); ++y) {
        for (int x = 0; x < beeld.width(); ++x)
            inkt.setPixelColor(x, y, std::abs(Luminantie(beeld.pixelColor(x, y)) - grond) > 0.2 ? Qt::white : Qt::black);
    }
    return inkt;
}

// Every colour of every control, to see that nothing changed.
QList<QPalette> Paletten(const QWidget* venster)
{
    QList<QPalette> paletten{QApplication::palette(), venster->palette()};
    for (const QWidget* widget : venster->findChildren<QWidget*>())
        paletten << widget->palette();
    return paletten;
}

class Omgeving {
public:
    Omgeving(const char* naam, const QByteArray& waarde)
        : Naam(naam), Oud(qgetenv(naam)), WasGezet(qEnvironmentVariableIsSet(naam))
    {
        if (waarde.isNull())
            qunsetenv(naam);
        else
            qputenv(naam, waarde);
    }
    ~Omgeving()
    {
        if (WasGezet)
            qputenv(Naam, Oud);
        else
            qunsetenv(Naam);
    }
    Omgeving(const Omgeving&) = delete;
    Omgeving& operator=(const Omgeving&) = delete;

private:
    const char* Naam;
    QByteArray Oud;
    bool WasGezet;
};

// GNOME's settings as the keyfile backend of GSettings reads them, for
// this process and the gsettings it starts: a desktop's settings, without
// the desktop's settings daemon.
class Instellingen {
public:
    explicit Instellingen(const QByteArray& inhoud)
    {
        QDir(Map.path()).mkpath(QStringLiteral("glib-2.0/settings"));
        QFile bestand(Map.filePath(QStringLiteral("glib-2.0/settings/keyfile")));
        if (bestand.open(QIODevice::WriteOnly))
            bestand.write(inhoud);
    }

private:
    QTemporaryDir Map;
    Omgeving Backend{"GSETTINGS_BACKEND", "keyfile"};
    Omgeving Plek{"XDG_CONFIG_HOME", QFile::encodeName(Map.path())};
};

// Why the real gsettings cannot be asked here, or nothing when it can.
QString ZonderGsettings()
{
    if (QStandardPaths::findExecutable(QStringLiteral("gsettings")).isEmpty())
        return QStringLiteral("gsettings is not installed (apt-get install libglib2.0-bin)");
    QProcess lijst;
    lijst.start(QStringLiteral("gsettings"), {QStringLiteral("list-keys"), QStringLiteral("org.gnome.desktop.a11y.interface")});
    if (!lijst.waitForFinished(10000) || lijst.exitCode() != 0)
        return QStringLiteral("GNOME's settings schemas are not installed (apt-get install gsettings-desktop-schemas)");
    return {};
}

} // namespace

class TstHoogcontrast : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void themanaam_data();
    void themanaam();
    void instellingen_data();
    void instellingen();
    void omgeving_data();
    void omgeving();
    void gsettings_data();
    void gsettings();
    void volgtGsettingsNaTonen();
    void gewoonOnveranderd_data();
    void gewoonOnveranderd();
    void tekstContrast_data();
    void tekstContrast();
    void uitgeschakeldContrast_data();
    void uitgeschakeldContrast();
    void focusring_data();
    void focusring();
    void verdictZonderKleur_data();
    void verdictZonderKleur();
    void kaartContrast_data();
    void kaartContrast();
    void selectieAlleenMetFocus_data();
    void selectieAlleenMetFocus();
};

void TstHoogcontrast::initTestCase()
{
    qRegisterMetaType<Contrastvorm>();
    Programmastijl();
}

// Every case starts in the classic look: putting Fusion back ends the
// high-contrast style and what it watches.
void TstHoogcontrast::cleanup()
{
    Programmastijl();
}

void TstHoogcontrast::themanaam_data()
{
    QTest::addColumn<QString>("naam");
    QTest::addColumn<Contrastvorm>("vorm");
    QTest::newRow("HighContrast") << QStringLiteral("HighContrast") << Contrastvorm::HoogContrast;
    QTest::newRow("HighContrastInverse") << QStringLiteral("HighContrastInverse") << Contrastvorm::HoogContrastInvers;
    QTest::newRow("HighContrast dark variant") << QStringLiteral("HighContrast:dark") << Contrastvorm::HoogContrastInvers;
    QTest::newRow("Adwaita") << QStringLiteral("Adwaita") << Contrastvorm::Gewoon;
    QTest::newRow("Adwaita dark") << QStringLiteral("Adwaita:dark") << Contrastvorm::Gewoon;
    QTest::newRow("another case") << QStringLiteral("highcontrast") << Contrastvorm::Gewoon;
    QTest::newRow("empty") << QString() << Contrastvorm::Gewoon;
}

void TstHoogcontrast::themanaam()
{
    QFETCH(QString, naam);
    QFETCH(Contrastvorm, vorm);
    QCOMPARE(Contrastvraag::UitThemanaam(naam), vorm);
}

void TstHoogcontrast::instellingen_data()
{
    QTest::addColumn<QString>("thema");
    QTest::addColumn<QString>("hoog");
    QTest::addColumn<QString>("schema");
    QTest::addColumn<Contrastvorm>("vorm");
    QTest::newRow("GNOME defaults") << "'Adwaita'\n" << "false\n" << "'default'\n" << Contrastvorm::Gewoon;
    QTest::newRow("theme HighContrast") << "'HighContrast'\n" << "false\n" << "'default'\n" << Contrastvorm::HoogContrast;
    QTest::newRow("theme HighContrastInverse") << "'HighContrastInverse'\n" << "false\n" << "'prefer-light'\n"
                                               << Contrastvorm::HoogContrastInvers;
    QTest::newRow("switch on") << "'Adwaita'\n" << "true\n" << "'default'\n" << Contrastvorm::HoogContrast;
    QTest::newRow("switch on, dark") << "'Adwaita'\n" << "true\n" << "'prefer-dark'\n" << Contrastvorm::HoogContrastInvers;
    QTest::newRow("dark alone") << "'Adwaita'\n" << "false\n" << "'prefer-dark'\n" << Contrastvorm::Gewoon;
    QTest::newRow("nothing readable") << "" << "" << "" << Contrastvorm::Gewoon;
    QTest::newRow("switch only") << "" << "true\n" << "" << Contrastvorm::HoogContrast;
}

void TstHoogcontrast::instellingen()
{
    QFETCH(QString, thema);
    QFETCH(QString, hoog);
    QFETCH(QString, schema);
    QFETCH(Contrastvorm, vorm);
    QCOMPARE(Contrastvraag::UitInstellingen(thema, hoog, schema), vorm);
}

// GTK_THEME is read before the window shows, and wins over GNOME's settings.
void TstHoogcontrast::omgeving_data()
{
    QTest::addColumn<QByteArray>("thema");
    QTest::addColumn<Contrastvorm>("vorm");
    QTest::newRow("HighContrast") << QByteArray("HighContrast") << Contrastvorm::HoogContrast;
    QTest::newRow("HighContrastInverse") << QByteArray("HighContrastInverse") << Contrastvorm::HoogContrastInvers;
    QTest::newRow("Adwaita over the settings' switch") << QByteArray("Adwaita") << Contrastvorm::Gewoon;
}

void TstHoogcontrast::omgeving()
{
    QFETCH(QByteArray, thema);
    QFETCH(Contrastvorm, vorm);
    const Instellingen hoog("[org/gnome/desktop/a11y/interface]\nhigh-contrast=true\n");
    const Omgeving gtk("GTK_THEME", thema);
    Venster v;
    QVERIFY2(!Contrastvraag::Volg(v.form()), "GNOME's settings asked although GTK_THEME is set");
    QCOMPARE(Hoogcontrast::Huidig(), vorm);
    QVERIFY(v.toon());
    const auto [tekst, grond] = TekstEnAchtergrond(v.antwoord(1));
    switch (vorm) {
    case Contrastvorm::Gewoon: QCOMPARE(grond, QColor(255, 255, 255)); break;
    case Contrastvorm::HoogContrast: QVERIFY(Luminantie(tekst) < Luminantie(grond)); break;
    case Contrastvorm::HoogContrastInvers: QVERIFY(Luminantie(tekst) > Luminantie(grond)); break;
    }
}

// The real gsettings, reading a keyfile as GNOME's settings.
void TstHoogcontrast::gsettings_data()
{
    QTest::addColumn<QByteArray>("inhoud");
    QTest::addColumn<Contrastvorm>("vorm");
    QTest::newRow("nothing set") << QByteArray() << Contrastvorm::Gewoon;
    QTest::newRow("theme HighContrast") << QByteArray("[org/gnome/desktop/interface]\ngtk-theme='HighContrast'\n")
                                        << Contrastvorm::HoogContrast;
    QTest::newRow("theme HighContrastInverse")
        << QByteArray("[org/gnome/desktop/interface]\ngtk-theme='HighContrastInverse'\n") << Contrastvorm::HoogContrastInvers;
    QTest::newRow("accessibility switch") << QByteArray("[org/gnome/desktop/a11y/interface]\nhigh-contrast=true\n")
                                          << Contrastvorm::HoogContrast;
    QTest::newRow("accessibility switch, dark")
        << QByteArray("[org/gnome/desktop/a11y/interface]\nhigh-contrast=true\n"
                      "[org/gnome/desktop/interface]\ncolor-scheme='prefer-dark'\n")
        << Contrastvorm::HoogContrastInvers;
}

void TstHoogcontrast::gsettings()
{
    QFETCH(QByteArray, inhoud);
    QFETCH(Contrastvorm, vorm);
    const Instellingen gnome(inhoud);
    if (const QString waarom = ZonderGsettings(); !waarom.isEmpty())
        QSKIP(qPrintable(waarom));
    Contrastvraag::Bureaubladvraag vraag;
    QSignalSpy antwoord(&vraag, &Contrastvraag::Bureaubladvraag::beantwoord);
    vraag.Vraag();
    QVERIFY2(antwoord.wait(10000), "gsettings gave no answer within 10 s");
    QCOMPARE(antwoord.size(), 1);
    QCOMPARE(antwoord.first().first().value<Contrastvorm>(), vorm);
}

// Without GTK_THEME the window shows at once, and takes the look when
// GNOME's settings answer.
void TstHoogcontrast::volgtGsettingsNaTonen()
{
    const Instellingen gnome("[org/gnome/desktop/a11y/interface]\nhigh-contrast=true\n");
    const Omgeving gtk("GTK_THEME", QByteArray());
    if (const QString waarom = ZonderGsettings(); !waarom.isEmpty())
        QSKIP(qPrintable(waarom));
    Venster v;
    Contrastvraag::Bureaubladvraag* vraag = Contrastvraag::Volg(v.form());
    QVERIFY(vraag);
    QSignalSpy antwoord(vraag, &Contrastvraag::Bureaubladvraag::beantwoord);
    QVERIFY(v.toon());
    QCOMPARE(Hoogcontrast::Huidig(), Contrastvorm::Gewoon);
    QVERIFY2(antwoord.wait(10000), "gsettings gave no answer within 10 s");
    QCOMPARE(Hoogcontrast::Huidig(), Contrastvorm::HoogContrast);
    QCOMPARE(TekstEnAchtergrond(v.zoek(Naam::Label6)).first, QColor(0, 0, 0));
}

// Where nothing asks, every colour of the window stays as it was.
void TstHoogcontrast::gewoonOnveranderd_data()
{
    QTest::addColumn<QByteArray>("thema");
    QTest::newRow("no theme named") << QByteArray();
    QTest::newRow("Adwaita") << QByteArray("Adwaita");
    QTest::newRow("Adwaita dark") << QByteArray("Adwaita:dark");
}

void TstHoogcontrast::gewoonOnveranderd()
{
    QFETCH(QByteArray, thema);
    const Omgeving gtk("GTK_THEME", thema);
    // GNOME's settings with nothing set.
    const Instellingen gnome({});
    Venster v;
    const QList<QPalette> voor = Paletten(v.form());
    const QStyle* stijl = QApplication::style();
    const QPointer<Contrastvraag::Bureaubladvraag> vraag = Contrastvraag::Volg(v.form());
    QVERIFY(v.toon());
    // Where the settings are asked, their answer is in before the colours are compared.
    if (vraag)
        QTRY_VERIFY_WITH_TIMEOUT(!vraag, 10000);
    QCOMPARE(QApplication::style(), stijl);
    QVERIFY(Paletten(v.form()) == voor);
}

void TstHoogcontrast::tekstContrast_data()
{
    QTest::addColumn<Contrastvorm>("vorm");
    QTest::addColumn<QString>("naam");
    QTest::addColumn<bool>("inDialoog");
    QStringList venster;
    QStringList dialoog;
    {
        Venster v;
        venster = TekstNamen(v.form());
        if (v.toon()) {
            if (TPrintDialoog1* open = OpenPrintdialoog(v)) {
                dialoog = TekstNamen(open);
                open->reject();
            }
        }
    }
    for (const auto& [vorm, tag] : Vormen) {
        for (const QString& naam : std::as_const(venster))
            QTest::addRow("%s %s", tag, qPrintable(naam)) << vorm << naam << false;
        for (const QString& naam : std::as_const(dialoog))
            QTest::addRow("%s dialoog %s", tag, qPrintable(naam)) << vorm << naam << true;
    }
}

// Read from the control's palette once the look is on; the verdicts as a
// check left them (row 1 GOED, row 2 FOUT), the disabled as they are.
void TstHoogcontrast::tekstContrast()
{
    QFETCH(Contrastvorm, vorm);
    QFETCH(QString, naam);
    QFETCH(bool, inDialoog);
    Venster v;
    QVERIFY(v.toon());
    Controleer(v);
    QCOMPARE(v.kontrol(1)->text(), QStringLiteral("GOED"));
    QCOMPARE(v.kontrol(2)->text(), QStringLiteral("FOUT"));
    Hoogcontrast::Zet(vorm);
    const QWidget* widget = BesturingIn(v, naam, inDialoog);
    QVERIFY(widget);
    const auto [tekst, achtergrond] = TekstEnAchtergrond(widget);
    const double verhouding = Contrast(tekst, achtergrond);
    qInfo("%s: %s on %s, %.2f:1", qPrintable(naam), qPrintable(tekst.name()), qPrintable(achtergrond.name()), verhouding);
    QVERIFY2(verhouding >= 7, qPrintable(QStringLiteral("%1: text %2 on %3 is %4:1")
                                             .arg(naam, tekst.name(), achtergrond.name())
                                             .arg(verhouding, 0, 'f', 2)));
}

void TstHoogcontrast::uitgeschakeldContrast_data()
{
    RijPerVorm();
}

// A control that is off (the settings during a timed run) is read too.
void TstHoogcontrast::uitgeschakeldContrast()
{
    QFETCH(Contrastvorm, vorm);
    Venster v;
    QVERIFY(v.toon());
    Hoogcontrast::Zet(vorm);
    v.form()->setEnabled(false);
    QStringList teZwak;
    for (const QString& naam : TekstNamen(v.form())) {
        const auto [tekst, achtergrond] = TekstEnAchtergrond(v.zoek(naam));
        if (Contrast(tekst, achtergrond) < 7)
            teZwak << QStringLiteral("%1 %2 on %3").arg(naam, tekst.name(), achtergrond.name());
    }
    const auto [tekst, achtergrond] = TekstEnAchtergrond(v.zoek(Naam::MaxTerm1));
    qInfo("off: %s on %s, %.2f:1", qPrintable(tekst.name()), qPrintable(achtergrond.name()), Contrast(tekst, achtergrond));
    QVERIFY2(teZwak.isEmpty(), qPrintable(teZwak.join(QStringLiteral(", "))));
}

void TstHoogcontrast::focusring_data()
{
    QTest::addColumn<Contrastvorm>("vorm");
    QTest::addColumn<QString>("naam");
    for (const auto& [vorm, tag] : Vormen) {
        for (const QString& naam : {QString(Naam::Result(1)), QString(Naam::Result(7)), QString(Naam::MaxTerm1),
                                    QString(Naam::Kontroleer)})
            QTest::addRow("%s %s", tag, qPrintable(naam)) << vorm << naam;
    }
}

// The ring is measured where it is drawn: at the control's left edge, half
// way down, in the colour its palette gives the focus; gone with the focus.
void TstHoogcontrast::focusring()
{
    QFETCH(Contrastvorm, vorm);
    QFETCH(QString, naam);
    Venster v;
    QVERIFY(v.toon());
    Hoogcontrast::Zet(vorm);
    QWidget* widget = v.zoek(naam);
    widget->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(widget->hasFocus());
    const QColor ring = widget->palette().color(QPalette::Highlight);
    const QImage met = widget->grab().toImage();
    const double dikte = BreedteVanRand(met, ring) / met.devicePixelRatio();
    const QColor binnen = TekstEnAchtergrond(widget).second;
    const QColor buiten = Ondergrond(widget);
    qInfo("%s: ring %s, %.1f px, %.2f:1 inside (%s), %.2f:1 outside (%s)", qPrintable(naam), qPrintable(ring.name()),
          dikte, Contrast(ring, binnen), qPrintable(binnen.name()), Contrast(ring, buiten), qPrintable(buiten.name()));
    QVERIFY2(dikte >= 2, qPrintable(QStringLiteral("the ring is %1 px").arg(dikte)));
    QVERIFY(Contrast(ring, binnen) >= 3);
    QVERIFY(Contrast(ring, buiten) >= 3);

    v.zoek(naam == QString(Naam::Result(1)) ? QString(Naam::Result(2)) : QString(Naam::Result(1)))->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(!widget->hasFocus());
    QCOMPARE(BreedteVanRand(widget->grab().toImage(), ring), 0);
}

void TstHoogcontrast::verdictZonderKleur_data()
{
    RijPerVorm();
}

// GOED and FOUT differ in their words, so they stay apart in black and
// white; both keep their contrast (tekstContrast).
void TstHoogcontrast::verdictZonderKleur()
{
    QFETCH(Contrastvorm, vorm);
    Venster v;
    QVERIFY(v.toon());
    Hoogcontrast::Zet(vorm);
    Controleer(v);
    QCOMPARE(v.kontrol(1)->text(), QStringLiteral("GOED"));
    QCOMPARE(v.kontrol(2)->text(), QStringLiteral("FOUT"));
    const QImage goed = Inkt(v.kontrol(1));
    const QImage fout = Inkt(v.kontrol(2));
    QVERIFY(Bevat(goed, Qt::white) && Bevat(fout, Qt::white));
    QVERIFY(goed != fout);
}

void TstHoogcontrast::kaartContrast_data()
{
    RijPerVorm();
}

// The fact map's cells carry their own colours; each mark keeps 7:1.
void TstHoogcontrast::kaartContrast()
{
    QFETCH(Contrastvorm, vorm);
    Venster v;
    QVERIFY(v.toon());
    Hoogcontrast::Zet(vorm);
    Controleer(v);
    v.klik(Naam::Kaartknop);
    auto* kaart = v.zoek<QTableWidget>(Naam::Feitenkaart);
    QTRY_VERIFY(kaart->isVisible());
    QStringList tekens;
    for (int r = 0; r < kaart->rowCount(); ++r) {
        for (int k = 0; k < kaart->columnCount(); ++k) {
            const QTableWidgetItem* cel = kaart->item(r, k);
            if (!cel || cel->text().isEmpty())
                continue;
            tekens << cel->text();
            const QColor tekst = cel->foreground().color();
            const QColor grond = cel->background().color();
            qInfo("cell %d x %d %s: %s on %s, %.2f:1", r, k, qPrintable(cel->text()), qPrintable(tekst.name()),
                  qPrintable(grond.name()), Contrast(tekst, grond));
            QVERIFY(Contrast(tekst, grond) >= 7);
        }
    }
    // Row 1's fact right, the rest wrong: both marks to compare.
    QVERIFY(tekens.contains(QStringLiteral("\u2713")));
    QVERIFY(tekens.contains(QStringLiteral("\u2717")));
}

void TstHoogcontrast::selectieAlleenMetFocus_data()
{
    RijPerVorm();
}

// The field Tab enters after CONTROLEER (row 1) selects its answer; once
// Tab moves on, only the field with the focus shows a selection.
void TstHoogcontrast::selectieAlleenMetFocus()
{
    QFETCH(Contrastvorm, vorm);
    Venster v;
    QVERIFY(v.toon());
    Hoogcontrast::Zet(vorm);
    Controleer(v);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), v.antwoord(1));
    QCOMPARE(v.antwoord(1)->selectedText(), QStringLiteral("56"));
    QTest::keyClick(v.antwoord(1), Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), v.antwoord(2));

    const QColor selectie = v.antwoord(1)->palette().color(QPalette::Highlight);
    QVERIFY(Bevat(v.antwoord(2)->grab().toImage(), selectie));
    QVERIFY(!v.antwoord(1)->hasSelectedText());
    QVERIFY(!Bevat(v.antwoord(1)->grab().toImage(), selectie));
}

QTEST_MAIN(TstHoogcontrast)
#include "tst_hoogcontrast.moc"
