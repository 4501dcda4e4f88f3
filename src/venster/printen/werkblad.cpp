// SPDX-License-Identifier: GPL-3.0-or-later
#include "werkblad.h"

#include "afdrukken.h"
#include "bestandsuitvoer.h"
#include "bladtrekking.h"
#include "controle.h"
#include "cupsdienst.h"
#include "foutpoort.h"
#include "instantiekeuze.h"
#include "naamcontrole.h"
#include "getallen.h"
#include "oefenblad.h"
#include "tekst.h"
#include "besturingsfabriek.h"
#include "vormgeving.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QTextEdit>
#include <QEvent>
#include <QTimer>

namespace {

QString Regels(const std::vector<std::string>& regels)
{
    QStringList tekst;
    tekst.reserve(static_cast<qsizetype>(regels.size()));
    for (const std::string& regel : regels)
        tekst << NaarQt(regel);
    return tekst.join(QLatin1Char('\n'));
}

// The title as the one-line field shows it: a line break shows as a blank,
// and a letter with a separate accent prints as the one letter.
QString TitelZoalsGetoond(const QString& titel)
{
    QString regel = titel.normalized(QString::NormalizationForm_C);
    for (QChar& teken : regel) {
        if (teken == QLatin1Char('\n') || teken == QLatin1Char('\r') || teken == QChar::LineSeparator
            || teken == QChar::ParagraphSeparator)
            teken = QLatin1Char(' ');
    }
    return regel;
}

// The wait cursor while the print service is asked and the sheets made.
class Wachtcursor {
public:
    Wachtcursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Wachtcursor() { QGuiApplication::restoreOverrideCursor(); }
    Wachtcursor(const Wachtcursor&) = delete;
    Wachtcursor& operator=(const Wachtcursor&) = delete;
};

// Keeps Qt's page ranges and odd or even pages hidden, whatever the
// options say: Qt shows them again when the dialog opens and when another
// printer is chosen. The sheets are printed whole.
class Paginakeuzeverberger : public QObject {
public:
    explicit Paginakeuzeverberger(QPrintDialog& dialoog)
    {
        for (const char* naam : {"gbPrintRange", "pageSetCombo", "pageSetLabel"}) {
            if (auto* keuze = dialoog.findChild<QWidget*>(QLatin1String(naam))) {
                keuze->hide();
                keuze->installEventFilter(this);
            }
        }
    }

    bool eventFilter(QObject* object, QEvent* gebeurtenis) override
    {
        if (gebeurtenis->type() == QEvent::ShowToParent)
            static_cast<QWidget*>(object)->hide();
        return false;
    }
};

// Qt's dialog sets its printer to a queue as it builds its list, so a file
// chosen last time is not what it offers by itself: the file entry (the
// last of the list) and that file's name are chosen once the dialog shows.
class Bestandskeuze : public QObject {
public:
    Bestandskeuze(QPrintDialog& dialoog, QString bestand) : Bestand(std::move(bestand))
    {
        if (!Bestand.isEmpty())
            dialoog.installEventFilter(this);
    }

    bool eventFilter(QObject* object, QEvent* gebeurtenis) override
    {
        if (gebeurtenis->type() != QEvent::Show)
            return false;
        object->removeEventFilter(this);
        auto* printers = object->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* naam = object->findChild<QLineEdit*>(QStringLiteral("filename"));
        if (printers && naam && printers->count() > 0) {
            printers->setCurrentIndex(printers->count() - 1);
            naam->setText(Bestand);
        }
        return false;
    }

private:
    QString Bestand;
};

// Qt's print dialog asks CUPS without a time limit when it is accepted: a
// service that has stopped answering since the dialog opened is refused.
class Printerkeuze : public QPrintDialog {
public:
    Printerkeuze(QPrinter* printer, QWidget* ouder) : QPrintDialog(printer, ouder)
    {
        // Qt checks a file name by opening it, in English, and removes what it
        // made: through a link to a file not yet there, that leaves the new,
        // empty file and removes the link. A file is checked here instead.
        auto* knoppen = findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
        auto* naam = findChild<QLineEdit*>(QStringLiteral("filename"));
        if (!knoppen || !naam || !disconnect(knoppen, SIGNAL(accepted()), this, SLOT(_q_checkFields())))
            return;
        connect(knoppen, &QDialogButtonBox::accepted, this, [this, naam] {
            if (!naam->isEnabled())
                return static_cast<void>(QMetaObject::invokeMethod(this, "_q_checkFields"));
            if (const auto doel = ControleerBestandsnaam(this, naam->text())) {
                naam->setText(*doel);
                accept();
            }
        });
    }
    bool DienstZweeg = false;

    void accept() override
    {
        if (Cupsdienst::DienstAntwoordt())
            return QPrintDialog::accept();
        DienstZweeg = true;
        reject();
    }
};

// A screen reader names Qt's printer list by its label ("Naam:") and does
// not say which printer is chosen: the label's spoken name says it. (Qt
// gives the list itself no name of its own on this platform.)
void NoemPrinterkeuze(QPrintDialog& dialoog)
{
    auto* printers = dialoog.findChild<QComboBox*>(QStringLiteral("printers"));
    if (!printers)
        return;
    for (QLabel* label : dialoog.findChildren<QLabel*>()) {
        if (label->buddy() != printers)
            continue;
        const auto noem = [label, printers] {
            label->setAccessibleName(QStringLiteral("Printer: ") + printers->currentText());
        };
        noem();
        QObject::connect(printers, &QComboBox::currentTextChanged, label, noem);
    }
}

} // namespace

Werkblad::Werkblad(Oefenblad& blad, QWidget* venster)
    : QObject(venster)
    , BladOpScherm(blad)
    , Venster(venster)
    // 87 blanks, a tab and the bar that divides the columns.
    , Scheidingsregel(QString(87, QLatin1Char(' ')) + QStringLiteral("\t|"))
{
    Fabriek::Maak({.Naam = "RichEdit1", .Aard = Soort::Tekstvak, .Plaats = {-8, 176, 33, 25},
                      .Eigenschappen = Verborgen, .Spreeknaam = "Schriftelijke opgave", .Stapel = Laag::Document,
                      .In = RichEdit1},
                     venster);
    RichEdit1->setFocusPolicy(Qt::NoFocus);
    RichEdit1->setFont(WerkbladLetter());
    RichtDocumentIn(*RichEdit1->document());
}

Werkblad::~Werkblad()
{
    delete PrintDialoog;
}

void Werkblad::Verbind()
{
    connect(&Wacht, &Opdrachtwacht::mislukt, this, [this](const QString& reden) {
        emit gemeld(reden + QLatin1Char('.'));
        Foutpoort::Veilig(Venster, [&reden] { throw AfdrukFout(NaarStd(reden)); });
    });
}

bool Werkblad::MagSluiten()
{
    const qsizetype open = Wacht.AantalOpen();
    if (open == 0)
        return true;
    QMessageBox vraag(QMessageBox::Question, Venster->windowTitle(),
                      open == 1 ? QStringLiteral("Er is nog een afdrukopdracht die niet gedrukt is.")
                                : QStringLiteral("Er zijn nog %1 afdrukopdrachten die niet gedrukt zijn.").arg(open),
                      QMessageBox::NoButton, Venster);
    vraag.setInformativeText(QStringLiteral(
        "Annuleren: wat nog niet gedrukt is, wordt niet meer gedrukt. Laten printen: de printer drukt het na het "
        "sluiten, zonder dat dit programma nog meldt of dat lukt."));
    QPushButton* annuleren = vraag.addButton(QStringLiteral("&Annuleren en sluiten"), QMessageBox::DestructiveRole);
    QPushButton* laten = vraag.addButton(QStringLiteral("&Laten printen en sluiten"), QMessageBox::AcceptRole);
    QPushButton* terug = vraag.addButton(QStringLiteral("&Terug"), QMessageBox::RejectRole);
    // Enter and Escape decide nothing: the jobs stay watched.
    vraag.setDefaultButton(terug);
    vraag.setEscapeButton(terug);
    vraag.exec();
    if (vraag.clickedButton() == laten)
        return true;
    if (vraag.clickedButton() != annuleren)
        return false;
    if (Wacht.AnnuleerAlles())
        return true;
    Foutpoort::Veilig(Venster, [] {
        Faal(QStringLiteral("De afdrukdienst (CUPS) antwoordt niet: wat nog niet gedrukt is, kon niet worden "
                            "geannuleerd; het programma blijft open"));
    });
    return false;
}

bool Werkblad::DialoogOpen() const
{
    return PrintDialoog && PrintDialoog->IsOpen();
}

void Werkblad::ActiveerDialoog()
{
    if (PrintDialoog)
        PrintDialoog->activateWindow();
}

// Every click opens the dialog as new, with "Oefening" and the box unticked
// whatever was chosen before. It is one dialog, made at the first click and
// kept: Qt 6.4's styles keep a picture of each control they draw under a key
// that a newly made control never shares, and the key stays after the
// picture is dropped, so a fresh dialog each time kept some kilobytes for good.
void Werkblad::OpenPrintdialoog()
{
    if (DialoogOpen()) {
        PrintDialoog->activateWindow();
        return;
    }
    if (PrintDialoog) {
        PrintDialoog->Herstel();
    } else {
        PrintDialoog = new TPrintDialoog1(Overdracht, Venster);
        PrintDialoog->setAttribute(Qt::WA_DeleteOnClose, false);
        connect(PrintDialoog, &TPrintDialoog1::gesloten, this, &Werkblad::dialoogGesloten);
    }
    PrintDialoog->show();
    PrintDialoog->activateWindow();
}

// A print that fails is said in the help box as well as in the error box,
// so the box below never keeps an earlier print's success.
void Werkblad::PrintSchriftelijkeOefening()
{
    try {
        Print();
    } catch (const AfdrukFout& fout) {
        emit gemeld(QString::fromUtf8(fout.what()) + QLatin1Char('.'));
        throw;
    }
}

void Werkblad::Print()
{
    if (!Overdracht.PrintKlaar || Overdracht.PrintGeannuleerd)
        return;
    // Qt's printer and dialog ask CUPS on this thread without a time limit.
    ControleerDienst();
    // The destination and paper last used stay; the number of copies starts
    // at one and the page in portrait: landscape is a choice for one print.
    if (!Printer)
        Printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    Printer->setCopyCount(1);
    Printer->setPageOrientation(QPageLayout::Portrait);
    Printer->setFromTo(0, 0);
    Printer->setPrintRange(QPrinter::AllPages);
    Printerkeuze printerSetup(Printer.get(), Venster);
    printerSetup.setObjectName(QStringLiteral("PrinterSetupDialog1"));
    // What the sheets honour: a page range or odd and even pages of a
    // one-page sheet would print a part of it, or nothing.
    printerSetup.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintCollateCopies
                            | QAbstractPrintDialog::PrintShowPageSize);
    // Qt shows its widgets anew when the dialog opens and when another
    // printer is chosen.
    const Paginakeuzeverberger verberger(printerSetup);
    const Bestandskeuze bestandskeuze(printerSetup, LaatsteBestand);
    NoemPrinterkeuze(printerSetup);
    const Instantiekeuze instantie(printerSetup);
    Overdracht.PrintKlaar = printerSetup.exec() == QDialog::Accepted;
    // Without a window manager nobody hands the focus back once the setup
    // has closed; coming back from it is no activation.
    Venster->activateWindow();
    if (printerSetup.DienstZweeg)
        ControleerDienst();
    if (!Overdracht.PrintKlaar)
        return;
    LaatsteBestand = Printer->outputFormat() == QPrinter::PdfFormat ? Printer->outputFileName() : QString();
    instantie.PasPapierToe(*Printer);

    TrekBladen();

    const Wachtcursor wachten;
    const QString bestand = LaatsteBestand;
    // The key beside a sheet is always that sheet's: the key printed with the
    // sheet this print replaces is replaced as well, or removed when no key is
    // printed now. A key of another sheet stays as it is.
    const QString vorigeSleutel = bestand.isEmpty() ? QString() : SleutelVan(bestand);
    const QString oplossingen = bestand.isEmpty() || !Overdracht.PrintOplossingen ? QString()
        : vorigeSleutel.isEmpty()                                                 ? OplossingenBestand(bestand)
                                                                                   : vorigeSleutel;
    const int exemplaren = Printer->copyCount();
    const Afdruk werkblad = DrukBlad(Blad::Werkblad, bestand);
    Afdruk sleutel;
    if (Overdracht.PrintOplossingen) {
        // One key for the teacher, whatever the number of worksheets.
        Printer->setCopyCount(1);
        sleutel = DrukBlad(Blad::Oplossingen, oplossingen);
    }
    Printer->setCopyCount(1);
    if (!Overdracht.PrintOplossingen && !vorigeSleutel.isEmpty()) {
        QFile vorige(vorigeSleutel);
        if (!vorige.remove())
            Faal(QStringLiteral("Het werkblad staat in '%1', maar de oplossingen van het vorige blad, '%2', konden "
                                "niet worden verwijderd")
                     .arg(KorteNaam(werkblad.Bestand), KorteNaam(vorigeSleutel)),
                 vorige.errorString());
        sleutel.Verwijderd = vorigeSleutel;
    }
    if (!werkblad.Wachtrij.isEmpty())
        Wacht.Volg(werkblad.Wachtrij, werkblad.Opdrachten + sleutel.Opdrachten);
    emit gemeld(Verslag(werkblad, sleutel, exemplaren));
}

void Werkblad::TrekBladen()
{
    Opgaven.clear();
    Bladcodes.clear();
    ZaaiWillekeurig();
    const int aantal = Overdracht.PrintAantalBladen;
    std::vector<Bladgegevens> bladen;
    if (const auto blad = LeesBladcode(NaarStd(Overdracht.PrintBladcode)))
        bladen = Klasset(blad->Instellingen, aantal, blad->Zaad);
    else if (aantal > 1)
        bladen = Klasset(BladOpScherm.HuidigeInstellingen(), aantal,
                         static_cast<std::uint32_t>(Willekeurig(static_cast<std::int32_t>(BladcodeZaden))));
    if (bladen.empty()) {
        Opgaventabel opgaven;
        for (Opgave& opgave : opgaven)
            opgave = MaakOpgave(BladOpScherm.MaakSom(0));
        Opgaven.push_back(opgaven);
        Bladcodes.emplace_back();
        return;
    }
    for (const Bladgegevens& blad : bladen) {
        Opgaven.push_back(TrekBlad(blad));
        Bladcodes.push_back(MaakBladcode(blad));
    }
    const Opgave& laatste = Opgaven.back().back();
    BladOpScherm.ZetSom(0, {laatste.Vermenigvuldigtal, laatste.Vermenigvuldiger});
}

// One short sentence on where the sheets went.
QString Werkblad::Verslag(const Afdruk& werkblad, const Afdruk& sleutel, int exemplaren) const
{
    const bool metSleutel = Overdracht.PrintOplossingen;
    const auto bladen = static_cast<int>(Opgaven.size());
    if (!werkblad.Bestand.isEmpty()) {
        QString zin = bladen > 1 ? QStringLiteral("De %1 werkbladen staan in '%2'").arg(bladen).arg(KorteNaam(werkblad.Bestand))
                                 : QStringLiteral("Het werkblad staat in '%1'").arg(KorteNaam(werkblad.Bestand));
        if (metSleutel)
            zin += QStringLiteral(", de oplossingen in '%1'").arg(KorteNaam(sleutel.Bestand));
        if (!sleutel.Verwijderd.isEmpty())
            zin += QStringLiteral("; de oplossingen van het vorige blad, '%1', zijn verwijderd")
                       .arg(KorteNaam(sleutel.Verwijderd));
        return zin + QLatin1Char('.');
    }
    QString zin;
    if (bladen > 1) {
        zin = QStringLiteral("%1 verschillende werkbladen").arg(bladen);
        if (exemplaren > 1)
            zin += QStringLiteral(", elk %1 keer,").arg(exemplaren);
        if (metSleutel)
            zin += QStringLiteral(" en hun %1 oplossingenbladen").arg(bladen);
    } else {
        zin = exemplaren > 1 ? QStringLiteral("%1 werkbladen").arg(exemplaren) : QStringLiteral("Het werkblad");
        if (metSleutel)
            zin += QStringLiteral(" en één oplossingenblad");
    }
    zin += QStringLiteral(" naar de printer '%1'").arg(KorteNaam(Printer->printerName()));
    zin += werkblad.Gepauzeerd ? QStringLiteral("; die is gepauzeerd en drukt ze als hij weer aan staat.")
                               : QStringLiteral(" gestuurd.");
    return zin;
}

// One pass: every sheet into a document of its own (the last one stays in
// RichEdit1), all to the printer as one job with an empty title, each
// fitted to its paper; to a file: to bestand.
Afdruk Werkblad::DrukBlad(Blad blad, const QString& bestand)
{
    const std::string titel = NaarStd(TitelZoalsGetoond(Overdracht.PrintTitel));
    std::vector<std::unique_ptr<QTextDocument>> eerdere;
    std::vector<const QTextDocument*> documenten;
    for (std::size_t k = 0; k < Opgaven.size(); ++k) {
        const QString tekst = Regels(BladRegels(Opgaven[k], blad, titel, NaarStd(Scheidingsregel), Bladcodes[k]));
        if (k + 1 == Opgaven.size()) {
            RichEdit1->setPlainText(tekst);
            documenten.push_back(RichEdit1->document());
        } else {
            eerdere.push_back(std::make_unique<QTextDocument>());
            eerdere.back()->setPlainText(tekst);
            documenten.push_back(eerdere.back().get());
        }
    }
    Printer->setDocName(QString());
    const QString eerder = Printer->outputFileName();
    const bool eigenBestand = !bestand.isEmpty() && bestand != eerder;
    if (eigenBestand)
        Printer->setOutputFileName(bestand);
    try {
        const Afdruk afdruk = DrukDocumentenAf(documenten, *Printer, true, Titelregel);
        if (eigenBestand)
            Printer->setOutputFileName(eerder);
        return afdruk;
    } catch (...) {
        if (eigenBestand)
            Printer->setOutputFileName(eerder);
        throw;
    }
}
