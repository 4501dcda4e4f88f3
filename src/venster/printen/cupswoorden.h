// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the print service and the file system say, after a Dutch sentence.

#include <QString>

// CUPS's own English phrases in Dutch, or nothing where they only repeat what
// the Dutch sentence says ("Rejecting Jobs" after "neemt geen opdrachten
// aan"). Any other text, a reason a teacher gave a queue among them, stays
// as it is.
QString CupsWoorden(const QString& tekst);

// zin, then ": " and the platform's words (as above, without their full
// stop) where there are any.
QString MetWoorden(const QString& zin, const QString& platform);
