// SPDX-License-Identifier: GPL-3.0-or-later
// Memory kept by opening and closing the window's panels again and again:
// the print dialog cancelled, the print dialog confirmed to a PDF file, and
// the About panel. Each kind runs on a fresh main window: a warm-up, then
// N openings, with the heap in use (mallinfo2) and the resident size after
// every hundred, and the bytes kept per opening over the openings after the
// first hundred.
//
//   bench_geheugen [N] [KIND...]     KIND: annuleer, bestand, info (all three by default)
//
// Run it with a platform: QT_QPA_PLATFORM=offscreen, or on a virtual X server
// (bench/geheugen.sh does both). Nothing reaches a printer: the confirmed
// dialog prints to a file in a temporary folder.

#include "dialoogwachter.h"
#include "venster.h"

#include <QApplication>
#include <QTemporaryDir>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

struct Stand {
    long long Heap = 0;   // bytes handed out by malloc and not yet freed
    long long Rss = 0;    // resident bytes
};

// Windows closed and objects deleted later are gone before a reading.
Stand Lees()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    const struct mallinfo2 info = mallinfo2();
    Stand stand;
    stand.Heap = static_cast<long long>(info.uordblks + info.hblkhd);
    long pagina = 0;
    long resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pagina, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    stand.Rss = resident * sysconf(_SC_PAGESIZE);
    return stand;
}

[[noreturn]] void Faal(const char* soort, int keer, const char* wat)
{
    std::fprintf(stderr, "%s: opening %d: %s\n", soort, keer, wat);
    std::exit(1);
}

// The print dialog from the printer picture, cancelled.
void Annuleer(const Venster& v, int keer)
{
    TPrintDialoog1* dialoog = OpenPrintdialoog(v);
    if (!dialoog)
        Faal("annuleer", keer, "the print dialog did not open");
    Bedien(dialoog, {QStringLiteral("cancel")});
    if (!QTest::qWaitFor([&] { return !OpenDialoog() && v.form()->isActiveWindow(); }))
        Faal("annuleer", keer, "the print dialog did not close");
}

// The print dialog confirmed, and the printer setup pointed at a PDF file.
void Bestand(const Venster& v, Dialoogwachter& wachter, int keer)
{
    const int voor = wachter.PrinterSetups;
    if (!OpenEnBedien(v, {QStringLiteral("enter")}))
        Faal("bestand", keer, "the print dialog did not open");
    if (!QTest::qWaitFor([&] { return wachter.PrinterSetups > voor && !OpenDialoog() && v.form()->isActiveWindow(); }))
        Faal("bestand", keer, v.form()->Printstand().PrintGeannuleerd ? "nothing was printed: the dialog was cancelled" : "nothing was printed");
    if (!wachter.Foutmeldingen.isEmpty())
        Faal("bestand", keer, qPrintable(wachter.Foutmeldingen.join(QLatin1Char('\n'))));
}

// The About panel from its key, closed with Enter.
void Info(const Venster& v, int keer)
{
    QWidget* info = v.zoek(QStringLiteral("Info"));
    QTest::keyClick(v.form(), Qt::Key_F1);
    if (!QTest::qWaitFor([&] { return info->isVisible(); }))
        Faal("info", keer, "the About panel did not open");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    if (!QTest::qWaitFor([&] { return !info->isVisible(); }))
        Faal("info", keer, "the About panel did not close");
}

void Meet(const char* soort, int aantal)
{
    QTemporaryDir map;
    Dialoogwachter wachter;
    wachter.Pdf = map.filePath(QStringLiteral("blad.pdf"));
    Venster v;
    if (!v.toon())
        Faal(soort, 0, "the main window did not become active");
    const QString naam = QString::fromLatin1(soort);
    const std::function<void(int)> open = naam == QLatin1String("annuleer") ? std::function<void(int)>([&](int keer) { Annuleer(v, keer); })
        : naam == QLatin1String("bestand")                                   ? std::function<void(int)>([&](int keer) { Bestand(v, wachter, keer); })
        : naam == QLatin1String("info")                                      ? std::function<void(int)>([&](int keer) { Info(v, keer); })
                                                                             : nullptr;
    if (!open)
        Faal(soort, 0, "unknown kind (annuleer, bestand, info)");

    // Caches that fill once (fonts, the print plugin, pictures) fill here.
    constexpr int Opwarmen = 20;
    for (int keer = 1; keer <= Opwarmen; ++keer)
        open(-keer);
    std::vector<Stand> standen{Lees()};
    std::printf("%-9s %6s %12s %12s\n", "kind", "opened", "heap bytes", "rss kB");
    std::printf("%-9s %6d %12lld %12lld\n", soort, 0, standen[0].Heap, standen[0].Rss / 1024);
    for (int keer = 1; keer <= aantal; ++keer) {
        open(keer);
        if (keer % 100 == 0 || keer == aantal) {
            standen.push_back(Lees());
            std::printf("%-9s %6d %12lld %12lld\n", soort, keer, standen.back().Heap, standen.back().Rss / 1024);
            std::fflush(stdout);
        }
    }
    // The first hundred may still fill caches that grow in steps.
    const std::size_t van = standen.size() > 2 ? 1 : 0;
    const int openingen = (aantal - static_cast<int>(van) * 100);
    const auto perOpening = [&](long long Stand::*veld) {
        return openingen > 0 ? double(standen.back().*veld - standen[van].*veld) / openingen : 0.0;
    };
    std::printf("%-9s per opening over the last %d: heap %.0f bytes, rss %.0f bytes\n\n", soort, openingen,
                perOpening(&Stand::Heap), perOpening(&Stand::Rss));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Programmastijl();
    const int aantal = argc > 1 ? std::atoi(argv[1]) : 500;
    std::vector<const char*> soorten;
    for (int i = 2; i < argc; ++i)
        soorten.push_back(argv[i]);
    if (soorten.empty())
        soorten = {"annuleer", "bestand", "info"};
    std::printf("platform %s, %d openings after %d to warm up\n", qPrintable(QGuiApplication::platformName()), aantal, 20);
    for (const char* soort : soorten)
        Meet(soort, aantal);
    return 0;
}
