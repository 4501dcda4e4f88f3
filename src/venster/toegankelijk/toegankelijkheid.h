// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What screen readers read: the accessible names the rows give, the help
// text as the description, and labels that read their value with what it is.

#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

// A sum as a Dutch pupil says it: "7 keer 8", "min 3 keer 4,5". The
// screen keeps "x" and "-"; only what is spoken changes.
QString Spreeksom(const QString& term1, const QString& term2);

// Applies what the rows of every control in the window say.
void ZetToegankelijkheid(QWidget* venster);

// The verdict label of a row reads the whole row: "som 3: 7 keer 8, antwoord
// 56, GOED", the sum as it is spoken.
void ZetRijVoorlezing(QLabel* kontrol, const QString& som, QLabel* term1, QLabel* term2, QLineEdit* antwoord);
