// SPDX-License-Identifier: GPL-3.0-or-later
#include "cupsbron.h"

#include <QtGlobal>

#include <dlfcn.h>

#include <cstdlib>
#include <iterator>
#include <string>

namespace Cups {

namespace {

constexpr char Bibliotheek[] = "libcups.so.2";

constexpr const char* Namen[] = {
#define MAALVINK_CUPS_TEKST(naam, zonder) #naam,
    MAALVINK_CUPS_FUNCTIES(MAALVINK_CUPS_TEKST)
#undef MAALVINK_CUPS_TEKST
};
static_assert(std::size(Namen) == AantalFuncties);

const Bron& Geladen()
{
    // A function-local static: the first caller loads, on whichever thread.
    static const Bron bron = [] {
        Bron geladen = Laad(Bibliotheek);
        if (!geladen.Geladen)
            qWarning("%s", geladen.Reden.c_str());
        return geladen;
    }();
    return bron;
}

} // namespace

Bron Laad(const char* bibliotheek)
{
    Bron bron;
    // Printing through Qt loads the same libcups; dlopen then hands back that
    // copy, so the last error of a job Qt sent is the one read here. It stays
    // loaded: Qt's print engine may hold on to it.
    void* geopend = ::dlopen(bibliotheek, RTLD_LAZY | RTLD_LOCAL);
    if (!geopend) {
        const char* fout = ::dlerror();
        bron.Reden = fout ? fout : std::string(bibliotheek) + ": cannot be loaded";
        return bron;
    }
    for (std::size_t i = 0; i < AantalFuncties; ++i) {
        ::dlerror();
        bron.Adressen[i] = ::dlsym(geopend, Namen[i]);
        if (!bron.Adressen[i]) {
            const char* fout = ::dlerror();
            Bron zonder;
            zonder.Reden = fout ? fout : std::string(bibliotheek) + ": no " + Namen[i];
            ::dlclose(geopend);
            return zonder;
        }
    }
    bron.Geladen = true;
    return bron;
}

void* Adres(Functie functie)
{
    return Geladen().Adressen[static_cast<std::size_t>(functie)];
}

const char* Reden()
{
    return Geladen().Reden.c_str();
}

const char* ServerZonderCups()
{
    const char* gekozen = std::getenv("CUPS_SERVER");
    return gekozen && *gekozen ? gekozen : "localhost";
}

} // namespace Cups
