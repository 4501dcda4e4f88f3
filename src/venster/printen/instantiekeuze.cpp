// SPDX-License-Identifier: GPL-3.0-or-later
#include "instantiekeuze.h"

#include "cupsdienst.h"

#include <QComboBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>

// The widgets are looked up by object name, so the dialog must have built them already. Only a
// reference to the dialog is kept: it has to outlive this object's use of it.
Instantiekeuze::Instantiekeuze(QPrintDialog& dialoog) : Dialoog(dialoog)
{
    Exemplaren = dialoog.findChild<QSpinBox*>(QStringLiteral("copies"));
    auto* printers = dialoog.findChild<QComboBox*>(QStringLiteral("printers"));
    if (!printers)
        return;
    // After Qt's own handler, which sets the dialog up for the printer.
    connect(printers, &QComboBox::currentTextChanged, this, &Instantiekeuze::Gekozen);
    // The printer that is already selected sends no change signal, so it is handled here by hand.
    Gekozen(printers->currentText());
}

void Instantiekeuze::Gekozen(const QString& printer)
{
    Papier.reset();
    QHash<QString, QString> opties;
    const auto wachtrij = Cupsdienst::Wachtrij::Van(printer);
    // Only an instance is looked up in CUPS. For a plain queue opties stays empty, which leads
    // below to taking back the copies an earlier instance set.
    if (!wachtrij.Instantie.isEmpty()) {
        Cupsdienst::Antwoord antwoord;
        if (const auto stand = Cupsdienst::LeesPrinter(wachtrij, antwoord))
            opties = stand->Instantieopties;
    }
    Papier = Cupsdienst::PapierVan(opties.value(QStringLiteral("media")));
    if (!Exemplaren)
        return;
    bool getal = false;
    const int exemplaren = opties.value(QStringLiteral("copies")).toInt(&getal);
    if (getal && exemplaren > 1) {
        Exemplaren->setValue(exemplaren);
        // Read back because the spin box limits a value to its range: if its maximum were 99, an
        // instance asking for 150 would be remembered as 99, and the later comparison still holds.
        Gezet = Exemplaren->value();
    } else if (Gezet != 0 && Exemplaren->value() == Gezet) {
        // What the instance chose before goes with it, unless the teacher changed it.
        Exemplaren->setValue(1);
        Gezet = 0;
    }
}

void Instantiekeuze::PasPapierToe(QPrinter& printer) const
{
    if (!Papier || printer.outputFormat() != QPrinter::NativeFormat)
        return;
    for (const QDialog* eigenschappen : Dialoog.findChildren<QDialog*>()) {
        // Compared by name because the class is private to Qt. An accepted properties dialog means
        // that the paper set there wins.
        if (qstrcmp(eigenschappen->metaObject()->className(), "QPrintPropertiesDialog") == 0
            && eigenschappen->result() == QDialog::Accepted)
            return;
    }
    printer.setPageSize(*Papier);
}
