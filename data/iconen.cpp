// Renders the application icon's SVG into the PNG sizes a desktop's icon
// theme wants: maalvink_iconen BRON.svg DOELMAP NAAM GROOTTE...
// writes DOELMAP/NAAM-GROOTTE.png for every size.

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s SOURCE.svg OUTDIR NAME SIZE...\n", argv[0]);
        return 2;
    }
    QSvgRenderer tekening(QString::fromLocal8Bit(argv[1]));
    if (!tekening.isValid()) {
        std::fprintf(stderr, "%s: not a valid SVG file\n", argv[1]);
        return 1;
    }
    const QString doel = QString::fromLocal8Bit(argv[2]) + QLatin1Char('/') + QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        const int grootte = std::atoi(argv[i]);
        if (grootte <= 0) {
            std::fprintf(stderr, "%s: not a size\n", argv[i]);
            return 2;
        }
        QImage plaatje(grootte, grootte, QImage::Format_ARGB32_Premultiplied);
        plaatje.fill(Qt::transparent);
        {
            QPainter schilder(&plaatje);
            tekening.render(&schilder, QRectF(0, 0, grootte, grootte));
        }
        const QString bestand = doel + QStringLiteral("-%1.png").arg(grootte);
        if (!plaatje.save(bestand, "PNG")) {
            std::fprintf(stderr, "%s: cannot write\n", qPrintable(bestand));
            return 1;
        }
    }
    return 0;
}
