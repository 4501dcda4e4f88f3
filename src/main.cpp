// SPDX-License-Identifier: GPL-3.0-or-later
#include "contrastvraag.h"
#include "hoofdvenster.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QScreen>
#include <QTranslator>

#include <memory>

namespace {

// Qt's own dialogs and menus (the printer setup, a field's context menu)
// speak Dutch like the rest of the program, whatever the system's locale.
// Without the translation files they stay English.
void LaadQtVertalingen(QApplication& app)
{
    const QString map = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char* naam : {"qtbase_nl", "qt_nl"}) {
        auto* vertaling = new QTranslator(&app);
        if (vertaling->load(QString::fromLatin1(naam), map))
            app.installTranslator(vertaling);
        else
            delete vertaling;
    }
}

// The window with the title bar and frame a desktop adds, in pixels at
// scale 1.
constexpr QSize VensterMetRand(888 + 8, 647 + 40);

// The window has one size and cannot scroll, so at a large scale on a small
// screen (200 % on 1920x1080) its foot, the help box, would lie off the
// screen for good. The scale is then lowered to the largest at which the
// whole window fits: every text stays readable and still larger than at
// 100 %. Qt fixes the scale when the application starts, so it starts
// again with the scale that fits.
void SchaalPast(int& argc, char* argv[], std::unique_ptr<QApplication>& app)
{
    const QScreen* scherm = QGuiApplication::primaryScreen();
    if (!scherm)
        return;
    const qreal gevraagd = scherm->devicePixelRatio();
    const QSize beschikbaar = scherm->availableGeometry().size() * gevraagd;
    const qreal schaal = Vormgeving::PassendeSchaal(VensterMetRand, beschikbaar, gevraagd);
    if (schaal >= gevraagd)
        return;
    bool gezet = false;
    qreal factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&gezet);
    if (!gezet || factor <= 0)
        factor = 1;
    app.reset();
    qputenv("QT_SCALE_FACTOR", QByteArray::number(factor * schaal / gevraagd, 'f', 4));
    app = std::make_unique<QApplication>(argc, argv);
}

} // namespace

int main(int argc, char* argv[])
{
    auto toepassing = std::make_unique<QApplication>(argc, argv);
    SchaalPast(argc, argv, toepassing);
    QApplication& app = *toepassing;
    QApplication::setStyle(QStringLiteral("Fusion"));
    LaadQtVertalingen(app);

    TForm1 Form1;
    Contrastvraag::Volg(&Form1);
    Form1.show();
    return app.exec();
}
