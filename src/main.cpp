#include "hoofdvenster.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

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

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    LaadQtVertalingen(app);

    TForm1 Form1;
    Form1.show();
    return app.exec();
}
