// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the program's SVG pictures at build time.
//
//   maalvink_iconen BRON.svg DOELMAP NAAM GROOTTE...
//     the application icon in the PNG sizes a desktop's icon theme wants:
//     writes DOELMAP/NAAM-GROOTTE.png for every size.
//   maalvink_iconen --pixels UIT.cpp BRONMAP NAAM=BxH...
//     the pictures the window shows at start, at one and two device pixels
//     per logical pixel, as premultiplied ARGB words in a C++ source, so
//     the window neither parses SVG nor decodes an image before it shows.

#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

namespace {

// The whole picture area is the SVG's, stretched as the program stretches it.
QImage Teken(QSvgRenderer& tekening, QSize grootte)
{
    QImage plaatje(grootte, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, and the SVG paints only where it has shapes, so
    // without this fill the rest would be noise.
    plaatje.fill(Qt::transparent);
    QPainter schilder(&plaatje);
    tekening.render(&schilder, QRectF(QPointF(0, 0), plaatje.size()));
    return plaatje;
}

// Returns 1 when a file can't be read or written and 2 for a bad size. Sizes are handled in order,
// so icons written before a failure stay on disk.
int Themaiconen(int argc, char* argv[])
{
    QSvgRenderer tekening(QString::fromLocal8Bit(argv[1]));
    if (!tekening.isValid()) {
        std::fprintf(stderr, "%s: not a valid SVG file\n", argv[1]);
        return 1;
    }
    const QString doel = QString::fromLocal8Bit(argv[2]) + QLatin1Char('/') + QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        // atoi gives 0 for text that doesn't start with a number, so the test below catches that
        // as well as zero and negative sizes.
        const int grootte = std::atoi(argv[i]);
        if (grootte <= 0) {
            std::fprintf(stderr, "%s: not a size\n", argv[i]);
            return 2;
        }
        const QImage plaatje = Teken(tekening, {grootte, grootte});
        const QString bestand = doel + QStringLiteral("-%1.png").arg(grootte);
        if (!plaatje.save(bestand, "PNG")) {
            std::fprintf(stderr, "%s: cannot write\n", qPrintable(bestand));
            return 1;
        }
    }
    return 0;
}

// Collects the pixel arrays and the rows that refer to them in two buffers, because the arrays
// must be defined before the table that names them. The output is opened only after every picture
// has rendered.
int Pixels(int argc, char* argv[])
{
    const QString bronmap = QString::fromLocal8Bit(argv[3]);
    QByteArray tabellen;
    QByteArray rijen;
    for (int i = 4; i < argc; ++i) {
        const QString opgave = QString::fromLocal8Bit(argv[i]);
        const qsizetype is = opgave.indexOf(QLatin1Char('='));
        const QStringList maten = opgave.mid(is + 1).split(QLatin1Char('x'));
        const QString naam = opgave.left(is);
        const QSize grootte(maten.value(0).toInt(), maten.value(1).toInt());
        // Without a '=', indexOf gives -1; with an empty name it gives 0. value() and toInt() turn
        // missing or non-numeric parts into 0, which makes the size empty.
        if (is <= 0 || maten.size() != 2 || grootte.isEmpty()) {
            std::fprintf(stderr, "%s: not NAME=WIDTHxHEIGHT\n", argv[i]);
            return 2;
        }
        const QString bron = bronmap + QLatin1Char('/') + naam + QStringLiteral(".svg");
        QSvgRenderer tekening(bron);
        if (!tekening.isValid()) {
            std::fprintf(stderr, "%s: not a valid SVG file\n", qPrintable(bron));
            return 1;
        }
        // Each ratio is drawn afresh from the SVG instead of scaled up: knop=32x16 gives 32x16 and
        // then 64x32 pixels.
        for (int verhouding : {1, 2}) {
            const QImage plaatje = Teken(tekening, grootte * verhouding);
            // For knop=32x16 the names are knop_32x16_1 and knop_32x16_2. They become C++
            // identifiers, so NAAM may hold only characters that are valid in one.
            const QByteArray tabel =
                QStringLiteral("%1_%2x%3_%4").arg(naam).arg(grootte.width()).arg(grootte.height()).arg(verhouding).toLatin1();
            tabellen += "const std::uint32_t " + tabel + "[] = {";
            for (int y = 0; y < plaatje.height(); ++y) {
                const auto* lijn = reinterpret_cast<const QRgb*>(plaatje.constScanLine(y));
                // Eight words go on a line. Padding to eight digits keeps leading zeros, so a
                // transparent pixel reads 0x00000000.
                for (int x = 0; x < plaatje.width(); ++x)
                    tabellen += ((x % 8) ? " 0x" : "\n    0x") + QByteArray::number(lijn[x], 16).rightJustified(8, '0') + ',';
            }
            tabellen += "\n};\n";
            // The row keeps the logical size beside the ratio, so the array holds width * ratio by
            // height * ratio words: 64 * 32 = 2048 for 32x16 at 2.
            rijen += QStringLiteral("    {\"%1\", %2, %3, %4, %5},\n")
                         .arg(naam)
                         .arg(grootte.width())
                         .arg(grootte.height())
                         .arg(verhouding)
                         .arg(QString::fromLatin1(tabel))
                         .toLatin1();
        }
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed run
    // leaves an earlier output intact.
    QSaveFile uit(QString::fromLocal8Bit(argv[2]));
    if (!uit.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "%s: cannot write\n", argv[2]);
        return 1;
    }
    uit.write("// Made by maalvink_iconen --pixels from the SVG pictures; not to be edited.\n"
              "#include \"plaatjes.h\"\n\nnamespace {\n\n");
    uit.write(tabellen);
    uit.write("const Plaatjes::Getekend Alle[] = {\n");
    uit.write(rijen);
    uit.write("};\n\n} // namespace\n\nconst std::span<const Plaatjes::Getekend> Plaatjes::Getekende(Alle);\n");
    // The writes above go unchecked because QSaveFile remembers a write error and commit then
    // returns false.
    if (!uit.commit()) {
        std::fprintf(stderr, "%s: cannot write\n", argv[2]);
        return 1;
    }
    return 0;
}

} // namespace

// No application object is made: drawing shapes into a QImage needs none, but text in an SVG
// would, since Qt's fonts depend on QGuiApplication.
int main(int argc, char* argv[])
{
    if (argc >= 5 && qstrcmp(argv[1], "--pixels") == 0)
        return Pixels(argc, argv);
    // Also reached by --pixels with too few arguments, which the leading dash sends to the usage
    // text. Testing argc first keeps argv[1] from being read when it is absent.
    if (argc < 5 || argv[1][0] == '-') {
        std::fprintf(stderr,
                     "usage: %s SOURCE.svg OUTDIR NAME SIZE...\n"
                     "       %s --pixels OUT.cpp SVGDIR NAME=WIDTHxHEIGHT...\n",
                     argv[0], argv[0]);
        return 2;
    }
    return Themaiconen(argc, argv);
}
