// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt tells a screen reader of a focus move after the move is done, also
// when a handler of that move sent the focus on elsewhere (leaving a
// setting makes a new sheet, whose first sum takes the focus). The report
// of the first target then comes last, and the pupil hears one sum while
// the digits go into another. The field whose exit sends the focus on
// holds that stale report back.

class QWidget;

// Drops the one focus report still to come for doel, as long as doel does
// not have the focus; until the event loop turns, no longer.
void HoudOudeFocusmeldingTegen(QWidget* doel);
