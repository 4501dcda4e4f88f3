#pragma once
// The few CUPS functions printing uses, from libcups loaded on first use:
// libcups brings a score of libraries (TLS, Kerberos, Avahi) whose loading
// would cost every start of the program, while only printing needs them.
// Each function has the signature of its CUPS namesake (cupsX becomes
// Cups::X). When libcups cannot be loaded, every call fails as it does when
// the print service cannot be reached, and LastErrorString says why.

#include <cups/cups.h>

namespace Cups {

// Loads libcups once; false when it cannot be loaded.
bool Geladen();

const char* LastErrorString();
ipp_status_t LastError();
cups_dest_t* GetNamedDest(http_t* http, const char* name, const char* instance);
const char* GetOption(const char* name, int num_options, cups_option_t* options);
void FreeDests(int num_dests, cups_dest_t* dests);
const char* Server();
http_encryption_t Encryption();
int ippPort();
http_t* httpConnect2(const char* host, int port, http_addrlist_t* addrlist, int family,
                     http_encryption_t encryption, int blocking, int msec, int* cancel);
void httpClose(http_t* http);

} // namespace Cups
