// The pictures and the own cursor, drawn from the SVG sources in plaatjes/
// (bundled as Qt resources) at whatever size and pixel ratio is asked for.

#include "vormgeving.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

#include <mutex>

// The resources live in a static library: nothing would pull them in.
static void LaadPlaatjes()
{
    static std::once_flag eenmaal;
    std::call_once(eenmaal, [] { Q_INIT_RESOURCE(plaatjes); });
}

namespace Vormgeving {

namespace {

qreal Pixelverhouding()
{
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

// The SVG stretched over the whole picture, grootte × verhouding device pixels.
QPixmap Teken(const char* naam, QSize grootte, qreal verhouding = Pixelverhouding())
{
    LaadPlaatjes();
    QSvgRenderer tekening(QStringLiteral(":/plaatjes/%1.svg").arg(QLatin1String(naam)));
    QPixmap plaatje(grootte * verhouding);
    plaatje.fill(Qt::transparent);
    {
        QPainter schilder(&plaatje);
        tekening.render(&schilder, QRectF(QPointF(0, 0), plaatje.size()));
    }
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

QPixmap VinkPlaatje()
{
    return Teken("vink", {18, 18});
}

QPixmap KruisPlaatje()
{
    return Teken("kruis", {18, 18});
}

QIcon VinkGlyph()
{
    return Glyph("vink");
}

QIcon KruisGlyph()
{
    return Glyph("kruis");
}

QCursor GeenDropCursor()
{
    return QCursor(Teken("geendrop", {32, 32}), 1, 1);
}

} // namespace Vormgeving
