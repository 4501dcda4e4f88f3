// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of Maalvink against a bare Qt Widgets window made of the same
// controls: time from process start to the end of the window's first
// activation (for Maalvink: the first sheet made), peak memory, and the
// instructions of one start of each under valgrind's callgrind, which do
// not depend on the machine's load.
//
//   bench_start [RUNS]       driver: runs both kinds alternately, prints medians and ratios
//   bench_start form         one start of Maalvink's window        (started by the driver)
//   bench_start kaal FILE    one start of the bare window          (started by the driver)
//   bench_start beschrijf    prints the description of Maalvink's live window
//
// The bare window is built from the description of the live main window
// (tests/opmaak.h, the same as tests/opmaak.txt): every control as its
// standard Qt class, at its place, with its text, font and visibility, and
// no handlers, pictures or colours.

#include "hoofdvenster.h"
#include "opmaak.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

long long NuNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

// One line of a description: the name, then its fields.
QHash<QString, QString> LeesRegel(const QString& regel, QString& naam)
{
    QHash<QString, QString> velden;
    const qsizetype spatie = regel.indexOf(QLatin1Char(' '));
    naam = regel.left(spatie);
    for (qsizetype i = spatie; i >= 0 && i < regel.size();) {
        while (i < regel.size() && regel[i] == QLatin1Char(' '))
            ++i;
        const qsizetype is = regel.indexOf(QLatin1Char('='), i);
        if (is < 0)
            break;
        const QString sleutel = regel.mid(i, is - i);
        QString waarde;
        i = is + 1;
        if (i < regel.size() && regel[i] == QLatin1Char('"')) {
            for (++i; i < regel.size() && regel[i] != QLatin1Char('"'); ++i) {
                if (regel[i] == QLatin1Char('\\') && i + 1 < regel.size()) {
                    const QChar teken = regel[++i];
                    waarde += teken == QLatin1Char('n') ? QChar('\n') : teken == QLatin1Char('t') ? QChar('\t') : teken;
                } else {
                    waarde += regel[i];
                }
            }
            ++i;
        } else {
            const qsizetype einde = regel.indexOf(QLatin1Char(' '), i);
            waarde = regel.mid(i, einde < 0 ? -1 : einde - i);
            i = einde < 0 ? regel.size() : einde;
        }
        velden.insert(sleutel, waarde);
    }
    return velden;
}

// "Liberation Sans, MS Sans Serif; 13px; vet; = Liberation Sans"
QFont LeesLetter(const QString& beschrijving)
{
    const QStringList delen = beschrijving.split(QStringLiteral("; "));
    QFont font;
    font.setFamilies(delen.value(0).split(QStringLiteral(", ")));
    const QString maat = delen.value(1);
    if (maat.endsWith(QLatin1String("px")))
        font.setPixelSize(maat.chopped(2).toInt());
    else
        font.setPointSizeF(maat.chopped(2).toDouble());
    const QString stijl = delen.value(2);
    font.setBold(stijl.contains(QLatin1String("vet")));
    font.setItalic(stijl.contains(QLatin1String("schuin")));
    font.setUnderline(stijl.contains(QLatin1String("onderlijnd")));
    return font;
}

// The bare window: every control of the description as its standard Qt
// class, placed, with its text, font and visibility.
int BouwKaal(QWidget& venster, const QString& bestand)
{
    QFile beschrijving(bestand);
    if (!beschrijving.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    QHash<QString, QWidget*> widgets;
    int aantal = 0;
    for (const QString& regel : QString::fromUtf8(beschrijving.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        QString naam;
        const QHash<QString, QString> veld = LeesRegel(regel, naam);
        const QString soort = veld.value(QStringLiteral("soort")).section(QLatin1Char('/'), -1);
        const QString tekst = veld.value(QStringLiteral("tekst"));
        QWidget* widget = nullptr;
        if (veld.value(QStringLiteral("in")) == QLatin1String("-")) {
            widget = &venster;
            const QStringList maat = veld.value(QStringLiteral("maat")).split(QLatin1Char('x'));
            venster.setFixedSize(maat.value(0).toInt(), maat.value(1).toInt());
            venster.setWindowTitle(tekst);
        } else {
            QWidget* ouder = widgets.value(veld.value(QStringLiteral("in")));
            if (!ouder || soort == QLatin1String("QTimer"))
                continue;
            if (soort == QLatin1String("QLabel"))
                widget = new QLabel(tekst, ouder);
            else if (soort == QLatin1String("QLineEdit"))
                widget = new QLineEdit(tekst, ouder);
            else if (soort == QLatin1String("QCheckBox"))
                widget = new QCheckBox(tekst, ouder);
            else if (soort == QLatin1String("QPushButton"))
                widget = new QPushButton(tekst, ouder);
            else if (soort == QLatin1String("QGroupBox"))
                widget = new QGroupBox(tekst, ouder);
            else if (soort == QLatin1String("QTextEdit"))
                widget = new QTextEdit(tekst, ouder);
            else
                widget = new QFrame(ouder);
            const QStringList plaats = veld.value(QStringLiteral("plaats")).split(QLatin1Char(','));
            const QStringList maat = veld.value(QStringLiteral("maat")).split(QLatin1Char('x'));
            widget->setGeometry(plaats.value(0).toInt(), plaats.value(1).toInt(), maat.value(0).toInt(),
                                maat.value(1).toInt());
            widget->setHidden(veld.value(QStringLiteral("verborgen")) == QLatin1String("ja"));
            ++aantal;
        }
        widget->setFont(LeesLetter(veld.value(QStringLiteral("letter"))));
        widgets.insert(naam, widget);
    }
    return aantal;
}

// Shows the window and reports when its first activation has been handled.
int Start(int argc, char* argv[], bool form)
{
    const char* t0 = std::getenv("BENCH_T0");
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QWidget* venster = nullptr;
    if (form) {
        venster = new TForm1;
    } else {
        venster = new QWidget;
        if (argc < 3 || BouwKaal(*venster, QString::fromLocal8Bit(argv[2])) == 0)
            return 1;
    }
    // Connected after the window's own handler, so this runs once the sheet is made.
    QObject::connect(&app, &QGuiApplication::focusWindowChanged, &app, [&](QWindow* actief) {
        if (actief && actief == venster->windowHandle()) {
            const long long verstreken = t0 ? NuNs() - std::atoll(t0) : -1;
            std::printf("%lld\n", verstreken);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        }
    });
    venster->show();
    venster->activateWindow();
    const int uitkomst = app.exec();
    delete venster;
    return uitkomst;
}

struct Meting {
    double ms = 0;
    double mb = 0;
};

// One child process: its elapsed time from the spawn and its peak memory.
Meting Meet(const char* zelf, std::vector<std::string> argumenten)
{
    argumenten.insert(argumenten.begin(), zelf);
    std::vector<char*> argv;
    for (auto& argument : argumenten)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    int pijp[2];
    if (pipe(pijp) != 0)
        std::exit(1);
    posix_spawn_file_actions_t acties;
    posix_spawn_file_actions_init(&acties);
    posix_spawn_file_actions_adddup2(&acties, pijp[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&acties, pijp[0]);

    setenv("BENCH_T0", std::to_string(NuNs()).c_str(), 1);
    pid_t kind = 0;
    if (posix_spawn(&kind, zelf, &acties, nullptr, argv.data(), environ) != 0)
        std::exit(1);
    posix_spawn_file_actions_destroy(&acties);
    close(pijp[1]);

    std::string uit;
    char buffer[256];
    for (ssize_t n; (n = read(pijp[0], buffer, sizeof buffer)) > 0;)
        uit.append(buffer, std::size_t(n));
    close(pijp[0]);
    int status = 0;
    rusage gebruik{};
    wait4(kind, &status, 0, &gebruik);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || uit.empty()) {
        std::fprintf(stderr, "%s %s failed\n", zelf, argumenten[1].c_str());
        std::exit(1);
    }
    return {double(std::atoll(uit.c_str())) / 1e6, double(gebruik.ru_maxrss) / 1024.0};
}

double Mediaan(std::vector<double> waarden)
{
    std::sort(waarden.begin(), waarden.end());
    const std::size_t n = waarden.size();
    return n % 2 ? waarden[n / 2] : (waarden[n / 2 - 1] + waarden[n / 2]) / 2;
}

// The instructions of one start under callgrind, from its "Collected" line;
// 0 when valgrind is missing or fails.
double Instructies(const char* zelf, const std::vector<std::string>& argumenten)
{
    std::string opdracht = "valgrind --tool=callgrind --callgrind-out-file=/dev/null ";
    opdracht += zelf;
    for (const std::string& argument : argumenten)
        opdracht += " " + argument;
    opdracht += " 2>&1 >/dev/null";
    FILE* uit = popen(opdracht.c_str(), "r");
    if (!uit)
        return 0;
    double aantal = 0;
    char regel[512];
    while (std::fgets(regel, sizeof regel, uit)) {
        if (const char* gevonden = std::strstr(regel, "Collected : "))
            aantal = std::atof(gevonden + std::strlen("Collected : "));
    }
    return pclose(uit) == 0 ? aantal : 0;
}

int Driver(const char* zelf, int runs)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Qt wants a private runtime folder; without one every start warns.
    char runtime[] = "/tmp/bench_start-XXXXXX";
    const bool eigenRuntime = !std::getenv("XDG_RUNTIME_DIR") && mkdtemp(runtime);
    if (eigenRuntime)
        setenv("XDG_RUNTIME_DIR", runtime, 1);
    // The bare window is built from the description of Maalvink's live window.
    char beschrijving[] = "/tmp/bench_start-opmaak-XXXXXX";
    const int bestand = mkstemp(beschrijving);
    if (bestand < 0)
        return 1;
    close(bestand);
    if (std::system((std::string(zelf) + " beschrijf > " + beschrijving).c_str()) != 0)
        return 1;
    const std::vector<std::string> kaal{"kaal", beschrijving};
    {
        QFile bestand(QString::fromLocal8Bit(beschrijving));
        int besturingen = 0;
        if (bestand.open(QIODevice::ReadOnly))
            besturingen = int(QString::fromUtf8(bestand.readAll()).count(QStringLiteral(" plaats=")));
        std::printf("bare window: the %d controls of Maalvink's live window, as standard Qt classes, with "
                    "their places, texts, fonts and visibility\n", besturingen);
    }

    std::vector<double> formMs, formMb, kaalMs, kaalMb;
    const int opwarmen = 2;
    for (int ronde = 0; ronde < runs + opwarmen; ++ronde) {
        const Meting f = Meet(zelf, {"form"});
        const Meting k = Meet(zelf, kaal);
        if (ronde < opwarmen)
            continue;
        formMs.push_back(f.ms);
        formMb.push_back(f.mb);
        kaalMs.push_back(k.ms);
        kaalMb.push_back(k.mb);
    }
    const double fm = Mediaan(formMs), km = Mediaan(kaalMs), fb = Mediaan(formMb), kb = Mediaan(kaalMb);
    const double fi = Instructies(zelf, {"form"}), ki = Instructies(zelf, kaal);
    std::printf("runs: %d of each, alternately (after %d warm-up runs), offscreen platform\n", runs, opwarmen);
    std::printf("%-34s %10s %10s %8s\n", "", "Maalvink", "bare", "ratio");
    std::printf("%-34s %10.1f %10.1f %8.2f\n", "median start to first sheet (ms)", fm, km, fm / km);
    std::printf("%-34s %10.1f %10.1f %8.2f\n", "median peak memory (MiB)", fb, kb, fb / kb);
    if (fi > 0 && ki > 0)
        std::printf("%-34s %10.1f %10.1f %8.3f\n", "instructions, callgrind (millions)", fi / 1e6, ki / 1e6, fi / ki);
    else
        std::printf("instructions: valgrind not found or failed\n");
    unlink(beschrijving);
    if (eigenRuntime)
        rmdir(runtime);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc >= 2 && std::strcmp(argv[1], "form") == 0)
        return Start(argc, argv, true);
    if (argc >= 2 && std::strcmp(argv[1], "kaal") == 0)
        return Start(argc, argv, false);
    if (argc >= 2 && std::strcmp(argv[1], "beschrijf") == 0) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        QApplication::setStyle(QStringLiteral("Fusion"));
        TForm1 form;
        form.show();
        QCoreApplication::processEvents();
        for (const QString& regel : Opmaak::Beschrijf(&form))
            std::printf("%s\n", regel.toUtf8().constData());
        return 0;
    }
    char zelf[4096] = {};
    if (readlink("/proc/self/exe", zelf, sizeof zelf - 1) <= 0)
        return 1;
    return Driver(zelf, argc >= 2 ? std::max(1, std::atoi(argv[1])) : 15);
}
