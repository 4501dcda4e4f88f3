// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The CUPS functions the program calls, from libcups loaded on first use:
// libcups brings a score of libraries (TLS, Kerberos, Avahi) that every
// start would load and relocate, while only printing asks CUPS.
// Cups::cupsX has the signature of cupsX. Without libcups every call fails
// as it does when the print service cannot be reached, and
// cupsLastErrorString says why.

#include <cups/cups.h>

#include <cerrno>
#include <cstddef>
#include <string>
#include <type_traits>

namespace Cups {

// Each function, with what it answers when libcups is missing (nothing for
// those that return nothing).
#define MAALVINK_CUPS_FUNCTIES(X)                                  \
    X(cupsCancelJob2, IPP_STATUS_ERROR_SERVICE_UNAVAILABLE)          \
    X(cupsDoRequest, nullptr)                                        \
    X(cupsEncryption, HTTP_ENCRYPTION_IF_REQUESTED)                  \
    X(cupsFreeDests, )                                               \
    X(cupsFreeJobs, )                                                \
    X(cupsGetJobs2, -1)                                              \
    X(cupsGetNamedDest, nullptr)                                     \
    X(cupsGetOption, nullptr)                                        \
    X(cupsLastError, IPP_STATUS_ERROR_SERVICE_UNAVAILABLE)           \
    X(cupsLastErrorString, Cups::Reden())                            \
    X(cupsServer, Cups::ServerZonderCups())                          \
    X(cupsUser, "")                                                  \
    X(httpClose, )                                                   \
    X(httpConnect2, nullptr)                                         \
    X(httpError, ENOTCONN)                                           \
    X(httpSetTimeout, )                                              \
    X(ippAddString, nullptr)                                         \
    X(ippAddStrings, nullptr)                                        \
    X(ippDelete, )                                                   \
    X(ippFindAttribute, nullptr)                                     \
    X(ippGetCount, 0)                                                \
    X(ippGetInteger, 0)                                              \
    X(ippGetString, nullptr)                                         \
    X(ippNewRequest, nullptr)                                        \
    X(ippPort, IPP_PORT)

enum class Functie : std::size_t {
#define MAALVINK_CUPS_NAAM(naam, zonder) naam,
    MAALVINK_CUPS_FUNCTIES(MAALVINK_CUPS_NAAM)
#undef MAALVINK_CUPS_NAAM
};

#define MAALVINK_CUPS_EEN(naam, zonder) +1
constexpr std::size_t AantalFuncties = 0 MAALVINK_CUPS_FUNCTIES(MAALVINK_CUPS_EEN);
#undef MAALVINK_CUPS_EEN

// What libcups holds: every function's address, or none and why not.
struct Bron {
    void* Adressen[AantalFuncties] = {};
    bool Geladen = false;
    std::string Reden;
};

// Opens a library and looks every function up; all or nothing.
Bron Laad(const char* bibliotheek);

// The function's address in libcups, loaded once by the first call from
// any thread; null when libcups cannot be loaded.
void* Adres(Functie functie);

// Why libcups could not be loaded.
const char* Reden();

// The server libcups would have asked first.
const char* ServerZonderCups();

template <Functie F>
auto Zonder();
#define MAALVINK_CUPS_ZONDER(naam, zonder) \
    template <>                            \
    inline auto Zonder<Functie::naam>()    \
    {                                      \
        return zonder;                     \
    }
MAALVINK_CUPS_FUNCTIES(MAALVINK_CUPS_ZONDER)
#undef MAALVINK_CUPS_ZONDER

template <Functie F, typename Signatuur>
struct Ingang;

template <Functie F, typename R, typename... A>
struct Ingang<F, R(A...)> {
    R operator()(A... argumenten) const
    {
        if (void* adres = Adres(F))
            return reinterpret_cast<R (*)(A...)>(adres)(argumenten...);
        return static_cast<R>(Zonder<F>());
    }
};

#define MAALVINK_CUPS_INGANG(naam, zonder) inline constexpr Ingang<Functie::naam, decltype(::naam)> naam{};
MAALVINK_CUPS_FUNCTIES(MAALVINK_CUPS_INGANG)
#undef MAALVINK_CUPS_INGANG

} // namespace Cups
