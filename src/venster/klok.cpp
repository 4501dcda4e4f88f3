// SPDX-License-Identifier: GPL-3.0-or-later
#include "klok.h"

#include <QDateTime>
#include <QLocale>
#include <QTime>

#include <vector>

namespace {

// Supplies the moment a timed run is measured on and turns a remaining time into text.
// HuidigMoment calls through one process-wide function pointer, which starts as the system clock
// and which ZetKlokBron swaps. Tijdtekst cuts the time to whole seconds and formats it with
// Tijdpatroon, the locale's long format after ZonderTijdzone has taken the zone out.
std::int64_t Systeemklok()
{
    return QDateTime::currentMSecsSinceEpoch();
}

KlokBron& HuidigeBron()
{
    static KlokBron bron = Systeemklok;
    return bron;
}

bool IsScheiding(QChar teken)
{
    return teken.isSpace() || teken == QLatin1Char(',');
}

} // namespace

std::int64_t HuidigMoment()
{
    return HuidigeBron()();
}

void ZetKlokBron(KlokBron bron)
{
    HuidigeBron() = bron ? bron : Systeemklok;
}

// Every run of 't' outside quotes goes, with the brackets that hold only it
// and the blanks or comma that join it to the rest: "HH:mm:ss t",
// "H:mm:ss (t)", "h:mm:ss AP, t" and "t APh:mm:ss" all lose the zone cleanly.
QString ZonderTijdzone(QString patroon)
{
    // One flag per character, quotes included. Each removal below cuts both sequences alike, or
    // the flags would no longer match their characters.
    std::vector<bool> letterlijk(static_cast<std::size_t>(patroon.size()));
    bool binnenQuotes = false;
    for (qsizetype i = 0; i < patroon.size(); ++i) {
        if (patroon[i] == QLatin1Char('\''))
            binnenQuotes = !binnenQuotes;
        letterlijk[static_cast<std::size_t>(i)] = binnenQuotes || patroon[i] == QLatin1Char('\'');
    }
    const auto isZone = [&](qsizetype i) {
        return !letterlijk[static_cast<std::size_t>(i)] && patroon[i] == QLatin1Char('t');
    };

    // Working from the end keeps earlier indices valid. For "HH:mm:ss t", begin goes from 9 to 8
    // over the blank, and "HH:mm:ss" remains.
    for (qsizetype eind = patroon.size(); eind > 0;) {
        if (!isZone(eind - 1)) {
            --eind;
            continue;
        }
        qsizetype begin = eind - 1;
        while (begin > 0 && isZone(begin - 1))
            --begin;
        const bool tussenHaken = begin > 0 && eind < patroon.size()
            && ((patroon[begin - 1] == QLatin1Char('(') && patroon[eind] == QLatin1Char(')'))
                || (patroon[begin - 1] == QLatin1Char('[') && patroon[eind] == QLatin1Char(']')));
        if (tussenHaken) {
            --begin;
            ++eind;
        }
        if (begin > 0) {
            while (begin > 0 && !letterlijk[static_cast<std::size_t>(begin - 1)] && IsScheiding(patroon[begin - 1]))
                --begin;
        } else {
            while (eind < patroon.size() && !letterlijk[static_cast<std::size_t>(eind)] && IsScheiding(patroon[eind]))
                ++eind;
        }
        patroon.remove(begin, eind - begin);
        letterlijk.erase(letterlijk.begin() + begin, letterlijk.begin() + eind);
        eind = begin;
    }
    return patroon;
}

QString Tijdpatroon(const QLocale& taal)
{
    return ZonderTijdzone(taal.timeFormat(QLocale::LongFormat));
}

QString Tijdtekst(std::int64_t resterendeMs, const QLocale& taal)
{
    constexpr std::int64_t Seconde = 1000;
    constexpr std::int64_t Dag = 24 * 60 * 60 * Seconde;
    // 1999 ms gives 1000; anything under 1000, negatives included, gives 0.
    const std::int64_t heleSeconden = resterendeMs < Seconde ? 0 : resterendeMs / Seconde * Seconde;
    // The remainder keeps the value within int and QTime's range; exactly 24 hours would read as
    // zero.
    const QTime tijd = QTime(0, 0).addMSecs(static_cast<int>(heleSeconden % Dag));
    return taal.toString(tijd, Tijdpatroon(taal));
}
