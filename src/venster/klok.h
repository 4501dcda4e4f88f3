// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clock a timed run is measured on, and how a remaining time reads.
//
// Moments are milliseconds since the epoch in UTC: no time zone, so a run
// lasts the minutes set also when summer time begins or ends during it,
// and midnight is no boundary. Tests replace the source to move time.

#include <QString>

#include <cstdint>

class QLocale;

// The current moment, in whole milliseconds.
std::int64_t HuidigMoment();

// Where HuidigMoment reads the time, for the whole process (a hook for
// tests); nullptr restores the system clock.
using KlokBron = std::int64_t (*)();
void ZetKlokBron(KlokBron bron);

// A time pattern without its time-zone field, and the blanks, comma or
// brackets that tie the field to the rest: a remaining time is no time of
// day in any zone.
QString ZonderTijdzone(QString patroon);

// The locale's long time format without its time-zone field.
QString Tijdpatroon(const QLocale& taal);

// A remaining time as hours, minutes and whole seconds in the locale's long
// time format; below one second it reads as zero. Stays below a day.
QString Tijdtekst(std::int64_t resterendeMs, const QLocale& taal);
