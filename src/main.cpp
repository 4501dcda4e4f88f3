#include "hoofdvenster.h"
#include "vormgeving.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    Vormgeving::RegistreerLettertypen();

    TForm1 Form1;
    Form1.show();
    return app.exec();
}
