// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A key for every action the mouse can take, for pupils who work without a
// mouse: window-level shortcuts that do what a click on the control does.
// Tab order, captions and mouse behaviour stay as they are.

#include <QKeyCombination>
#include <QString>

#include <functional>

class QWidget;

// Reads the help of the control with the focus aloud.
inline constexpr QKeyCombination UitlegToets = Qt::SHIFT | Qt::Key_F1;

// Installs the keys the rows give on venster and adds each key to its
// control's accessible description, after the help text. A key whose click
// could not land calls nietMogelijk, which says why.
void InstalleerSneltoetsen(QWidget* venster, std::function<void(QWidget*)> nietMogelijk);

// "F1 info, F2 controleren, ..., Shift+F11 fouten herhalen": every key the
// rows of venster's controls give with what it does, plain keys first.
QString Sneltoetsenlijst(const QWidget* venster);
