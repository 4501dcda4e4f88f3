// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads printed PDFs back with poppler-utils: the text lines as they stand
// on the pages, the page count, and the pages as pictures. Also the sheet
// the print tests print, written out line by line, and a way to print it.

#include "afdrukken.h"

#include <QImage>
#include <QPageLayout>
#include <QPointF>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextDocument>

#include <algorithm>

namespace pdfhulp {

// What a program writes to its standard output; empty when it fails.
inline QString Uitvoer(const QString& programma, const QStringList& argumenten)
{
    QProcess proces;
    proces.start(programma, argumenten);
    if (!proces.waitForFinished(60000) || proces.exitStatus() != QProcess::NormalExit || proces.exitCode() != 0)
        return {};
    return QString::fromUtf8(proces.readAllStandardOutput());
}

struct Woord {
    int Pagina;
    QPointF Plaats;
    QString Tekst;
    qreal Hoogte;   // of its box, in points: the font's size times a factor of the font
};

inline QList<Woord> Woorden(const QString& pdf)
{
    QList<Woord> woorden;
    static const QRegularExpression woord(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    const QStringList paginas = Uitvoer("pdftotext", {"-bbox", pdf, "-"}).split(QStringLiteral("<page "));
    for (int pagina = 1; pagina < paginas.size(); ++pagina) {
        for (auto treffer = woord.globalMatch(paginas[pagina]); treffer.hasNext();) {
            const auto w = treffer.next();
            const qreal boven = w.captured(2).toDouble();
            woorden.append({pagina, QPointF(w.captured(1).toDouble(), boven), w.captured(4),
                            w.captured(3).toDouble() - boven});
        }
    }
    return woorden;
}

// The text lines, top to bottom, page after page, each its words joined by
// one blank. Empty lines leave nothing.
inline QStringList Tekstregels(const QString& pdf)
{
    QList<Woord> woorden = Woorden(pdf);
    std::stable_sort(woorden.begin(), woorden.end(), [](const Woord& a, const Woord& b) {
        if (a.Pagina != b.Pagina)
            return a.Pagina < b.Pagina;
        if (qAbs(a.Plaats.y() - b.Plaats.y()) >= 1)
            return a.Plaats.y() < b.Plaats.y();
        return a.Plaats.x() < b.Plaats.x();
    });
    QStringList regels;
    for (qsizetype i = 0; i < woorden.size(); ++i) {
        const bool zelfdeRegel = i > 0 && woorden[i].Pagina == woorden[i - 1].Pagina
            && qAbs(woorden[i].Plaats.y() - woorden[i - 1].Plaats.y()) < 1;
        if (zelfdeRegel)
            regels.last() += QLatin1Char(' ') + woorden[i].Tekst;
        else
            regels << woorden[i].Tekst;
    }
    return regels;
}

// The characters of lines in reading order, without blanks: a line too
// wide for the page wraps, even inside a word, but keeps its characters.
inline QString Tekens(const QStringList& regels)
{
    return regels.join(QString()).remove(QRegularExpression(QStringLiteral("\\s")));
}

// The sums of a printed sheet: "a x b" with what follows the equals sign.
inline QList<QStringList> Sommen(const QString& pdf)
{
    static const QRegularExpression som(QStringLiteral("(-?[0-9,]+) x (-?[0-9,]+) = (\\S+)"));
    QList<QStringList> sommen;
    for (const QString& regel : Tekstregels(pdf)) {
        for (auto t = som.globalMatch(regel); t.hasNext();) {
            const auto m = t.next();
            sommen << QStringList{m.captured(1), m.captured(2), m.captured(3)};
        }
    }
    return sommen;
}

// The codes after "Bladcode:" of a class set's sheets, page by page.
inline QStringList Bladcodes(const QString& pdf)
{
    static const QRegularExpression code(QStringLiteral("^Bladcode: (\\S+)$"));
    QStringList codes;
    for (const QString& regel : Tekstregels(pdf)) {
        if (const auto m = code.match(regel); m.hasMatch())
            codes << m.captured(1);
    }
    return codes;
}

// The sums of one page, "a x b", without what follows the equals sign.
inline QStringList SommenOpPagina(const QString& pdf, int pagina)
{
    QTemporaryDir map;
    const QString een = map.filePath("p.pdf");
    QProcess::execute("pdfseparate", {"-f", QString::number(pagina), "-l", QString::number(pagina), pdf, een});
    QStringList sommen;
    for (const QStringList& som : Sommen(een))
        sommen << som[0] + " x " + som[1];
    return sommen;
}

inline int Paginas(const QString& pdf)
{
    static const QRegularExpression paginas(QStringLiteral("Pages:\\s+(\\d+)"));
    return paginas.match(Uitvoer("pdfinfo", {pdf})).captured(1).toInt();
}

// The pages in grey at 72 dots per inch: one pixel a point.
inline QList<QImage> Beelden(const QString& pdf)
{
    QTemporaryDir map;
    QProcess proces;
    proces.start("pdftoppm", {"-r", "72", "-gray", pdf, map.filePath("p")});
    QList<QImage> beelden;
    if (!proces.waitForFinished(60000) || proces.exitCode() != 0)
        return beelden;
    for (int pagina = 1;; ++pagina) {
        QImage beeld;
        if (!beeld.load(map.filePath(QStringLiteral("p-%1.pgm").arg(pagina)))
            && !beeld.load(map.filePath(QStringLiteral("p-%1.pgm").arg(pagina, 2, 10, QLatin1Char('0')))))
            break;
        beelden << beeld.convertToFormat(QImage::Format_Grayscale8);
    }
    return beelden;
}

// Prints the lines as one document to a PDF file, on the page given, the
// way the program prints a sheet; opEenPagina: fitted to one page.
inline void DrukAf(const QStringList& regels, const QPageLayout& pagina, const QString& pdf, bool opEenPagina = false)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(pdf);
    printer.setPageLayout(pagina);
    QTextDocument document;
    document.setPlainText(regels.join(QLatin1Char('\n')));
    DrukDocumentAf(document, printer, opEenPagina);
}

// The worksheet of the table of seven under the title "Tafel van 7", or
// its solutions sheet: record k is k x 7 for k = 1 to 40, so row line k
// holds k x 7 and (k + 20) x 7. Every missing character of a number is
// two blanks; the fills are counted out here by hand.
inline QStringList TafelVanZeven(bool oplossingen)
{
    const auto b = [](int aantal) { return QString(aantal, QLatin1Char(' ')); };
    const QString punten = QStringLiteral(".  .  .  .  .  .  .  .  .  .");
    const QString maal7 = QStringLiteral("  x  7") + b(22) + QStringLiteral("=  ");
    const QString tab = QStringLiteral("\t|");
    const QString scheiding = b(87) + tab;
    const QString lijn = b(4) + QString(91, QLatin1Char('_'));
    const QString naam = QStringLiteral("    Naam : ") + QStringLiteral(". ").repeated(84) + QLatin1Char('.');
    QStringList regels{"", "", "    Tafel van 7", "", "", oplossingen ? "    Oplossingen. " : naam, "", "", lijn, "", ""};
    if (!oplossingen) {
        regels << b(26) + "1" + maal7 + punten + tab + b(20) + "21" + maal7 + punten << scheiding
               << b(26) + "2" + maal7 + punten + tab + b(20) + "22" + maal7 + punten << scheiding
               << b(26) + "3" + maal7 + punten + tab + b(20) + "23" + maal7 + punten << scheiding
               << b(26) + "4" + maal7 + punten + tab + b(20) + "24" + maal7 + punten << scheiding
               << b(26) + "5" + maal7 + punten + tab + b(20) + "25" + maal7 + punten << scheiding
               << b(26) + "6" + maal7 + punten + tab + b(20) + "26" + maal7 + punten << scheiding
               << b(26) + "7" + maal7 + punten + tab + b(20) + "27" + maal7 + punten << scheiding
               << b(26) + "8" + maal7 + punten + tab + b(20) + "28" + maal7 + punten << scheiding
               << b(26) + "9" + maal7 + punten + tab + b(20) + "29" + maal7 + punten << scheiding
               << b(24) + "10" + maal7 + punten + tab + b(20) + "30" + maal7 + punten << lijn << "" << ""
               << b(24) + "11" + maal7 + punten + tab + b(20) + "31" + maal7 + punten << scheiding
               << b(24) + "12" + maal7 + punten + tab + b(20) + "32" + maal7 + punten << scheiding
               << b(24) + "13" + maal7 + punten + tab + b(20) + "33" + maal7 + punten << scheiding
               << b(24) + "14" + maal7 + punten + tab + b(20) + "34" + maal7 + punten << scheiding
               << b(24) + "15" + maal7 + punten + tab + b(20) + "35" + maal7 + punten << scheiding
               << b(24) + "16" + maal7 + punten + tab + b(20) + "36" + maal7 + punten << scheiding
               << b(24) + "17" + maal7 + punten + tab + b(20) + "37" + maal7 + punten << scheiding
               << b(24) + "18" + maal7 + punten + tab + b(20) + "38" + maal7 + punten << scheiding
               << b(24) + "19" + maal7 + punten + tab + b(20) + "39" + maal7 + punten << scheiding
               << b(24) + "20" + maal7 + punten + tab + b(20) + "40" + maal7 + punten << lijn << "" << ""
               << "  Punten :";
    } else {
        // The left product is followed by blanks up to the room of fourteen
        // digits; the right one ends the line.
        regels << b(26) + "1" + maal7 + "7" + b(26) + tab + b(20) + "21" + maal7 + "147" << scheiding
               << b(26) + "2" + maal7 + "14" + b(24) + tab + b(20) + "22" + maal7 + "154" << scheiding
               << b(26) + "3" + maal7 + "21" + b(24) + tab + b(20) + "23" + maal7 + "161" << scheiding
               << b(26) + "4" + maal7 + "28" + b(24) + tab + b(20) + "24" + maal7 + "168" << scheiding
               << b(26) + "5" + maal7 + "35" + b(24) + tab + b(20) + "25" + maal7 + "175" << scheiding
               << b(26) + "6" + maal7 + "42" + b(24) + tab + b(20) + "26" + maal7 + "182" << scheiding
               << b(26) + "7" + maal7 + "49" + b(24) + tab + b(20) + "27" + maal7 + "189" << scheiding
               << b(26) + "8" + maal7 + "56" + b(24) + tab + b(20) + "28" + maal7 + "196" << scheiding
               << b(26) + "9" + maal7 + "63" + b(24) + tab + b(20) + "29" + maal7 + "203" << scheiding
               << b(24) + "10" + maal7 + "70" + b(24) + tab + b(20) + "30" + maal7 + "210" << lijn << "" << ""
               << b(24) + "11" + maal7 + "77" + b(24) + tab + b(20) + "31" + maal7 + "217" << scheiding
               << b(24) + "12" + maal7 + "84" + b(24) + tab + b(20) + "32" + maal7 + "224" << scheiding
               << b(24) + "13" + maal7 + "91" + b(24) + tab + b(20) + "33" + maal7 + "231" << scheiding
               << b(24) + "14" + maal7 + "98" + b(24) + tab + b(20) + "34" + maal7 + "238" << scheiding
               << b(24) + "15" + maal7 + "105" + b(22) + tab + b(20) + "35" + maal7 + "245" << scheiding
               << b(24) + "16" + maal7 + "112" + b(22) + tab + b(20) + "36" + maal7 + "252" << scheiding
               << b(24) + "17" + maal7 + "119" + b(22) + tab + b(20) + "37" + maal7 + "259" << scheiding
               << b(24) + "18" + maal7 + "126" + b(22) + tab + b(20) + "38" + maal7 + "266" << scheiding
               << b(24) + "19" + maal7 + "133" + b(22) + tab + b(20) + "39" + maal7 + "273" << scheiding
               << b(24) + "20" + maal7 + "140" + b(22) + tab + b(20) + "40" + maal7 + "280" << lijn << "" << "";
    }
    return regels;
}

} // namespace pdfhulp
