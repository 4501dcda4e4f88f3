// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the worksheet and its solutions sheet to PDF against Qt printing
// a plain document of the same 111 lines. Run by bench/run.sh; the ratio at
// the end is what we watch.

#include "controle.h"
#include "getallen.h"
#include "sommen.h"
#include "afdrukken.h"
#include "bladregels.h"

#include <QApplication>
#include <QPrinter>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextDocument>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int Rondes = 40;

QString Tekst(const std::vector<std::string>& regels)
{
    QStringList tekst;
    for (const std::string& regel : regels)
        tekst << QString::fromStdString(regel);
    return tekst.join(QLatin1Char('\n'));
}

// What the program does after a confirmed printer setup: draw forty sums,
// then compose and print both sheets, each as its own job.
void Werkblad(const QString& map)
{
    SomInstellingen instellingen;
    instellingen.MaxTerm1 = 999;
    instellingen.MaxTerm2 = 99;
    instellingen.GeheleGetallen = false;
    instellingen.CijfersNaDeKomma = 2;
    Opgaventabel opgaven;
    for (Opgave& opgave : opgaven) {
        const SomTeksten som = TrekSom(instellingen);
        opgave = {som.Term1, "x", som.Term2, ProductTekst(som.Term1, som.Term2)};
    }
    const std::string scheiding = std::string(87, ' ') + "\t|";
    for (const Blad blad : {Blad::Werkblad, Blad::Oplossingen}) {
        QTextDocument document;
        RichtDocumentIn(document);
        document.setPlainText(Tekst(BladRegels(opgaven, blad, "Tafels", scheiding)));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFileName(map + (blad == Blad::Werkblad ? "/werkblad.pdf" : "/oplossingen.pdf"));
        DrukDocumentAf(document, printer);
    }
}

// The same 111 lines as one plain document, printed the way Qt prints any
// text document.
void Gewoon(const QString& map, const QString& tekst)
{
    QTextDocument document;
    document.setDefaultFont(WerkbladLetter());
    document.setPlainText(tekst);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(map + "/gewoon.pdf");
    document.print(&printer);
}

double Mediaan(std::vector<double> tijden)
{
    std::sort(tijden.begin(), tijden.end());
    return tijden[tijden.size() / 2];
}

double Meet(const std::function<void()>& werk)
{
    const auto begin = std::chrono::steady_clock::now();
    werk();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir map;
    ZaaiWillekeurigMet(1);

    Opgaventabel voorbeeld;
    for (Opgave& opgave : voorbeeld)
        opgave = {"123,45", "x", "67,8", "8369,91"};
    const std::string scheiding = std::string(87, ' ') + "\t|";
    const QString gewoneTekst = Tekst(BladRegels(voorbeeld, Blad::Werkblad, "Tafels", scheiding)) + '\n'
        + Tekst(BladRegels(voorbeeld, Blad::Oplossingen, "Tafels", scheiding));

    // Warm up fonts and the PDF engine once, then take turns.
    Werkblad(map.path());
    Gewoon(map.path(), gewoneTekst);
    std::vector<double> werkblad, gewoon;
    for (int ronde = 0; ronde < Rondes; ++ronde) {
        werkblad.push_back(Meet([&] { Werkblad(map.path()); }));
        gewoon.push_back(Meet([&] { Gewoon(map.path(), gewoneTekst); }));
    }
    const double verhouding = Mediaan(werkblad) / Mediaan(gewoon);
    std::printf("worksheet and solutions, two jobs   %8.2f ms (median of %d)\n", Mediaan(werkblad), Rondes);
    std::printf("plain document of 111 lines, one job %7.2f ms\n", Mediaan(gewoon));
    std::printf("printing  worksheet / plain = %.2f (target at most 1.3)%s\n", verhouding,
                verhouding <= 1.3 ? "" : "  TOO SLOW");
    return 0;
}
