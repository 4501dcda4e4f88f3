#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget venster;
    venster.setWindowTitle(QStringLiteral("Maalvink v.6 (RPK)"));
    venster.show();
    return app.exec();
}
