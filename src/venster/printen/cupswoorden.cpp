// SPDX-License-Identifier: GPL-3.0-or-later
#include "cupswoorden.h"

#include <QRegularExpression>

#include <array>

namespace {

// CupsWoorden walks these rows from top to bottom and the first pattern that fits the whole text
// decides. An empty Nederlands is an answer of its own: CupsWoorden then returns an empty string
// and MetWoorden adds nothing, while a text that fits no row comes back in its own words.
struct Vertaling {
    // Regular expression syntax, so a bracket, a question mark or a full stop meant literally in a
    // new row needs escaping. It is read as Latin-1, unlike the Dutch text, which is read as
    // UTF-8.
    const char* Engels;   // the whole phrase, as a pattern, without its full stop
    const char* Nederlands;
};

// What cupsd, its backends and libcups say most, in the states the program
// reports.
constexpr std::array Vertalingen{
    Vertaling{"The printer or class does not exist", ""},
    Vertaling{"The printer or class was not found", ""},
    Vertaling{"client-error-not-found", ""},
    Vertaling{"Rejecting Jobs", ""},
    Vertaling{"Destination \".*\" is not accepting jobs", ""},
    Vertaling{"server-error-not-accepting-jobs", ""},
    Vertaling{"Paused", "gepauzeerd"},
    Vertaling{"Printer stopped", "de printer is gestopt"},
    Vertaling{"The printer is not responding", "de printer antwoordt niet"},
    Vertaling{"The printer is unreachable at this time", "de printer is nu niet te bereiken"},
    Vertaling{"Unable to locate printer \".*\"", "de printer is niet te vinden"},
    Vertaling{"Waiting for printer to become available", "wacht tot de printer beschikbaar is"},
    Vertaling{"Connecting to printer", "verbinding maken met de printer"},
    Vertaling{"The printer is in use", "de printer is bezig"},
    Vertaling{"Printer is busy", "de printer is bezig"},
    Vertaling{"Forbidden", "geen toestemming"},
    Vertaling{"Unauthorized", "geen toestemming"},
    Vertaling{"client-error-forbidden", "geen toestemming"},
    Vertaling{"client-error-not-authorized", "geen toestemming"},
    Vertaling{"server-error-service-unavailable", "de afdrukdienst is niet beschikbaar"},
    Vertaling{"server-error-internal-error", "interne fout van de afdrukdienst"},
    Vertaling{"The printer configuration is incorrect or the printer no longer exists",
              "de printer is verkeerd ingesteld of bestaat niet meer"},
    Vertaling{"Job stopped due to filter errors; please consult the error_log file for details",
              "gestopt door een fout bij het omzetten; het foutenlogboek van CUPS zegt meer"},
    Vertaling{"Job stopped due to backend errors; please consult the error_log file for details",
              "gestopt door een fout bij het versturen; het foutenlogboek van CUPS zegt meer"},
    Vertaling{"Printer cannot print with supplied options", "de printer kan niet drukken met deze instellingen"},
    Vertaling{"Job canceled at printer", "op de printer geannuleerd"},
    Vertaling{"Job canceled by user", "geannuleerd"},
};

QString ZonderPunt(QString tekst)
{
    tekst = tekst.trimmed();
    // A loop and not a single test, so "Paused..." loses all three stops and becomes "Paused". An
    // empty text ends it at once.
    while (tekst.endsWith(QLatin1Char('.')))
        tekst.chop(1);
    return tekst;
}

} // namespace

QString CupsWoorden(const QString& tekst)
{
    const QString woorden = ZonderPunt(tekst);
    for (const Vertaling& vertaling : Vertalingen) {
        // Anchored at both ends: "Paused" fits the row of that name, but "Paused for the exam"
        // does not and keeps its own wording. Capitals make no difference.
        const QRegularExpression patroon(QRegularExpression::anchoredPattern(QLatin1String(vertaling.Engels)),
                                         QRegularExpression::CaseInsensitiveOption);
        if (patroon.match(woorden).hasMatch())
            return QString::fromUtf8(vertaling.Nederlands);
    }
    return woorden;
}

QString MetWoorden(const QString& zin, const QString& platform)
{
    // With "Paused." the result is zin followed by ": gepauzeerd"; with "Rejecting Jobs", or with
    // an empty platform text, it is zin alone.
    const QString woorden = CupsWoorden(platform);
    return woorden.isEmpty() ? zin : zin + QStringLiteral(": ") + woorden;
}
