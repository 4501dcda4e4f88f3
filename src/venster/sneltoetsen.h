// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A key for every action the mouse can take, for pupils who work without a
// mouse: window-level shortcuts that do what a click on the control does.
// Tab order, captions and mouse behaviour stay as they are.

#include <QKeyCombination>
#include <QString>

#include <functional>

class QKeyEvent;
class QWidget;

// Reads the help of the control with the focus aloud.
inline constexpr QKeyCombination UitlegToets = Qt::SHIFT | Qt::Key_F1;
// Reads the whole sheet aloud, every sum with its answer and verdict.
inline constexpr QKeyCombination BladToets = Qt::SHIFT | Qt::Key_F2;

// Installs the keys the rows give on venster and adds each key to its
// control's accessible description, after the help text. A key whose click
// could not land calls nietMogelijk, which says why.
void InstalleerSneltoetsen(QWidget* venster, std::function<void(QWidget*)> nietMogelijk);

// Qt fires a shortcut as the key comes in, before the key events queued
// ahead of it: a screen reader's bridge holds each typed key until the
// screen reader has heard of it, so F2 right after "36" checked "3". The
// window's keys therefore wait their turn: WachtOpBeurt, given the shortcut
// check that Qt makes first, keeps a key of venster's shortcuts from firing
// there; Sneltoets, given the key press when its turn comes, fires it.
// Both return whether the key is one of them.
bool WachtOpBeurt(const QWidget* venster, QKeyEvent& toets);
bool Sneltoets(const QWidget* venster, const QKeyEvent& toets);

// "F1 info, F2 controleren, ..., Shift+F11 fouten herhalen": every key the
// rows of venster's controls give with what it does, plain keys first.
QString Sneltoetsenlijst(const QWidget* venster);
