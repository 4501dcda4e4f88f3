#include "hoofdvenster.h"

#include "besturingen.h"
#include "controle.h"
#include "getallen.h"
#include "tekst.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QScreen>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

namespace {

const std::string Vier = "    ";
const std::string Antwoordpunten = ".  .  .  .  .  .  .  .  .  .";

// Every missing character of a number is made up by two blanks, the width
// of a digit in the worksheet's font.
std::string Vulling(int ontbrekend)
{
    return ontbrekend > 0 ? std::string(2 * static_cast<std::size_t>(ontbrekend), ' ') : std::string();
}

int Lengte(const std::string& tekst)
{
    int tekens = 0;
    for (const char byte : tekst)
        tekens += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
    return tekens;
}

std::string Naamregel()
{
    std::string regel = Vier + "Naam : ";
    for (int punt = 0; punt < 85; ++punt)
        regel += punt == 0 ? "." : " .";
    return regel;
}

// One sum of a row line: the multiplicand right-aligned and the multiplier
// left-aligned around the sign, then the answer dots or the product. The
// left column ends in a tab and the bar that divides the columns.
std::string Helft(const Opgave& opgave, Blad blad, bool links)
{
    std::string helft = links ? Vier : std::string();
    helft += Vulling(12 - Lengte(opgave.Vermenigvuldigtal)) + opgave.Vermenigvuldigtal;
    helft += "  " + opgave.Teken + "  ";
    helft += opgave.Vermenigvuldiger + Vulling(12 - Lengte(opgave.Vermenigvuldiger));
    helft += "=  ";
    if (blad == Blad::Werkblad)
        helft += Antwoordpunten;
    else
        helft += opgave.Product + (links ? Vulling(14 - Lengte(opgave.Product)) : std::string());
    if (links)
        helft += "\t|";
    return helft;
}

// Qt lays tab stops out in the screen's dots per inch and scales them to
// the paint device; a half inch on paper is half the screen's resolution.
qreal HalveDuim()
{
    if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi))
        return 48;
    const QScreen* scherm = QGuiApplication::primaryScreen();
    return (scherm ? qRound(scherm->logicalDotsPerInchY()) : 100) / 2.0;
}

// The platform's reason why a job could not start.
QString Reden(const QPrinter& printer)
{
    const QString bestand = printer.outputFileName();
    if (bestand.isEmpty())
        return QStringLiteral("Cannot start a print job on '%1'").arg(printer.printerName());
    QFile proef(bestand);
    const bool bestond = proef.exists();
    if (proef.open(QIODevice::Append)) {
        proef.close();
        if (!bestond)
            proef.remove();
        return QStringLiteral("Cannot write '%1'").arg(bestand);
    }
    return QStringLiteral("Cannot write '%1': %2").arg(bestand, proef.errorString());
}

QString Regels(const std::vector<std::string>& regels)
{
    QStringList tekst;
    tekst.reserve(static_cast<qsizetype>(regels.size()));
    for (const std::string& regel : regels)
        tekst << NaarQt(regel);
    return tekst.join(QLatin1Char('\n'));
}

} // namespace

std::vector<std::string> BladRegels(const Opgaventabel& opgaven, Blad blad, const std::string& titel,
                                    const std::string& scheidingsregel)
{
    // Each text adds a line, and one more for every line break in it.
    std::vector<std::string> regels;
    const auto voeg = [&regels](const std::string& tekst) {
        std::size_t begin = 0;
        for (std::size_t einde; (einde = tekst.find_first_of("\r\n", begin)) != std::string::npos;) {
            regels.push_back(tekst.substr(begin, einde - begin));
            begin = einde + (tekst.compare(einde, 2, "\r\n") == 0 ? 2 : 1);
        }
        regels.push_back(tekst.substr(begin));
    };
    const std::string lijn = Vier + std::string(91, '_');

    voeg("\n");
    voeg(Vier + titel + "\n\n");
    voeg(blad == Blad::Werkblad ? Naamregel() : Vier + "Oplossingen. ");
    voeg("\n");
    voeg(lijn);
    voeg("\n");
    constexpr std::size_t Rijen = 20;
    for (std::size_t k = 0; k < Rijen; ++k) {
        voeg(Helft(opgaven[k], blad, true) + Helft(opgaven[k + Rijen], blad, false));
        voeg(k == 9 || k == 19 ? lijn + "\n\n" : scheidingsregel);
    }
    if (blad == Blad::Werkblad)
        voeg("  Punten :");
    return regels;
}

QFont WerkbladLetter()
{
    Vormgeving::RegistreerLettertypen();
    QFont letter(QStringLiteral("Times New Roman"));
    letter.setPointSize(12);
    letter.setBold(false);
    letter.setItalic(false);
    letter.setUnderline(false);
    letter.setFixedPitch(true);
    return letter;
}

void RichtDocumentIn(QTextDocument& document)
{
    document.setDefaultFont(WerkbladLetter());
    document.setDocumentMargin(0);
    QTextOption optie = document.defaultTextOption();
    optie.setTabStopDistance(HalveDuim());
    document.setDefaultTextOption(optie);
}

void DrukDocumentAf(const QTextDocument& document, QPrinter& printer)
{
    const std::unique_ptr<QTextDocument> kopie(document.clone());
    RichtDocumentIn(*kopie);
    kopie->documentLayout()->setPaintDevice(&printer);
    const QSizeF pagina = printer.pageRect(QPrinter::DevicePixel).size();
    kopie->setPageSize(pagina);

    QPainter schilder;
    if (!schilder.begin(&printer))
        throw AfdrukFout(NaarStd(Reden(printer)));
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    const int paginas = kopie->pageCount();
    const int exemplaren = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    for (int exemplaar = 0; exemplaar < exemplaren; ++exemplaar) {
        for (int nummer = 0; nummer < paginas; ++nummer) {
            if ((exemplaar > 0 || nummer > 0) && !printer.newPage())
                throw AfdrukFout(NaarStd(QStringLiteral("Cannot start a new page on '%1'").arg(printer.printerName())));
            const QRectF vak(QPointF(0, nummer * pagina.height()), pagina);
            schilder.save();
            schilder.translate(0, -vak.top());
            context.clip = vak;
            kopie->documentLayout()->draw(&schilder, context);
            schilder.restore();
        }
    }
    if (!schilder.end())
        throw AfdrukFout(NaarStd(QStringLiteral("Cannot finish the print job on '%1'").arg(printer.printerName())));
}

QString OplossingenBestand(const QString& bestand)
{
    const qsizetype naam = bestand.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype punt = bestand.lastIndexOf(QLatin1Char('.'));
    const qsizetype einde = punt > naam ? punt : bestand.size();
    return bestand.left(einde) + QStringLiteral("-oplossingen") + bestand.mid(einde);
}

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
