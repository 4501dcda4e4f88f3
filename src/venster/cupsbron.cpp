/*
 * Passes CUPS calls on to functions looked up in the library at run time, or gives a fixed
 * substitute when that failed. The first call of any wrapper does the loading, and its outcome,
 * good or bad, holds until the program ends. Loading is all or nothing, so one flag vouches for
 * every pointer, and each wrapper checks it before following one.
 */
#include "cupsbron.h"

#include <QtGlobal>

#include <dlfcn.h>

#include <cstdlib>
#include <string>

namespace Cups {

namespace {

constexpr char Bibliotheek[] = "libcups.so.2";

struct Bron {
    bool geladen = false;
    std::string reden;   // why libcups could not be loaded
    // The pointer types come from the CUPS header through decltype, which names the functions
    // without calling or linking them.
    decltype(&::cupsLastErrorString) lastErrorString = nullptr;
    decltype(&::cupsLastError) lastError = nullptr;
    decltype(&::cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&::cupsGetOption) getOption = nullptr;
    decltype(&::cupsFreeDests) freeDests = nullptr;
    decltype(&::cupsServer) server = nullptr;
    decltype(&::cupsEncryption) encryption = nullptr;
    decltype(&::ippPort) ippPort = nullptr;
    decltype(&::httpConnect2) httpConnect2 = nullptr;
    decltype(&::httpClose) httpClose = nullptr;
};

template <typename Functie>
bool Zoek(void* bibliotheek, const char* naam, Functie& functie)
{
    functie = reinterpret_cast<Functie>(::dlsym(bibliotheek, naam));
    return functie != nullptr;
}

Bron Laad()
{
    Bron bron;
    // Printing through Qt loads the same libcups; dlopen then hands back
    // that copy, so the last error of a job Qt sent is the one read here.
    void* bibliotheek = ::dlopen(Bibliotheek, RTLD_LAZY | RTLD_LOCAL);
    // The chain stops at the first failure, so no lookup runs without a library and dlerror below
    // tells of the name that was missing.
    const bool alles = bibliotheek && Zoek(bibliotheek, "cupsLastErrorString", bron.lastErrorString)
                       && Zoek(bibliotheek, "cupsLastError", bron.lastError)
                       && Zoek(bibliotheek, "cupsGetNamedDest", bron.getNamedDest)
                       && Zoek(bibliotheek, "cupsGetOption", bron.getOption)
                       && Zoek(bibliotheek, "cupsFreeDests", bron.freeDests)
                       && Zoek(bibliotheek, "cupsServer", bron.server)
                       && Zoek(bibliotheek, "cupsEncryption", bron.encryption)
                       && Zoek(bibliotheek, "ippPort", bron.ippPort)
                       && Zoek(bibliotheek, "httpConnect2", bron.httpConnect2)
                       && Zoek(bibliotheek, "httpClose", bron.httpClose);
    if (alles) {
        bron.geladen = true;
        return bron;
    }
    const char* fout = ::dlerror();
    // Drops the pointers found before the failure, so a partly filled table is never kept.
    bron = Bron{};
    bron.reden = fout ? fout : std::string(Bibliotheek) + ": cannot be loaded";
    qWarning("%s", bron.reden.c_str());
    return bron;
}

const Bron& Geladenbron()
{
    // Initialised once, even with several threads calling. The library is never closed, so the
    // pointers stay valid, as does the text of reden that LastErrorString hands out.
    static const Bron bron = Laad();
    return bron;
}

} // namespace

bool Geladen()
{
    return Geladenbron().geladen;
}

const char* LastErrorString()
{
    return Geladen() ? Geladenbron().lastErrorString() : Geladenbron().reden.c_str();
}

ipp_status_t LastError()
{
    return Geladen() ? Geladenbron().lastError() : IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
}

cups_dest_t* GetNamedDest(http_t* http, const char* name, const char* instance)
{
    return Geladen() ? Geladenbron().getNamedDest(http, name, instance) : nullptr;
}

const char* GetOption(const char* name, int num_options, cups_option_t* options)
{
    // Null is also what CUPS gives for an option that is not set.
    return Geladen() ? Geladenbron().getOption(name, num_options, options) : nullptr;
}

void FreeDests(int num_dests, cups_dest_t* dests)
{
    // Without the library GetNamedDest gave null, so there is nothing to free.
    if (Geladen())
        Geladenbron().freeDests(num_dests, dests);
}

// Without libcups, the server it would have asked first.
const char* Server()
{
    if (Geladen())
        return Geladenbron().server();
    const char* gekozen = std::getenv("CUPS_SERVER");
    // An empty CUPS_SERVER counts as unset and gives "localhost".
    return gekozen && *gekozen ? gekozen : "localhost";
}

http_encryption_t Encryption()
{
    return Geladen() ? Geladenbron().encryption() : HTTP_ENCRYPTION_IF_REQUESTED;
}

int ippPort()
{
    return Geladen() ? Geladenbron().ippPort() : IPP_PORT;
}

http_t* httpConnect2(const char* host, int port, http_addrlist_t* addrlist, int family,
                     http_encryption_t encryption, int blocking, int msec, int* cancel)
{
    // Null means no connection, as when the server cannot be reached; LastErrorString then gives
    // the loading error.
    return Geladen() ? Geladenbron().httpConnect2(host, port, addrlist, family, encryption, blocking, msec, cancel)
                     : nullptr;
}

void httpClose(http_t* http)
{
    // Without the library no connection was ever opened here, so there is none to close.
    if (Geladen())
        Geladenbron().httpClose(http);
}

} // namespace Cups
