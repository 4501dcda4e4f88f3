// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The checks the print dialog's OK makes on a file name, in Dutch.

#include <QString>

#include <optional>

class QWidget;

// The file the sheets go to for the name typed in the print dialog: ".pdf"
// added to a name without a suffix, a link followed to its final target.
// nullopt when the teacher must choose again: there is no name, it names a
// folder, its folder is not there or takes no new file, or the teacher
// does not want the file that is there replaced; a box over dialoog has
// said why. Nothing is made on disk.
std::optional<QString> ControleerBestandsnaam(QWidget* dialoog, const QString& naam);
