#include "hoofdvenster.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));

    TForm1 Form1;
    Form1.show();
    return app.exec();
}
