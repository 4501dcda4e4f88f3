// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads printed PDFs back with poppler-utils: the text lines as they stand
// on the pages, the page count, and the pages as pictures.

#include <QImage>
#include <QPointF>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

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
};

inline QList<Woord> Woorden(const QString& pdf)
{
    QList<Woord> woorden;
    static const QRegularExpression woord(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    const QStringList paginas = Uitvoer("pdftotext", {"-bbox", pdf, "-"}).split(QStringLiteral("<page "));
    for (int pagina = 1; pagina < paginas.size(); ++pagina) {
        for (auto treffer = woord.globalMatch(paginas[pagina]); treffer.hasNext();) {
            const auto w = treffer.next();
            woorden.append({pagina, QPointF(w.captured(1).toDouble(), w.captured(2).toDouble()), w.captured(3)});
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

} // namespace pdfhulp
