// SPDX-License-Identifier: GPL-3.0-or-later
// A small window for the screen reader test: its button "Zeg" has a
// Melding say the text given on the command line, each time it is pressed.

#include "melding.h"
#include "schermlezer.h"

#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    InstalleerSchermlezer();
    const QString tekst = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("Melding");

    QWidget venster;
    venster.setWindowTitle(QStringLiteral("Meldingproef"));
    auto* knop = new QPushButton(QStringLiteral("Zeg"), &venster);
    auto* melding = new Melding(&venster);
    auto* indeling = new QVBoxLayout(&venster);
    indeling->addWidget(knop);
    QObject::connect(knop, &QPushButton::clicked, melding, [melding, tekst] { melding->Zeg(tekst); });

    venster.resize(200, 80);
    venster.show();
    venster.activateWindow();
    knop->setFocus();
    return app.exec();
}
