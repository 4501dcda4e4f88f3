// SPDX-License-Identifier: GPL-3.0-or-later
#include "contrastvraag.h"

#include <QEvent>
#include <QProcess>
#include <QTimer>
#include <QWidget>

namespace Contrastvraag {

namespace {

struct Sleutel {
    const char* Schema;
    const char* Naam;
};

// In the order UitInstellingen takes them.
constexpr Sleutel Gevraagd[] = {
    {"org.gnome.desktop.interface", "gtk-theme"},
    {"org.gnome.desktop.a11y.interface", "high-contrast"},
    {"org.gnome.desktop.interface", "color-scheme"},
};

// gsettings prints a string between single quotes.
QString ZonderAanhalingstekens(const QString& tekst)
{
    // The output ends in a newline, so trimming comes first: "'prefer-dark'\n" must end in its
    // quote before the quotes can go.
    QString kaal = tekst.trimmed();
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    if (kaal.size() >= 2 && kaal.startsWith(QLatin1Char('\'')) && kaal.endsWith(QLatin1Char('\'')))
        kaal = kaal.mid(1, kaal.size() - 2);
    return kaal;
}

} // namespace

Contrastvorm UitThemanaam(const QString& naam)
{
    const QString thema = naam.section(QLatin1Char(':'), 0, 0);
    // Empty without a colon, so plain "HighContrast" is the light form and "HighContrast:dark" the
    // inverse.
    const QString variant = naam.section(QLatin1Char(':'), 1);
    if (thema == QLatin1String("HighContrastInverse"))
        return Contrastvorm::HoogContrastInvers;
    if (thema == QLatin1String("HighContrast"))
        return variant == QLatin1String("dark") ? Contrastvorm::HoogContrastInvers : Contrastvorm::HoogContrast;
    return Contrastvorm::Gewoon;
}

Contrastvorm UitInstellingen(const QString& gtkThema, const QString& hoogContrast, const QString& kleurenschema)
{
    const Contrastvorm uitThema = UitThemanaam(ZonderAanhalingstekens(gtkThema));
    if (uitThema != Contrastvorm::Gewoon)
        return uitThema;
    // A boolean comes without quotes. An unread key is empty and so counts as off.
    if (hoogContrast.trimmed() != QLatin1String("true"))
        return Contrastvorm::Gewoon;
    return ZonderAanhalingstekens(kleurenschema) == QLatin1String("prefer-dark") ? Contrastvorm::HoogContrastInvers
                                                                                 : Contrastvorm::HoogContrast;
}

Bureaubladvraag::Bureaubladvraag(QObject* ouder)
    : QObject(ouder)
{
}

void Bureaubladvraag::Vraag()
{
    // The full count stands before the first start: a start that fails at once already calls
    // Antwoord, which must not reach zero while keys are still to be asked.
    Open = int(Sleutels.size());
    for (std::size_t i = 0; i < Sleutels.size(); ++i) {
        auto* proces = new QProcess(this);
        Sleutels[i] = proces;
        // A key that cannot be read (no gsettings, no such schema) counts as unset.
        connect(proces, &QProcess::finished, this, &Bureaubladvraag::Antwoord);
        // A process that fails to start never emits finished. Other errors are not counted here,
        // since a crash also emits finished and would count twice.
        connect(proces, &QProcess::errorOccurred, this, [this](QProcess::ProcessError fout) {
            if (fout == QProcess::FailedToStart)
                Antwoord();
        });
        proces->start(QStringLiteral("gsettings"), {QStringLiteral("get"), QString::fromLatin1(Gevraagd[i].Schema),
                                                    QString::fromLatin1(Gevraagd[i].Naam)});
    }
}

void Bureaubladvraag::VraagNaSchilderen(QWidget* venster)
{
    venster->installEventFilter(this);
}

bool Bureaubladvraag::eventFilter(QObject* doel, QEvent* gebeurtenis)
{
    if (gebeurtenis->type() == QEvent::Paint) {
        // Removed at the first paint, so later paints do not ask again.
        doel->removeEventFilter(this);
        // After the paint, not inside it.
        QTimer::singleShot(0, this, &Bureaubladvraag::Vraag);
    }
    // The event is only watched; the window still paints itself.
    return false;
}

void Bureaubladvraag::Antwoord()
{
    if (--Open > 0)
        return;
    std::array<QString, 3> waarden;
    for (std::size_t i = 0; i < Sleutels.size(); ++i) {
        QProcess* proces = Sleutels[i];
        if (proces->exitStatus() == QProcess::NormalExit && proces->exitCode() == 0)
            waarden[i] = QString::fromUtf8(proces->readAllStandardOutput());
    }
    // For example "'Adwaita'", "true" and "'prefer-dark'" give HoogContrastInvers: the theme
    // decides nothing, the switch is on, the scheme picks the dark form.
    emit beantwoord(UitInstellingen(waarden[0], waarden[1], waarden[2]));
}

Bureaubladvraag* Volg(QWidget* venster)
{
    // Being set is enough: with an ordinary theme the look is Gewoon and GNOME is not asked.
    if (qEnvironmentVariableIsSet("GTK_THEME")) {
        Hoogcontrast::Zet(UitThemanaam(qEnvironmentVariable("GTK_THEME")));
        return nullptr;
    }
    auto* vraag = new Bureaubladvraag(venster);
    QObject::connect(vraag, &Bureaubladvraag::beantwoord, vraag, [vraag](Contrastvorm vorm) {
        Hoogcontrast::Zet(vorm);
        // Deferred, because the object is still emitting this signal. Its processes go with it,
        // and a pointer kept from Volg is invalid afterwards.
        vraag->deleteLater();
    });
    vraag->VraagNaSchilderen(venster);
    return vraag;
}

} // namespace Contrastvraag
