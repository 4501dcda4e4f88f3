// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Answers the modal dialogs a test cannot click through: the printer setup
// dialog (cancelled, or pointed at a PDF file and accepted) and the error
// box (noted and closed). No test waits on a dialog or reaches a printer.

#include "printdialoog.h"
#include "venster.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QTimer>

#include <functional>
#include <optional>

class Dialoogwachter {
public:
    Dialoogwachter()
    {
        QObject::connect(&Klok, &QTimer::timeout, [this] { Kijk(); });
        Klok.start(10);
    }

    // Where the printer setup sends the sheets; empty: the setup is cancelled.
    QString Pdf;
    // Runs while the printer setup dialog is open, before it is answered.
    std::function<void()> BijPrinterSetup;

    int PrinterSetups = 0;
    QStringList Foutmeldingen;

private:
    void Kijk()
    {
        if (const auto melding = SluitFoutvenster()) {
            Foutmeldingen << melding->Tekst;
        } else if (auto* setup = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            ++PrinterSetups;
            if (BijPrinterSetup)
                BijPrinterSetup();
            if (Pdf.isEmpty()) {
                setup->reject();
                return;
            }
            // The last printer of the list is "print to a PDF file".
            auto* printers = setup->findChild<QComboBox*>(QStringLiteral("printers"));
            printers->setCurrentIndex(printers->count() - 1);
            setup->findChild<QLineEdit*>(QStringLiteral("filename"))->setText(Pdf);
            setup->accept();
        }
    }

    QTimer Klok;
};

// The open print dialog, wherever it is.
inline TPrintDialoog1* OpenDialoog()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* dialoog = qobject_cast<TPrintDialoog1*>(widget);
        if (dialoog && dialoog->IsOpen())
            return dialoog;
    }
    return nullptr;
}

// Clicks the printer picture and waits until its dialog is the active
// window; nothing when it never becomes so.
inline TPrintDialoog1* OpenPrintdialoog(const Venster& v)
{
    v.klik(QStringLiteral("Image3"));
    if (!QTest::qWaitFor([] { return OpenDialoog() != nullptr; }))
        return nullptr;
    TPrintDialoog1* dialoog = OpenDialoog();
    return QTest::qWaitForWindowActive(dialoog) ? dialoog : nullptr;
}

// Opens the print dialog from the printer picture, types the title if one
// is given (it is selected: typing replaces it, Backspace empties it),
// ticks the solutions box if asked and presses Enter.
inline bool PrintVia(const Venster& v, bool oplossingen, const std::optional<QString>& titel = std::nullopt)
{
    TPrintDialoog1* dialoog = OpenPrintdialoog(v);
    if (!dialoog)
        return false;
    if (titel && titel->isEmpty())
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    else if (titel)
        QTest::keyClicks(QApplication::focusWidget(), *titel);
    if (oplossingen)
        QTest::mouseClick(dialoog->findChild<QCheckBox*>("CheckBox1"), Qt::LeftButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    return true;
}

// Opens the print dialog, ticks the solutions box and confirms.
inline bool PrintMetOplossingen(const Venster& v)
{
    return PrintVia(v, true);
}
