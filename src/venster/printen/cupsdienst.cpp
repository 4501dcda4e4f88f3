// SPDX-License-Identifier: GPL-3.0-or-later
#include "cupsdienst.h"
#include "cupsbron.h"

#include <QRegularExpression>
#include <QSizeF>
#include <QUrl>



namespace Cupsdienst {

namespace {

// A service that accepts the connection and then says nothing would block
// libcups's default connection without end.
constexpr int VerbindMs = 3000;
// In seconds, as httpSetTimeout wants it, while the connection limit above is in milliseconds.
constexpr int AntwoordS = 5;

// Lets a Verbinding close itself on every early return; unique_ptr does not call this for a null
// connection.
struct Sluiter {
    void operator()(http_t* verbinding) const { Cups::httpClose(verbinding); }
};
using Verbinding = std::unique_ptr<http_t, Sluiter>;

// Opens a connection of its own for the caller, empty when the service cannot be reached within
// VerbindMs. The answer limit can be set only once the connection exists, so connecting has its
// separate limit.
Verbinding Verbind()
{
    http_t* verbinding =
        Cups::httpConnect2(Cups::cupsServer(), Cups::ippPort(), nullptr, AF_UNSPEC, Cups::cupsEncryption(), 1,
                           VerbindMs, nullptr);
    if (verbinding)
        Cups::httpSetTimeout(verbinding, AntwoordS, nullptr, nullptr);
    return Verbinding(verbinding);
}

// CUPS gives null for an option or value that is absent; turning it into an empty string lets
// callers test with isEmpty() alone.
QString Tekst(const char* tekst)
{
    return QString::fromUtf8(tekst ? tekst : "");
}

// All values of an attribute, joined by commas.
QString Waarden(ipp_t* antwoord, const char* naam)
{
    // IPP_TAG_ZERO accepts an attribute of whatever value type. When it is absent the loop does
    // not run and the result is empty.
    ipp_attribute_t* attribuut = Cups::ippFindAttribute(antwoord, naam, IPP_TAG_ZERO);
    QStringList waarden;
    for (int i = 0; attribuut && i < Cups::ippGetCount(attribuut); ++i)
        waarden << Tekst(Cups::ippGetString(attribuut, i, nullptr));
    return waarden.join(QLatin1Char(','));
}

} // namespace

Wachtrij Wachtrij::Van(const QString& printernaam)
{
    // "Klas7/dubbel" has its slash at 5, so left(5) gives "Klas7" and mid(6) gives "dubbel". A
    // name without a slash is a queue with an empty instance.
    const qsizetype streep = printernaam.indexOf(QLatin1Char('/'));
    if (streep < 0)
        return {printernaam, {}};
    return {printernaam.left(streep), printernaam.mid(streep + 1)};
}

namespace {

// Declared ahead because LeesPrinter hands it to a thread, while its definition further down needs
// Staatsbericht.
std::optional<Printerstand> VraagPrinter(const Wachtrij& wachtrij, Antwoord& antwoord);

} // namespace

std::optional<Printerstand> LeesPrinter(const Wachtrij& wachtrij, Antwoord& antwoord)
{
    using Uitkomst = std::pair<std::optional<Printerstand>, Antwoord>;
    // Waits at most 3000 ms + 5 s = 8 s for the whole question, however many requests VraagPrinter
    // makes. The task copies wachtrij and fills an Antwoord of its own, because its thread may
    // still run after this function has returned; a reference to the caller's variables would then
    // dangle.
    auto klaar = MetTijdslimiet(std::chrono::milliseconds(VerbindMs) + std::chrono::seconds(AntwoordS), [wachtrij] {
        Antwoord eigen;
        auto stand = VraagPrinter(wachtrij, eigen);
        return Uitkomst{std::move(stand), eigen};
    });
    if (!klaar) {
        // Running out of time counts as a service that does not answer, not as a queue that is
        // gone.
        antwoord = {QStringLiteral("geen antwoord"), true};
        return std::nullopt;
    }
    antwoord = klaar->second;
    return klaar->first;
}

bool DienstAntwoordt()
{
    // A service at work answers in a moment; Qt would wait a minute or more.
    constexpr std::chrono::seconds Limiet(3);
    // The task holds nothing of the caller, so it may outlive this call. Not finishing within the
    // limit becomes false through value_or.
    return MetTijdslimiet(Limiet, [] {
               const Verbinding verbinding = Verbind();
               if (!verbinding)
                   return true;
               // cupsDoRequest frees the request itself, so only the answer is deleted here. Its
               // contents do not matter: an error reply is a reply too, and just a timeout makes
               // the result false.
               ipp_t* antwoord = Cups::cupsDoRequest(verbinding.get(), Cups::ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
               Cups::ippDelete(antwoord);
               return Cups::httpError(verbinding.get()) != ETIMEDOUT;
           }).value_or(false);
}

namespace {

// The queue's state message, which holds the reason it was given when it was
// stopped or made to refuse jobs; the destination's options leave it out.
QString Staatsbericht(http_t* verbinding, const QString& wachtrij)
{
    ipp_t* vraag = Cups::ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    const QByteArray uri = QStringLiteral("ipp://localhost/printers/%1").arg(wachtrij).toUtf8();
    Cups::ippAddString(vraag, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    Cups::ippAddString(vraag, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                       "printer-state-message");
    // The request is used up by this call and must not be touched or deleted afterwards; the
    // answer is ours to delete.
    ipp_t* antwoord = Cups::cupsDoRequest(verbinding, vraag, "/");
    const QString bericht = antwoord ? Waarden(antwoord, "printer-state-message") : QString();
    Cups::ippDelete(antwoord);
    return bericht;
}

std::optional<Printerstand> VraagPrinter(const Wachtrij& wachtrij, Antwoord& antwoord)
{
    const Verbinding verbinding = Verbind();
    if (!verbinding) {
        antwoord = {Tekst(Cups::cupsLastErrorString()), true};
        return std::nullopt;
    }
    // Kept in named variables because CUPS gets bare pointers into them, and the name is used
    // again for the queue behind an instance.
    const QByteArray naam = wachtrij.Naam.toUtf8();
    const QByteArray instantie = wachtrij.Instantie.toUtf8();
    // A null instance asks for the queue itself.
    cups_dest_t* bestemming = Cups::cupsGetNamedDest(verbinding.get(), naam.constData(),
                                               wachtrij.Instantie.isEmpty() ? nullptr : instantie.constData());
    if (!bestemming) {
        const ipp_status_t status = Cups::cupsLastError();
        // A request that timed out or lost its connection is a service that
        // does not answer, not a queue that is gone.
        antwoord = {Tekst(Cups::cupsLastErrorString()),
                    status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE || status == IPP_STATUS_ERROR_INTERNAL
                        || Cups::httpError(verbinding.get()) != 0};
        return std::nullopt;
    }
    const auto optie = [bestemming](const char* sleutel) {
        return Tekst(Cups::cupsGetOption(sleutel, bestemming->num_options, bestemming->options));
    };
    Printerstand stand;
    // An option that is absent counts as accepting: only a literal "false" marks the queue as
    // refusing.
    stand.NeemtAan = optie("printer-is-accepting-jobs") != QLatin1String("false");
    stand.Gepauzeerd = optie("printer-state") == QLatin1String("5");
    stand.Bericht = optie("printer-state-message");
    // A second request is made only when there is something to explain, so a queue that simply
    // works costs no extra round trip.
    if (stand.Bericht.isEmpty() && (!stand.NeemtAan || stand.Gepauzeerd))
        stand.Bericht = Staatsbericht(verbinding.get(), wachtrij.Naam);
    stand.Redenen = optie("printer-state-reasons");
    stand.Apparaat = optie("device-uri");
    // Keeps just the options in which the instance differs from its queue. With media A5 on the
    // instance and A4 on the queue, "media" = "A5" is kept; an equal value for sides is left out.
    // An option the queue lacks compares as empty text. When the queue itself cannot be read, the
    // list stays empty.
    if (!wachtrij.Instantie.isEmpty()) {
        if (cups_dest_t* basis = Cups::cupsGetNamedDest(verbinding.get(), naam.constData(), nullptr)) {
            for (int i = 0; i < bestemming->num_options; ++i) {
                const cups_option_t& eigen = bestemming->options[i];
                if (Tekst(eigen.value) != Tekst(Cups::cupsGetOption(eigen.name, basis->num_options, basis->options)))
                    stand.Instantieopties.insert(Tekst(eigen.name), Tekst(eigen.value));
            }
            Cups::cupsFreeDests(1, basis);
        }
    }
    // This frees the option strings too, which is why the values were copied into QStrings first;
    // the optie lambda must not be called after it.
    Cups::cupsFreeDests(1, bestemming);
    antwoord = {};
    return stand;
}

} // namespace

std::optional<QPageSize> PapierVan(const QString& media)
{
    // First the short names, whatever their case: "a5" finds A5. Custom is skipped because it
    // stands for no size of its own.
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        const auto maat = static_cast<QPageSize::PageSizeId>(id);
        if (maat != QPageSize::Custom && QPageSize::key(maat).compare(media, Qt::CaseInsensitive) == 0)
            return QPageSize(maat);
    }
    // A PWG name ends in its size: "iso_a5_148x210mm", "na_letter_8.5x11in".
    static const QRegularExpression pwg(QStringLiteral("^[a-z0-9-]+_[^_]+_([0-9.]+)x([0-9.]+)(mm|in)$"));
    // "iso_a5_148x210mm" yields 148, 210 and mm; "na_letter_8.5x11in" yields 8.5, 11 and in. A
    // name without a size at its end, such as "iso_a5", gives nullopt.
    const QRegularExpressionMatch maten = pwg.match(media);
    if (!maten.hasMatch())
        return std::nullopt;
    const QPageSize papier(QSizeF(maten.captured(1).toDouble(), maten.captured(2).toDouble()),
                           maten.captured(3) == QLatin1String("mm") ? QPageSize::Millimeter : QPageSize::Inch);
    // Sizes such as 0x0 pass the pattern but make no valid paper.
    return papier.isValid() ? std::optional<QPageSize>(papier) : std::nullopt;
}

int HoogsteOpdracht()
{
    const Verbinding verbinding = Verbind();
    if (!verbinding)
        return 0;
    cups_job_t* opdrachten = nullptr;
    // Asks for jobs of all queues and all users, finished ones included, because the service
    // numbers them in one series. The result can thus serve as the lower bound for
    // NieuweOpdrachten.
    const int aantal = Cups::cupsGetJobs2(verbinding.get(), &opdrachten, nullptr, 0, CUPS_WHICHJOBS_ALL);
    int hoogste = 0;
    // A failed request gives -1, so the loop is passed over and the answer stays 0.
    for (int i = 0; i < aantal; ++i)
        hoogste = std::max(hoogste, opdrachten[i].id);
    Cups::cupsFreeJobs(aantal, opdrachten);
    return hoogste;
}

QList<int> NieuweOpdrachten(const QString& wachtrij, int na)
{
    QList<int> nummers;
    const Verbinding verbinding = Verbind();
    if (!verbinding)
        return nummers;
    const QByteArray naam = wachtrij.toUtf8();
    cups_job_t* opdrachten = nullptr;
    // Here the list is limited to this queue and to the user's own jobs. Finished jobs are
    // included, since a short one may be done before this question is asked. With na = 41, jobs
    // 40, 43 and 42 become 42, 43.
    const int aantal = Cups::cupsGetJobs2(verbinding.get(), &opdrachten, naam.constData(), 1, CUPS_WHICHJOBS_ALL);
    for (int i = 0; i < aantal; ++i) {
        if (opdrachten[i].id > na)
            nummers << opdrachten[i].id;
    }
    Cups::cupsFreeJobs(aantal, opdrachten);
    std::sort(nummers.begin(), nummers.end());
    return nummers;
}

// Starts from Onbekend and returns that when there is no connection or no answer, so a caller
// cannot tell these apart from a job without a known state.
Opdrachtstand LeesOpdracht(int opdracht)
{
    Opdrachtstand stand;
    const Verbinding verbinding = Verbind();
    if (!verbinding)
        return stand;
    ipp_t* vraag = Cups::ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const QByteArray uri = QStringLiteral("ipp://localhost/jobs/%1").arg(opdracht).toUtf8();
    Cups::ippAddString(vraag, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
    Cups::ippAddString(vraag, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, Cups::cupsUser());
    static const char* const gevraagd[] = {"job-state", "job-state-reasons", "job-printer-state-message"};
    // The 3 is the length of gevraagd and must change along with it.
    Cups::ippAddStrings(vraag, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr, gevraagd);
    ipp_t* antwoord = Cups::cupsDoRequest(verbinding.get(), vraag, "/");
    if (!antwoord)
        return stand;
    // A missing job-state reads as 0, which matches no case and leaves the phase at Onbekend.
    switch (Cups::ippGetInteger(Cups::ippFindAttribute(antwoord, "job-state", IPP_TAG_ENUM), 0)) {
    case IPP_JSTATE_PENDING: stand.Fase = Opdrachtfase::Wacht; break;
    case IPP_JSTATE_HELD: stand.Fase = Opdrachtfase::Vastgehouden; break;
    case IPP_JSTATE_PROCESSING: stand.Fase = Opdrachtfase::Bezig; break;
    case IPP_JSTATE_STOPPED: stand.Fase = Opdrachtfase::Gestopt; break;
    case IPP_JSTATE_CANCELED: stand.Fase = Opdrachtfase::Geannuleerd; break;
    case IPP_JSTATE_ABORTED: stand.Fase = Opdrachtfase::Afgebroken; break;
    case IPP_JSTATE_COMPLETED: stand.Fase = Opdrachtfase::Klaar; break;
    default: break;
    }
    stand.Redenen = Waarden(antwoord, "job-state-reasons");
    stand.Bericht = Waarden(antwoord, "job-printer-state-message");
    // Only now, because both texts above are read out of the answer.
    Cups::ippDelete(antwoord);
    return stand;
}

bool Annuleer(const QString& wachtrij, int opdracht)
{
    const Verbinding verbinding = Verbind();
    if (!verbinding)
        return false;
    // The last 0 cancels the job without purging it from the service. Codes below
    // IPP_STATUS_ERROR_BAD_REQUEST, the first of the client errors, count as success.
    const ipp_status_t status =
        Cups::cupsCancelJob2(verbinding.get(), wachtrij.toUtf8().constData(), opdracht, 0);
    // A job that has printed, or is gone, cannot be cancelled and need not be.
    return status < IPP_STATUS_ERROR_BAD_REQUEST || status == IPP_STATUS_ERROR_NOT_POSSIBLE
        || status == IPP_STATUS_ERROR_NOT_FOUND;
}

bool ApparaatBereikbaar(const QString& apparaat)
{
    const QUrl adres(apparaat);
    static const QStringList netwerk{"ipp", "ipps", "http", "https", "socket"};
    // A device without a network scheme or a host, such as a USB printer, cannot be tried from
    // here and is not held against the queue.
    if (!netwerk.contains(adres.scheme()) || adres.host().isEmpty())
        return true;
    const int poort = adres.port(adres.scheme() == QLatin1String("socket") ? 9100 : 631);
    // Nothing is sent; the question is whether the port takes a connection within VerbindMs.
    // Encryption is off even for ipps, so no TLS handshake plays a part in the answer.
    http_t* verbinding = Cups::httpConnect2(adres.host().toUtf8().constData(), poort, nullptr, AF_UNSPEC,
                                      HTTP_ENCRYPTION_NEVER, 1, VerbindMs, nullptr);
    if (!verbinding)
        return false;
    Cups::httpClose(verbinding);
    return true;
}

} // namespace Cupsdienst
