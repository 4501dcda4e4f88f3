#pragma once
// What screen readers read: the accessible names the rows give, the help
// text as the description, and labels that read their value with what it is.

#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

// Applies what the rows of every control in the window say.
void ZetToegankelijkheid(QWidget* venster);

// The verdict label of a row reads the whole row: "som 3: 7 x 8, antwoord
// 56, GOED".
void ZetRijVoorlezing(QLabel* kontrol, const QString& som, QLabel* term1, QLabel* term2, QLineEdit* antwoord);
