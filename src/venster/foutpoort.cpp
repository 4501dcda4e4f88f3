// SPDX-License-Identifier: GPL-3.0-or-later
#include "foutpoort.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <exception>

namespace Foutpoort {

void Veilig(QWidget* venster, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& fout) {
        QPointer<QWidget> ouder = QApplication::activeWindow();
        if (!ouder)
            ouder = venster;
        QMessageBox::critical(ouder, venster ? venster->windowTitle() : QString(),
                              QString::fromUtf8(fout.what()) + QLatin1Char('.'));
        // The window the box covered takes the focus back, also where no
        // window manager does it; this is no activation of the main window.
        if (ouder)
            ouder->activateWindow();
    }
}

} // namespace Foutpoort
