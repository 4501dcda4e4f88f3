/*
 * Carries a written exercise from a click on the printer picture to paper. The click opens a
 * dialog that is handed Overdracht, and its closing is passed on as dialoogGesloten;
 * PrintSchriftelijkeOefening, a separate call, reads the flags and the title from Overdracht. It
 * fills Opgaven once and has DrukBlad print them as a worksheet and, if asked, again with the
 * solutions. Both passes refill the one document of RichEdit1, so they must run one after the
 * other.
 */
#include "werkblad.h"

#include "afdrukken.h"
#include "controle.h"
#include "foutpoort.h"
#include "getallen.h"
#include "oefenblad.h"
#include "tekst.h"
#include "vormgeving.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QTextEdit>

namespace {

// The newline goes between the lines only: none follows the last, and an empty list gives an empty
// text.
QString Regels(const std::vector<std::string>& regels)
{
    QStringList tekst;
    tekst.reserve(static_cast<qsizetype>(regels.size()));
    for (const std::string& regel : regels)
        tekst << NaarQt(regel);
    return tekst.join(QLatin1Char('\n'));
}

} // namespace

Werkblad::Werkblad(Oefenblad& blad, QWidget* plaatjesVak, QWidget* venster)
    : QObject(venster)
    , BladOpScherm(blad)
    , Venster(venster)
    // 87 blanks, a tab and the bar that divides the columns.
    , Scheidingsregel(QString(87, QLatin1Char(' ')) + QStringLiteral("\t|"))
{
    // Stays hidden: the box serves as holder of the document that DrukBlad fills and prints.
    Vormgeving::Maak({.Naam = "RichEdit1", .Aard = Soort::Tekstvak, .Plaats = {-8, 176, 33, 25},
                      .Eigenschappen = Verborgen, .Spreeknaam = "Schriftelijke opgave", .Stapel = Laag::Document,
                      .In = RichEdit1},
                     venster);
    Vormgeving::Maak({.Naam = "Image3", .Aard = Soort::Plaatje, .Plaats = {718, 30, 37, 36},
                      .Hulp = "\nEen muisklik op deze printer geeft u de kans om en schriftelijke opgave aan te maken "
                              "en te printen.\n\nEerst zal een dialogvenster verschijnen waarin u de titel van de "
                              "oefening kan invullen en waarin u, indien gewenst, kan aanvinken dat u ook een extra "
                              "blad wil printen mét de oplossing inbegrepen.",
                      .Tip = "Aanmaken en printen van een schriftelijke opgave.",
                      .Spreeknaam = "Schriftelijke opgave printen", .Toets = Qt::Key_F9, .In = Image3},
                     plaatjesVak);
    Image3->setPixmap(Vormgeving::PrinterPlaatje());
    Image3->setAlignment(Qt::AlignLeft | Qt::AlignTop);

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
    Foutpoort::Verbind(Venster, Image3, &Plaatje::geklikt, this, [this] { Image3Click(); });
}

// Before the first click there is no dialog, which counts as not open.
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
void Werkblad::Image3Click()
{
    // A second click brings the open dialog forward, so two dialogs never compete for Overdracht.
    if (DialoogOpen()) {
        PrintDialoog->activateWindow();
        return;
    }
    PrintDialoog = new TPrintDialoog1(Overdracht, Venster);
    // Connected before show(), so that no closing can be missed.
    connect(PrintDialoog, &TPrintDialoog1::gesloten, this, &Werkblad::dialoogGesloten);
    PrintDialoog->show();
    PrintDialoog->activateWindow();
}

void Werkblad::PrintSchriftelijkeOefening()
{
    if (!Overdracht.PrintKlaar || Overdracht.PrintGeannuleerd)
        return;
    // Made at the first print and then kept, so the choices made in the setup are still there the
    // next time.
    if (!Printer)
        Printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog printerSetup(Printer.get(), Venster);
    printerSetup.setObjectName(QStringLiteral("PrinterSetupDialog1"));
    printerSetup.setOption(QAbstractPrintDialog::PrintPageRange, false);
    // The setup's outcome replaces the flag: after a cancel PrintKlaar is false, and another call
    // stops at the first test.
    Overdracht.PrintKlaar = printerSetup.exec() == QDialog::Accepted;
    // Without a window manager nobody hands the focus back once the setup
    // has closed; coming back from it is no activation.
    Venster->activateWindow();
    if (!Overdracht.PrintKlaar)
        return;

    ZaaiWillekeurig();
    // Filled once, before either pass, so the solutions belong to the very sums on the worksheet.
    for (Opgave& opgave : Opgaven) {
        opgave.Teken = "x";
        const SomTeksten som = BladOpScherm.MaakSom(0);
        opgave.Vermenigvuldigtal = som.Term1;
        opgave.Vermenigvuldiger = som.Term2;
        opgave.Product = ProductTekst(opgave.Vermenigvuldigtal, opgave.Vermenigvuldiger);
    }

    DrukBlad(Blad::Werkblad);
    if (Overdracht.PrintOplossingen)
        DrukBlad(Blad::Oplossingen);
}

// One pass: the sheet into the document, the document to the printer as
// one job with an empty title.
void Werkblad::DrukBlad(Blad blad)
{
    RichEdit1->setPlainText(
        Regels(BladRegels(Opgaven, blad, NaarStd(Overdracht.PrintTitel), NaarStd(Scheidingsregel))));
    Printer->setDocName(QString());
    const QString bestand = Printer->outputFileName();
    // An output file name is set only when printing to a file. The solutions then need a name of
    // their own, or the second job would overwrite the worksheet.
    const bool eigenBestand = blad == Blad::Oplossingen && !bestand.isEmpty();
    if (eigenBestand)
        Printer->setOutputFileName(OplossingenBestand(bestand));
    // Printer outlives this pass, so the worksheet's file name is put back on both ways out;
    // otherwise the next print would start from the solutions' name. The exception itself goes on
    // to the caller.
    try {
        DrukDocumentAf(*RichEdit1->document(), *Printer);
    } catch (...) {
        if (eigenBestand)
            Printer->setOutputFileName(bestand);
        throw;
    }
    if (eigenBestand)
        Printer->setOutputFileName(bestand);
}
