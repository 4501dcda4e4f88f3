// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing number texts against the C library on the same inputs.
// Run by bench/run.sh; the ratios at the end are what we watch.

#include "getallen.h"

#include <benchmark/benchmark.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kAantal = 1024;  // a power of two, for cheap wrapping

struct Invoer {
    std::vector<long double> waarden;
    std::vector<std::string> kommaTeksten;  // for LeesGetal
    std::vector<std::string> puntTeksten;   // the same texts for strtold
};

// What the program meets: products of terms with up to three decimals,
// percentages, whole numbers, the odd tiny or huge value, and a quarter of
// texts with all 21 digits of a long double.
const Invoer& Maak()
{
    static const Invoer invoer = [] {
        Invoer i;
        std::mt19937_64 bron(12345);
        const auto term = [&] {
            const long double machten[] = {1.0L, 10.0L, 100.0L, 1000.0L};
            return static_cast<long double>(bron() % 100000) / machten[bron() % 4];
        };
        for (std::size_t k = 0; k < kAantal; ++k) {
            long double v = 0.0L;
            switch (k % 8) {
            case 0: case 1: case 2: v = term() * term(); break;
            case 3: v = static_cast<long double>(bron() % 500) * 100.0L / static_cast<long double>(1 + bron() % 499); break;
            case 4: v = static_cast<long double>(bron() % 1000000); break;
            case 5: v = term() * 1e-7L; break;
            case 6: v = -term() * term(); break;
            case 7: v = term() * 1e18L; break;
            }
            i.waarden.push_back(v);
            std::string tekst;
            if (k % 4 == 3) {
                char buffer[64];
                std::snprintf(buffer, sizeof buffer, "%.21Le", v);
                tekst = buffer;
                for (char& c : tekst) {
                    if (c == '.') c = ',';
                    if (c == 'e') c = 'E';
                }
            } else {
                tekst = SchrijfGetal(v);
            }
            std::string punt = tekst;
            for (char& c : punt)
                if (c == ',') c = '.';
            i.kommaTeksten.push_back(tekst);
            i.puntTeksten.push_back(punt);
        }
        return i;
    }();
    return invoer;
}

void LeesGetalBench(benchmark::State& state)
{
    const auto& teksten = Maak().kommaTeksten;
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(LeesGetal(teksten[k]));
        k = (k + 1) % kAantal;
    }
}

void StrtoldBench(benchmark::State& state)
{
    const auto& teksten = Maak().puntTeksten;
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::strtold(teksten[k].c_str(), nullptr));
        k = (k + 1) % kAantal;
    }
}

void SchrijfGetalBench(benchmark::State& state)
{
    const auto& waarden = Maak().waarden;
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SchrijfGetal(waarden[k]));
        k = (k + 1) % kAantal;
    }
}

void SnprintfBench(benchmark::State& state)
{
    const auto& waarden = Maak().waarden;
    std::size_t k = 0;
    char buffer[64];
    for (auto _ : state) {
        std::snprintf(buffer, sizeof buffer, "%.15Lg", waarden[k]);
        benchmark::DoNotOptimize(buffer);
        benchmark::ClobberMemory();
        k = (k + 1) % kAantal;
    }
}

BENCHMARK(LeesGetalBench);
BENCHMARK(StrtoldBench);
BENCHMARK(SchrijfGetalBench);
BENCHMARK(SnprintfBench);

// A run that ended in an error or a skip has no time to keep. Google Benchmark 1.8 replaced the
// flag error_occurred with skipped; ask the run which one it has.
template <typename R>
bool ZonderTijd(const R& run)
{
    if constexpr (requires { run.skipped; })
        return static_cast<bool>(run.skipped);
    else
        return run.error_occurred;
}

// Shows the usual table and keeps the CPU time of every benchmark.
class Verslag : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !ZonderTijd(run))
                tijden_[run.run_name.function_name].push_back(run.GetAdjustedCPUTime());
        ConsoleReporter::ReportRuns(runs);
    }

    void DrukVerhouding(const char* wat, const std::string& eigen, const std::string& c, double doel) const
    {
        const auto a = tijden_.find(eigen);
        const auto b = tijden_.find(c);
        if (a == tijden_.end() || b == tijden_.end()) return;
        const double verhouding = Gemiddelde(a->second) / Gemiddelde(b->second);
        std::printf("%-8s %s / %s = %.2f (target at most %.1f)%s\n", wat, eigen.c_str(), c.c_str(),
                    verhouding, doel, verhouding <= doel ? "" : "  TOO SLOW");
    }

private:
    static double Gemiddelde(const std::vector<double>& tijden)
    {
        double som = 0;
        for (double t : tijden) som += t;
        return som / static_cast<double>(tijden.size());
    }

    std::map<std::string, std::vector<double>> tijden_;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Maak();
    Verslag verslag;
    benchmark::RunSpecifiedBenchmarks(&verslag);
    benchmark::Shutdown();
    std::printf("\n");
    verslag.DrukVerhouding("reading", "LeesGetalBench", "StrtoldBench", 1.5);
    verslag.DrukVerhouding("writing", "SchrijfGetalBench", "SnprintfBench", 2.0);
    return 0;
}
