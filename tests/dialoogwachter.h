// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Answers the modal dialogs a test cannot click through: the printer setup
// dialog (cancelled, or pointed at a PDF file and accepted) and the error
// box (noted and closed). No test waits on a dialog or reaches a printer.
// Also the steps that open the program's print dialog and work it.

#include "printdialoog.h"
#include "venster.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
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
    // Answers the setup with its OK button, through the checks Qt makes
    // there, rather than by accepting it directly.
    bool MetOK = false;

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
            // Clicked from the event loop: a box the check opens is answered
            // by this watcher again.
            if (MetOK)
                QMetaObject::invokeMethod(
                    setup->findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly)->button(QDialogButtonBox::Ok),
                    &QAbstractButton::click, Qt::QueuedConnection);
            else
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
    v.klik(Naam::Image3);
    if (!QTest::qWaitFor([] { return OpenDialoog() != nullptr; }))
        return nullptr;
    TPrintDialoog1* dialoog = OpenDialoog();
    return QTest::qWaitForWindowActive(dialoog) ? dialoog : nullptr;
}

// The control named so in the main window, or in the print dialog opened
// for it; nothing when the dialog does not open.
inline const QWidget* BesturingIn(const Venster& v, const QString& naam, bool inDialoog)
{
    if (!inDialoog)
        return v.zoek(naam);
    TPrintDialoog1* dialoog = OpenPrintdialoog(v);
    return dialoog ? dialoog->findChild<QWidget*>(naam) : nullptr;
}

// Works the dialog as the table says: "typ:TEXT", "wis", "tab", "spatie",
// "enter", "escape", "ok", "cancel", "vink", "sluit" (the window system's
// close).
inline void Bedien(TPrintDialoog1* dialoog, const QStringList& stappen)
{
    const auto knop = [dialoog](const QString& naam) { return dialoog->findChild<QPushButton*>(naam); };
    for (const QString& stap : stappen) {
        QWidget* focus = QApplication::focusWidget();
        if (stap.startsWith("typ:"))
            QTest::keyClicks(focus, stap.mid(4));
        else if (stap == "wis")
            QTest::keyClick(focus, Qt::Key_Backspace);
        else if (stap == "tab")
            QTest::keyClick(focus, Qt::Key_Tab);
        else if (stap == "spatie")
            QTest::keyClick(focus, Qt::Key_Space);
        else if (stap == "enter")
            QTest::keyClick(focus, Qt::Key_Return);
        else if (stap == "escape")
            QTest::keyClick(focus, Qt::Key_Escape);
        else if (stap == "ok")
            QTest::mouseClick(knop(Naam::OKKnop), Qt::LeftButton);
        else if (stap == "cancel")
            QTest::mouseClick(knop(Naam::CancelKnop), Qt::LeftButton);
        else if (stap == "vink")
            QTest::mouseClick(dialoog->findChild<QCheckBox*>(Naam::CheckBox1), Qt::LeftButton);
        else if (stap == "sluit") {
            // What a window manager's close (Alt+F4) delivers.
            QCloseEvent sluiten;
            QCoreApplication::sendEvent(dialoog->windowHandle(), &sluiten);
        }
        else
            qFatal("unknown step %s", qPrintable(stap));
    }
}

// Opens the print dialog from the printer picture and works it; false when
// it does not open.
inline bool OpenEnBedien(const Venster& v, const QStringList& stappen)
{
    TPrintDialoog1* dialoog = OpenPrintdialoog(v);
    if (!dialoog)
        return false;
    Bedien(dialoog, stappen);
    return true;
}

// Prints from the print dialog: types the title if one is given (it is
// selected: typing replaces it, an empty one is erased), ticks the
// solutions box if asked and presses Enter.
inline bool PrintVia(const Venster& v, bool oplossingen, const std::optional<QString>& titel = std::nullopt)
{
    QStringList stappen;
    if (titel)
        stappen << (titel->isEmpty() ? QStringLiteral("wis") : QStringLiteral("typ:") + *titel);
    if (oplossingen)
        stappen << QStringLiteral("vink");
    return OpenEnBedien(v, stappen << QStringLiteral("enter"));
}

// Opens the print dialog, ticks the solutions box and confirms.
inline bool PrintMetOplossingen(const Venster& v)
{
    return PrintVia(v, true);
}
