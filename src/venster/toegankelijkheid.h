#pragma once
// What screen readers read: a Dutch accessible name for every control whose
// caption says nothing, the help text as the description, and labels that
// read their value with what it is.

#include <QHash>
#include <QString>

class Besturingen;
class QWidget;

void ZetToegankelijkheid(const Besturingen& besturingen, const QHash<QWidget*, QString>& hulpteksten);
