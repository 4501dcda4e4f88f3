// SPDX-License-Identifier: GPL-3.0-or-later
#include "werkblad.h"

#include "afdrukken.h"
#include "bladtrekking.h"
#include "controle.h"
#include "foutpoort.h"
#include "getallen.h"
#include "oefenblad.h"
#include "tekst.h"
#include "besturingsfabriek.h"
#include "vormgeving.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QComboBox>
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

bool Werkblad::DialoogOpen() const
{
    return PrintDialoog && PrintDialoog->IsOpen();
}

void Werkblad::ActiveerDialoog()
{
    if (PrintDialoog)
        PrintDialoog->activateWindow();
}

// Every click makes a fresh dialog, so it opens with "Oefening" and the box
// unticked whatever was chosen before.
void Werkblad::OpenPrintdialoog()
{
    if (DialoogOpen()) {
        PrintDialoog->activateWindow();
        return;
    }
    PrintDialoog = new TPrintDialoog1(Overdracht, Venster);
    connect(PrintDialoog, &TPrintDialoog1::gesloten, this, &Werkblad::dialoogGesloten);
    PrintDialoog->show();
    PrintDialoog->activateWindow();
}

void Werkblad::PrintSchriftelijkeOefening()
{
    if (!Overdracht.PrintKlaar || Overdracht.PrintGeannuleerd)
        return;
    // The destination last used stays; the number of copies starts at one.
    if (!Printer)
        Printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    Printer->setCopyCount(1);
    Printer->setFromTo(0, 0);
    Printer->setPrintRange(QPrinter::AllPages);
    QPrintDialog printerSetup(Printer.get(), Venster);
    printerSetup.setObjectName(QStringLiteral("PrinterSetupDialog1"));
    // What the sheets honour: a page range or odd and even pages of a
    // one-page sheet would print a part of it, or nothing.
    printerSetup.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintCollateCopies
                            | QAbstractPrintDialog::PrintShowPageSize);
    // Qt shows its widgets anew when the dialog opens and when another
    // printer is chosen.
    const Paginakeuzeverberger verberger(printerSetup);
    NoemPrinterkeuze(printerSetup);
    Overdracht.PrintKlaar = printerSetup.exec() == QDialog::Accepted;
    // Without a window manager nobody hands the focus back once the setup
    // has closed; coming back from it is no activation.
    Venster->activateWindow();
    if (!Overdracht.PrintKlaar)
        return;

    TrekBladen();

    const Wachtcursor wachten;
    const QString bestand = Printer->outputFormat() == QPrinter::PdfFormat ? Printer->outputFileName() : QString();
    // Printing over an earlier worksheet replaces its key as well, so the key
    // beside a sheet is always that sheet's.
    const QString oplossingen = bestand.isEmpty() || !Overdracht.PrintOplossingen
        ? QString()
        : OplossingenBestand(bestand, QFileInfo::exists(bestand));
    const int exemplaren = Printer->copyCount();
    const Afdruk werkblad = DrukBlad(Blad::Werkblad, bestand);
    Afdruk sleutel;
    if (Overdracht.PrintOplossingen) {
        // One key for the teacher, whatever the number of worksheets.
        Printer->setCopyCount(1);
        sleutel = DrukBlad(Blad::Oplossingen, oplossingen);
    }
    Printer->setCopyCount(1);
    if (!werkblad.Wachtrij.isEmpty())
        Wacht.Volg(werkblad.Wachtrij, werkblad.Opdrachten + sleutel.Opdrachten, werkblad.Gepauzeerd);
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
// fitted to one page; to a file: to bestand.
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
        const Afdruk afdruk = DrukDocumentenAf(documenten, *Printer, true);
        if (eigenBestand)
            Printer->setOutputFileName(eerder);
        return afdruk;
    } catch (...) {
        if (eigenBestand)
            Printer->setOutputFileName(eerder);
        throw;
    }
}
