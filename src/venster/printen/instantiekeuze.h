// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An instance of a queue ("Klas7/klein") in Qt's print dialog.

#include <QObject>
#include <QPageSize>

#include <optional>

class QPrintDialog;
class QPrinter;
class QSpinBox;

// Qt's dialog shows an instance's sides and sends them, but neither shows
// nor sends its paper and copies. The copies show in the dialog as the
// instance is chosen, for the teacher to keep or change; its paper is
// printed on unless the teacher chose one in the printer's properties.
class Instantiekeuze : public QObject {
public:
    explicit Instantiekeuze(QPrintDialog& dialoog);

    // After the dialog was accepted.
    void PasPapierToe(QPrinter& printer) const;

private:
    void Gekozen(const QString& printer);

    QPrintDialog& Dialoog;
    QSpinBox* Exemplaren = nullptr;
    int Gezet = 0;   // the copies this put into the dialog
    std::optional<QPageSize> Papier;
};
