/*
 * Lays a plain text document out for paper and paints it page by page as one print job. The work
 * is done on a clone, so the caller's document keeps its own layout; the clone gets its font, then
 * the printer as paint device, then the page size, and only after that is its page count read.
 * Failures of the painter or printer leave as AfdrukFout.
 */
#include "afdrukken.h"

#include "tekst.h"
#include "vormgeving.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QTextDocument>

#include <memory>

namespace {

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
    // Opening for append creates a missing file, so its existence is noted first: only a file made
    // by this probe is removed again, and an existing one keeps its content.
    const bool bestond = proef.exists();
    if (proef.open(QIODevice::Append)) {
        proef.close();
        if (!bestond)
            proef.remove();
        return QStringLiteral("Cannot write '%1'").arg(bestand);
    }
    return QStringLiteral("Cannot write '%1': %2").arg(bestand, proef.errorString());
}

} // namespace

QFont WerkbladLetter()
{
    QFont letter = Vormgeving::Lettertype("Times New Roman");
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
    // A printer that makes copies itself gets the pages once; otherwise the whole document
    // repeats, so two copies of three pages come out as 1 2 3 1 2 3.
    const int exemplaren = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    for (int exemplaar = 0; exemplaar < exemplaren; ++exemplaar) {
        for (int nummer = 0; nummer < paginas; ++nummer) {
            // Beginning the painter already opened the first page.
            if ((exemplaar > 0 || nummer > 0) && !printer.newPage())
                throw AfdrukFout(NaarStd(QStringLiteral("Cannot start a new page on '%1'").arg(printer.printerName())));
            // With pages 1000 high, nummer 1 covers 1000 to 2000 and is shifted up by 1000 to the
            // sheet's top.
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
    // A dot in a folder name or at the start of the file name is no extension: "map.d/blad" gives
    // "map.d/blad-oplossingen".
    const qsizetype einde = punt > naam ? punt : bestand.size();
    return bestand.left(einde) + QStringLiteral("-oplossingen") + bestand.mid(einde);
}
