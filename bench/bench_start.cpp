// Start-up of Maalvink against a bare Qt Widgets window with as many
// controls: time from process start to the end of the window's first
// activation (for Maalvink: the first sheet made), and peak memory.
//
//   bench_start [RUNS]     driver: runs both kinds alternately, prints medians and ratios
//   bench_start form       one start of Maalvink's window     (started by the driver)
//   bench_start kaal N...  one start of the bare window        (started by the driver)
//   bench_start tel        prints the numbers of controls of Maalvink's window, by kind

#include "hoofdvenster.h"
#include "vormgeving.h"

#include <QApplication>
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

// The kinds of control the window is made of, in a fixed order.
constexpr std::array<const char*, 7> Soorten{"QLabel", "QLineEdit", "QCheckBox", "QPushButton",
                                             "QFrame", "QGroupBox", "QTextEdit"};

std::array<int, Soorten.size()> Tel(const QWidget& venster)
{
    std::array<int, Soorten.size()> aantallen{};
    for (const QWidget* widget : venster.findChildren<QWidget*>()) {
        // The most specific kind first: a label and a text box are frames too.
        for (std::size_t soort : {0, 1, 2, 3, 5, 6, 4}) {
            if (widget->inherits(Soorten[soort])) {
                ++aantallen[soort];
                break;
            }
        }
    }
    return aantallen;
}

// The bare window: the same numbers of the same kinds of control, laid out
// in a grid, each with a short text, default fonts and colours.
void BouwKaal(QWidget& venster, const std::vector<int>& aantallen)
{
    venster.setFixedSize(888, 647);
    int plaats = 0;
    for (std::size_t soort = 0; soort < aantallen.size(); ++soort) {
        for (int i = 0; i < aantallen[soort]; ++i, ++plaats) {
            QWidget* widget = nullptr;
            const QString tekst = QStringLiteral("%1").arg(plaats);
            switch (soort) {
            case 0: widget = new QLabel(tekst, &venster); break;
            case 1: widget = new QLineEdit(tekst, &venster); break;
            case 2: widget = new QCheckBox(tekst, &venster); break;
            case 3: widget = new QPushButton(tekst, &venster); break;
            case 4: widget = new QFrame(&venster); break;
            case 5: widget = new QGroupBox(tekst, &venster); break;
            default: widget = new QTextEdit(tekst, &venster); break;
            }
            widget->setGeometry(8 + (plaats % 10) * 88, 8 + (plaats / 10) * 30, 80, 24);
        }
    }
}

// Shows the window and reports when its first activation has been handled.
int Start(int argc, char* argv[], bool form)
{
    const char* t0 = std::getenv("BENCH_T0");
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    std::vector<int> aantallen;
    for (int i = 2; i < argc; ++i)
        aantallen.push_back(std::atoi(argv[i]));

    QWidget* venster = nullptr;
    if (form) {
        venster = new TForm1;
    } else {
        venster = new QWidget;
        BouwKaal(*venster, aantallen);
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

int Driver(const char* zelf, int runs)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Qt wants a private runtime folder; without one every start warns.
    char runtime[] = "/tmp/bench_start-XXXXXX";
    const bool eigenRuntime = !std::getenv("XDG_RUNTIME_DIR") && mkdtemp(runtime);
    if (eigenRuntime)
        setenv("XDG_RUNTIME_DIR", runtime, 1);
    // The bare window is built from the counts of Maalvink's own window.
    std::string telling;
    {
        FILE* uit = popen((std::string(zelf) + " tel").c_str(), "r");
        char regel[256] = {};
        if (!uit || !std::fgets(regel, sizeof regel, uit) || pclose(uit) != 0)
            return 1;
        telling = regel;
    }
    std::vector<std::string> kaal{"kaal"};
    std::printf("controls (labels, fields, check boxes, buttons, frames, group boxes, text boxes):%s",
                telling.c_str());
    for (const char* p = telling.c_str(); *p;) {
        char* einde = nullptr;
        const long n = std::strtol(p, &einde, 10);
        if (einde == p)
            break;
        kaal.push_back(std::to_string(n));
        p = einde;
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
    std::printf("runs: %d of each, alternately (after %d warm-up runs), offscreen platform\n", runs, opwarmen);
    std::printf("%-28s %10s %10s %8s\n", "median", "Maalvink", "bare", "ratio");
    std::printf("%-28s %10.1f %10.1f %8.2f\n", "start to first sheet (ms)", fm, km, fm / km);
    std::printf("%-28s %10.1f %10.1f %8.2f\n", "peak memory (MiB)", fb, kb, fb / kb);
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
    if (argc >= 2 && std::strcmp(argv[1], "tel") == 0) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        TForm1 form;
        for (int aantal : Tel(form))
            std::printf(" %d", aantal);
        std::printf("\n");
        return 0;
    }
    char zelf[4096] = {};
    if (readlink("/proc/self/exe", zelf, sizeof zelf - 1) <= 0)
        return 1;
    return Driver(zelf, argc >= 2 ? std::max(1, std::atoi(argv[1])) : 15);
}
