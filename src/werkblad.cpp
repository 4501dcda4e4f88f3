#include "hoofdvenster.h"

#include "afdrukken.h"
#include "besturingen.h"
#include "controle.h"
#include "getallen.h"
#include "tekst.h"

#include <QGuiApplication>
#include <QPrintDialog>
#include <QTextEdit>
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

} // namespace

// The hidden document that holds the sheet being printed.
void TForm1::BouwWerkblad()
{
    RichEdit1 = Onderdelen.Neem<QTextEdit>("RichEdit1");
    RichEdit1->setFont(WerkbladLetter());
    RichtDocumentIn(*RichEdit1->document());
}

void TForm1::VerbindWerkblad()
{
    Verbind(Onderdelen.Neem<Plaatje>("Image3"), &Plaatje::geklikt, [this] { Image3Click(); });
}

// Every click makes a fresh dialog, so it opens with "Oefening" and the box
// unticked whatever was chosen before.
void TForm1::Image3Click()
{
    if (PrintDialoog && PrintDialoog->IsOpen()) {
        PrintDialoog->activateWindow();
        return;
    }
    PrintDialoog = new TPrintDialoog1(Overdracht, this);
    connect(PrintDialoog, &TPrintDialoog1::gesloten, this, &TForm1::PrintDialoogGesloten);
    PrintDialoog->show();
    PrintDialoog->activateWindow();
}

// The dialog's close owes the main window one activation. It comes when the
// main window takes the focus back; if the main window already has it (a
// window manager gave it while the dialog was open), it comes right away.
void TForm1::PrintDialoogGesloten()
{
    ActivatieVerschuldigd = true;
    QTimer::singleShot(0, this, [this] {
        if (!ActivatieVerschuldigd)
            return;
        if (QGuiApplication::focusWindow() == windowHandle() && windowHandle()) {
            ActivatieVerschuldigd = false;
            Veilig([this] { FormActivate(); });
        } else {
            activateWindow();
        }
    });
}

// Runs after every new sheet on activation; it prints only when the print
// dialog has just been confirmed.
void TForm1::PrintSchriftelijkeOefening()
{
    if (!Overdracht.PrintKlaar || Overdracht.PrintGeannuleerd)
        return;
    if (!Printer)
        Printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog printerSetup(Printer.get(), this);
    printerSetup.setObjectName(QStringLiteral("PrinterSetupDialog1"));
    printerSetup.setOption(QAbstractPrintDialog::PrintPageRange, false);
    Overdracht.PrintKlaar = printerSetup.exec() == QDialog::Accepted;
    // Without a window manager nobody hands the focus back once the setup
    // has closed; coming back from it is no activation.
    activateWindow();
    if (!Overdracht.PrintKlaar)
        return;

    ZaaiWillekeurig();
    const Rij& rij = Rijen[0];
    for (Opgave& opgave : Opgaven) {
        opgave.Teken = "x";
        MaakSom(rij.Term1, rij.Term2, rij.Kontrol, rij.Result);
        opgave.Vermenigvuldigtal = NaarStd(rij.Term1->text());
        opgave.Vermenigvuldiger = NaarStd(rij.Term2->text());
        opgave.Product = ProductTekst(opgave.Vermenigvuldigtal, opgave.Vermenigvuldiger);
    }

    DrukBlad(Blad::Werkblad);
    if (Overdracht.PrintOplossingen)
        DrukBlad(Blad::Oplossingen);
}

// One pass: the sheet into the document, the document to the printer as
// one job with an empty title.
void TForm1::DrukBlad(Blad blad)
{
    RichEdit1->setPlainText(Regels(BladRegels(Opgaven, blad, NaarStd(Overdracht.PrintTitel), NaarStd(Scheidingsregel))));
    Printer->setDocName(QString());
    const QString bestand = Printer->outputFileName();
    const bool eigenBestand = blad == Blad::Oplossingen && !bestand.isEmpty();
    if (eigenBestand)
        Printer->setOutputFileName(OplossingenBestand(bestand));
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
