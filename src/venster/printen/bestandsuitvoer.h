// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing a printed PDF file whole or not at all: beside its target, put in
// its place by a rename only when complete.

#include <QString>

class QPrinter;

// The file a name finally stands for: a link, or a chain of links, is
// followed to its last target, which need not exist yet.
QString EindDoel(const QString& naam);

// A PDF is written beside its target and takes its name only when whole, so
// a failure leaves an earlier file of that name as it was and no part of a
// PDF behind. Where the folder takes no new file but the file itself may be
// written, the PDF is made elsewhere and copied into it once whole. The
// printer keeps the name it was given. Failures throw AfdrukFout.
class Bestandsuitvoer {
public:
    explicit Bestandsuitvoer(QPrinter& printer);
    ~Bestandsuitvoer();
    Bestandsuitvoer(const Bestandsuitvoer&) = delete;
    Bestandsuitvoer& operator=(const Bestandsuitvoer&) = delete;

    // The file written, as the user named it.
    QString RondAf();

private:
    void KopieerNaarDoel();

    QPrinter& Printer;
    const QString Doel;
    const QString Echt;
    QString Tijdelijk;
    bool Kopieren = false;
};
