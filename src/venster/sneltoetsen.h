// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A key for every action the mouse can take, for pupils who work without a
// mouse: window-level shortcuts that do what a click on the control does.
// Tab order, captions and mouse behaviour stay as they are.

class QWidget;

#include <functional>

// Installs the keys the rows give on venster and adds each key to its
// control's accessible description, after the help text. A key whose click
// could not land calls nietMogelijk, which says why.
void InstalleerSneltoetsen(QWidget* venster, std::function<void(QWidget*)> nietMogelijk);
