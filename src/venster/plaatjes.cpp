// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures and the own cursor, drawn from the SVG sources in plaatjes/
// at whatever size and pixel ratio is asked for. The sizes the window shows
// at start come rendered at build time; others are rendered when asked for
// from the sources, bundled as Qt resources.

#include "plaatjes.h"
#include "vormgeving.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QImageReader>

#include <cstring>
#include <mutex>

// The resources live in a static library: nothing would pull them in.
static void LaadPlaatjes()
{
    static std::once_flag eenmaal;
    std::call_once(eenmaal, [] { Q_INIT_RESOURCE(plaatjes); });
}

namespace Plaatjes {

namespace {

qreal Pixelverhouding()
{
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

// The picture as rendered at build time, if it was.
QImage AlGetekend(const char* naam, QSize grootte, qreal verhouding)
{
    for (const Plaatjes::Getekend& plaatje : Plaatjes::Getekende) {
        if (plaatje.Verhouding == verhouding && plaatje.Breedte == grootte.width()
            && plaatje.Hoogte == grootte.height() && std::strcmp(plaatje.Naam, naam) == 0)
            return QImage(reinterpret_cast<const uchar*>(plaatje.Pixels), plaatje.Breedte * plaatje.Verhouding,
                          plaatje.Hoogte * plaatje.Verhouding, QImage::Format_ARGB32_Premultiplied);
    }
    return {};
}

// Without Qt's SVG image plugin: the largest picture rendered at build
// time, scaled, rather than none.
QImage Geschaald(const char* naam, QSize pixels)
{
    const Plaatjes::Getekend* grootste = nullptr;
    for (const Plaatjes::Getekend& plaatje : Plaatjes::Getekende) {
        if (std::strcmp(plaatje.Naam, naam) == 0
            && (!grootste || plaatje.Breedte * plaatje.Verhouding > grootste->Breedte * grootste->Verhouding))
            grootste = &plaatje;
    }
    if (!grootste)
        return {};
    return AlGetekend(naam, {grootste->Breedte, grootste->Hoogte}, grootste->Verhouding)
        .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The SVG stretched over the whole picture, grootte × verhouding device
// pixels. Every region asks for the same few pictures (the cursor alone
// some ten times), so each is made once; images, unlike pixmaps, may
// outlive the application object.
QPixmap Teken(const char* naam, QSize grootte, qreal verhouding = Pixelverhouding())
{
    static QHash<QString, QImage> getekend;
    const QString sleutel = QStringLiteral("%1 %2 %3 %4")
                                .arg(QLatin1String(naam))
                                .arg(grootte.width())
                                .arg(grootte.height())
                                .arg(verhouding);
    QImage& beeld = getekend[sleutel];
    if (beeld.isNull())
        beeld = AlGetekend(naam, grootte, verhouding);
    if (beeld.isNull()) {
        // Through Qt's SVG image plugin, which loads the SVG library only
        // now: no start needs it.
        LaadPlaatjes();
        QImageReader tekening(QStringLiteral(":/plaatjes/%1.svg").arg(QLatin1String(naam)));
        tekening.setScaledSize(grootte * verhouding);
        beeld = tekening.read();
        if (beeld.isNull())
            beeld = Geschaald(naam, grootte * verhouding);
        beeld = beeld.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    QPixmap plaatje = QPixmap::fromImage(beeld);
    plaatje.setDevicePixelRatio(verhouding);
    return plaatje;
}

// An icon with sharp pixmaps for ordinary and doubled screens, and for this one.
QIcon Glyph(const char* naam)
{
    QIcon icoon;
    for (qreal verhouding : {1.0, 2.0, Pixelverhouding()})
        icoon.addPixmap(Teken(naam, {18, 18}, verhouding));
    return icoon;
}

} // namespace

QPixmap StopPlaatje(int breedte, int hoogte)
{
    return Teken("stop", {breedte, hoogte});
}

QPixmap PrinterPlaatje()
{
    return Teken("printer", {32, 32});
}

QPixmap ProgrammaIcoon(int grootte)
{
    return Teken("maalvink", {grootte, grootte});
}

QIcon VinkGlyph()
{
    return Glyph("vink");
}

QIcon KruisGlyph()
{
    return Glyph("kruis");
}

// Making a cursor from a picture works out its mask, and every control that
// shows this one asks for it: each pixel ratio's is made once for the
// application, and let go with it.
QCursor GeenDropCursor()
{
    static QHash<qreal, QCursor>* gemaakt = nullptr;
    if (!gemaakt) {
        gemaakt = new QHash<qreal, QCursor>;
        qAddPostRoutine([] {
            delete gemaakt;
            gemaakt = nullptr;
        });
    }
    const qreal verhouding = Pixelverhouding();
    auto cursor = gemaakt->find(verhouding);
    if (cursor == gemaakt->end())
        cursor = gemaakt->insert(verhouding, QCursor(Teken("geendrop", {32, 32}, verhouding), 1, 1));
    return *cursor;
}

} // namespace Plaatjes
