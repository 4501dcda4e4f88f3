// SPDX-License-Identifier: GPL-3.0-or-later
#include "afdrukken.h"

#include "bestandsuitvoer.h"

#include "cupsbron.h"
#include "cupswoorden.h"
#include "cupsdienst.h"
#include "tekst.h"
#include "vormgeving.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextDocument>


#include <cmath>
#include <limits>
#include <memory>
#include <optional>

QString KorteNaam(const QString& naam)
{
    constexpr qsizetype Rand = 30;
    if (naam.size() <= 2 * Rand + 1)
        return naam;
    return naam.left(Rand) + QChar(0x2026) + naam.right(Rand);
}

void Faal(const QString& reden, const QString& platform)
{
    throw AfdrukFout(NaarStd(MetWoorden(reden, platform)));
}

namespace {

QString DienstZwijgt()
{
    return QStringLiteral("de afdrukdienst (CUPS) op '%1' antwoordt niet")
        .arg(KorteNaam(QString::fromUtf8(Cups::cupsServer())));
}

} // namespace

void ControleerDienst()
{
    if (!Cupsdienst::DienstAntwoordt()) {
        QString zin = DienstZwijgt() + QStringLiteral("; er is niets gedrukt");
        zin[0] = zin[0].toUpper();
        Faal(zin);
    }
}

namespace {

// Qt lays tab stops out in the screen's dots per inch and scales them to
// the paint device; a half inch on paper is half the screen's resolution.
qreal HalveDuim()
{
    if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi))
        return 48;
    const QScreen* scherm = QGuiApplication::primaryScreen();
    return (scherm ? qRound(scherm->logicalDotsPerInchY()) : 100) / 2.0;
}

QString CupsTekst()
{
    return QString::fromUtf8(Cups::cupsLastErrorString());
}

// Qt's CUPS engine begins and ends a job on a queue that is gone, refuses
// jobs or cannot be reached, and reports nothing: ask CUPS first. A paused
// queue holds the job until it is resumed, which is no failure. An instance
// ("Klas7/dubbel") is its queue with options of its own.
Cupsdienst::Printerstand ControleerWachtrij(const QString& naam)
{
    if (naam.isEmpty())
        Faal(QStringLiteral("Er is geen printer gekozen"));
    Cupsdienst::Antwoord antwoord;
    const auto stand = Cupsdienst::LeesPrinter(Cupsdienst::Wachtrij::Van(naam), antwoord);
    if (!stand) {
        if (antwoord.Onbereikbaar)
            Faal(QStringLiteral("De printer '%1' is niet te bereiken: ").arg(KorteNaam(naam)) + DienstZwijgt());
        Faal(QStringLiteral("De printer '%1' bestaat niet (meer)").arg(KorteNaam(naam)), antwoord.Fout);
    }
    if (!stand->NeemtAan)
        Faal(QStringLiteral("De printer '%1' neemt geen opdrachten aan").arg(KorteNaam(naam)), stand->Bericht);
    return *stand;
}

// The result of handing the job to CUPS, which Qt's engine drops.
void ControleerOverdracht(const QString& naam)
{
    const ipp_status_t status = Cups::cupsLastError();
    if (status == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS)
        Faal(QStringLiteral("De printer '%1' neemt geen opdrachten aan").arg(KorteNaam(naam)), CupsTekst());
    if (status >= IPP_STATUS_ERROR_BAD_REQUEST)
        Faal(QStringLiteral("De printer '%1' heeft de opdracht niet aangenomen").arg(KorteNaam(naam)), CupsTekst());
}

} // namespace

QFont WerkbladLetter()
{
    QFont letter = Vormgeving::Lettertype("Times New Roman");
    letter.setPointSize(12);
    letter.setBold(false);
    letter.setItalic(false);
    letter.setUnderline(false);
    letter.setFixedPitch(true);
    return letter;
}

void RichtDocumentIn(QTextDocument& document)
{
    document.setDefaultFont(WerkbladLetter());
    document.setDocumentMargin(0);
    QTextOption optie = document.defaultTextOption();
    optie.setTabStopDistance(HalveDuim());
    document.setDefaultTextOption(optie);
}

namespace {

// One page of a job: its lines, drawn at the scale of its document.
struct Pagina {
    struct Regel {
        QTextLine Lijn;
        QPointF Blok;
    };
    std::vector<Regel> Regels;
    qreal Schaal = 1;
    QSizeF Maat;
    qreal Boven = 0;   // where the page starts in its document
};

// The least scale of a sheet on A4 or larger paper: its 12 points never
// below 10.5.
constexpr qreal KleinsteSchaal = 0.875;

// The least scale of a sheet on this printer's page. Paper narrower than A4
// takes a smaller sheet, as much smaller as its printable width is narrower
// than A4's with the same margins: an A5 sheet is the A4 sheet made smaller.
qreal Ondergrens(const QPrinter& printer)
{
    const QPageLayout opmaak = printer.pageLayout();
    const QSizeF papier = opmaak.pageSize().size(QPageSize::Point);
    const QMarginsF marges = opmaak.margins(QPageLayout::Point);
    const qreal rand = opmaak.orientation() == QPageLayout::Portrait ? marges.left() + marges.right()
                                                                     : marges.top() + marges.bottom();
    const qreal a4 = QPageSize(QPageSize::A4).size(QPageSize::Point).width() - rand;
    const qreal smal = std::min(papier.width(), papier.height()) - rand;
    return a4 > 0 && smal < a4 ? KleinsteSchaal * std::max(smal, qreal(0)) / a4 : KleinsteSchaal;
}

// A line of a document: its top and its height.
struct Lijnmaat {
    qreal Boven;
    qreal Hoogte;
};

// The page of a line, and how far it is moved down to keep it whole.
struct Lijnplaats {
    std::size_t Pagina;
    qreal Verschuiving;
};

// Every line whole on one page: the page where its top lies, or the next
// one when it would cross the page's foot. Qt 6.4's layout moves such a
// line itself; Qt 6.8's leaves it across the break, below the printable
// area, so it is moved here, with every line after it.
std::vector<Lijnplaats> Verdeel(const std::vector<Lijnmaat>& lijnen, qreal paginahoogte)
{
    std::vector<Lijnplaats> plaatsen;
    plaatsen.reserve(lijnen.size());
    qreal verschuiving = 0;
    for (const Lijnmaat& lijn : lijnen) {
        const qreal boven = lijn.Boven + verschuiving;
        auto nummer = static_cast<std::size_t>(std::max(0.0, std::floor(boven / paginahoogte)));
        const qreal voet = static_cast<qreal>(nummer + 1) * paginahoogte;
        if (boven + lijn.Hoogte > voet && lijn.Hoogte <= paginahoogte) {
            verschuiving += voet - boven;
            ++nummer;
        }
        plaatsen.push_back({nummer, verschuiving});
    }
    return plaatsen;
}

// The scale of a sheet on paper of this size (in the document's units at
// full size). Laid out unbroken, the sheet is made smaller where the page is
// too narrow for a line or too short for the text, down to the least scale.
// A sheet that does not fit one page even then takes as few pages as the
// least scale gives, as large as those pages allow: once it runs on, being
// smaller saves no paper. The title wraps and decides nothing; empty lines
// at the end need no room.
qreal Schaal(QTextDocument& kopie, QSizeF papier, qreal ondergrens, int titel)
{
    kopie.setPageSize(QSizeF(1e7, 1e7));
    const QAbstractTextDocumentLayout* opmaak = kopie.documentLayout();
    qreal breedte = 0;
    std::vector<Lijnmaat> lijnen;
    std::size_t gevuld = 0;
    for (QTextBlock blok = kopie.begin(); blok.isValid(); blok = blok.next()) {
        const QTextLayout* layout = blok.layout();
        const qreal boven = opmaak->blockBoundingRect(blok).top();
        if (blok.blockNumber() != titel)
            breedte = std::max(breedte, layout->maximumWidth());
        for (int i = 0; i < layout->lineCount(); ++i)
            lijnen.push_back({boven + layout->lineAt(i).y(), layout->lineAt(i).height()});
        if (!blok.text().trimmed().isEmpty())
            gevuld = lijnen.size();
    }
    lijnen.resize(gevuld);
    if (lijnen.empty())
        return 1;
    const qreal hoogte = lijnen.back().Boven + lijnen.back().Hoogte;
    const qreal breed = breedte > 0 ? std::min(qreal(1), papier.width() / breedte) : 1;
    const qreal eenPagina = std::min(breed, papier.height() / hoogte);
    if (eenPagina >= ondergrens || breed <= ondergrens)
        return std::max(eenPagina, ondergrens);
    const auto aantal = [&](qreal schaal) { return Verdeel(lijnen, papier.height() / schaal).back().Pagina; };
    const std::size_t minste = aantal(ondergrens);
    if (aantal(breed) <= minste)
        return breed;
    qreal past = ondergrens;
    qreal teGroot = breed;
    for (int stap = 0; stap < 40; ++stap) {
        const qreal midden = (past + teGroot) / 2;
        (aantal(midden) <= minste ? past : teGroot) = midden;
    }
    return past;
}

// Lays a document out over pages of the printer's size and appends them.
void LegUit(QTextDocument& kopie, QPrinter& printer, bool passen, int titel, std::vector<Pagina>& paginas)
{
    RichtDocumentIn(kopie);
    kopie.documentLayout()->setPaintDevice(&printer);
    const QSizeF papier = printer.pageRect(QPrinter::DevicePixel).size();
    const qreal schaal = passen ? Schaal(kopie, papier, Ondergrens(printer), titel) : 1;
    const QSizeF pagina = papier / schaal;
    kopie.setPageSize(pagina);

    std::vector<Pagina::Regel> regels;
    std::vector<Lijnmaat> lijnen;
    for (QTextBlock blok = kopie.begin(); blok.isValid(); blok = blok.next()) {
        const QTextLayout* layout = blok.layout();
        const QPointF plaats = kopie.documentLayout()->blockBoundingRect(blok).topLeft();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine lijn = layout->lineAt(i);
            regels.push_back({lijn, plaats});
            lijnen.push_back({plaats.y() + lijn.y(), lijn.height()});
        }
    }
    std::vector<Pagina> eigen(1);
    const std::vector<Lijnplaats> plaatsen = Verdeel(lijnen, pagina.height());
    for (std::size_t i = 0; i < regels.size(); ++i) {
        if (plaatsen[i].Pagina >= eigen.size())
            eigen.resize(plaatsen[i].Pagina + 1);
        eigen[plaatsen[i].Pagina].Regels.push_back({regels[i].Lijn, regels[i].Blok + QPointF(0, plaatsen[i].Verschuiving)});
    }
    // Empty pages at the end (empty lines after the last text) stay unprinted.
    while (eigen.size() > 1
           && std::all_of(eigen.back().Regels.begin(), eigen.back().Regels.end(), [](const Pagina::Regel& r) {
                  return r.Lijn.textLength() == 0 || r.Lijn.naturalTextWidth() <= 0;
              }))
        eigen.pop_back();
    for (std::size_t nummer = 0; nummer < eigen.size(); ++nummer) {
        eigen[nummer].Schaal = schaal;
        eigen[nummer].Maat = pagina;
        eigen[nummer].Boven = static_cast<qreal>(nummer) * pagina.height();
        paginas.push_back(std::move(eigen[nummer]));
    }
}

} // namespace

Afdruk DrukDocumentAf(const QTextDocument& document, QPrinter& printer, bool passen, int titel)
{
    return DrukDocumentenAf({&document}, printer, passen, titel);
}

Afdruk DrukDocumentenAf(const std::vector<const QTextDocument*>& documenten, QPrinter& printer, bool passen,
                        int titel)
{
    const bool naarWachtrij = printer.outputFormat() == QPrinter::NativeFormat;
    const QString printernaam = printer.printerName();
    Afdruk afdruk;
    int hoogsteOpdracht = 0;
    if (naarWachtrij) {
        afdruk.Gepauzeerd = ControleerWachtrij(printernaam).Gepauzeerd;
        afdruk.Wachtrij = Cupsdienst::Wachtrij::Van(printernaam).Naam;
        hoogsteOpdracht = Cupsdienst::HoogsteOpdracht();
    } else if (printer.outputFileName().isEmpty()) {
        // Qt sends a file output without a name to the default queue.
        Faal(QStringLiteral("Er is geen bestandsnaam gekozen"));
    }
    std::optional<Bestandsuitvoer> bestand;
    if (!naarWachtrij)
        bestand.emplace(printer);

    std::vector<std::unique_ptr<QTextDocument>> kopieen;
    std::vector<Pagina> paginas;
    for (const QTextDocument* document : documenten) {
        kopieen.emplace_back(document->clone());
        LegUit(*kopieen.back(), printer, passen, titel, paginas);
    }

    // Copies Qt leaves to us (to a file) are made here, collated or not as chosen.
    const int exemplaren = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    const bool gesorteerd = printer.collateCopies();
    std::vector<std::size_t> volgorde;
    for (int exemplaar = 0; exemplaar < exemplaren; ++exemplaar) {
        for (std::size_t nummer = 0; nummer < paginas.size(); ++nummer)
            volgorde.push_back(nummer);
    }
    if (!gesorteerd)
        std::stable_sort(volgorde.begin(), volgorde.end());

    QPainter schilder;
    if (!schilder.begin(&printer))
        Faal(QStringLiteral("Op de printer '%1' kan geen afdrukopdracht beginnen").arg(KorteNaam(printernaam)));
    for (std::size_t stap = 0; stap < volgorde.size(); ++stap) {
        const Pagina& pagina = paginas[volgorde[stap]];
        if (stap > 0 && !printer.newPage())
            Faal(QStringLiteral("De printer '%1' begint geen nieuwe pagina").arg(KorteNaam(printernaam)));
        schilder.save();
        schilder.scale(pagina.Schaal, pagina.Schaal);
        schilder.setClipRect(QRectF(QPointF(0, 0), pagina.Maat));
        schilder.translate(0, -pagina.Boven);
        schilder.setPen(Qt::black);
        for (const Pagina::Regel& regel : pagina.Regels)
            regel.Lijn.draw(&schilder, regel.Blok);
        schilder.restore();
    }
    if (!schilder.end())
        Faal(QStringLiteral("De afdrukopdracht op '%1' kon niet worden afgesloten").arg(KorteNaam(printernaam)));
    if (naarWachtrij) {
        ControleerOverdracht(printernaam);
        afdruk.Opdrachten = Cupsdienst::NieuweOpdrachten(afdruk.Wachtrij, hoogsteOpdracht);
    }
    if (bestand)
        afdruk.Bestand = bestand->RondAf();
    return afdruk;
}

namespace {

// The names a key beside a file may have: "werkblad-oplossingen.pdf", then
// "-2", "-3" and so on. A stem too long for the file system is cut.
class Sleutelnamen {
public:
    explicit Sleutelnamen(const QString& bestand)
    {
        const qsizetype naam = bestand.lastIndexOf(QLatin1Char('/')) + 1;
        const qsizetype punt = bestand.lastIndexOf(QLatin1Char('.'));
        const qsizetype einde = punt > naam ? punt : bestand.size();
        Achtervoegsel = bestand.mid(einde);
        // A name as long as the file system allows leaves no room for
        // "-oplossingen": its stem gives way at the end.
        QString stamnaam = bestand.mid(naam, einde - naam);
        const auto tePlaats = [&] {
            return QFile::encodeName(stamnaam + QStringLiteral("-oplossingen-99") + Achtervoegsel).size() > NAME_MAX;
        };
        while (!stamnaam.isEmpty() && tePlaats()) {
            stamnaam.chop(1);
            if (!stamnaam.isEmpty() && stamnaam.back().isHighSurrogate())
                stamnaam.chop(1);
        }
        Stam = bestand.left(naam) + stamnaam + QStringLiteral("-oplossingen");
    }

    QString Naam(int volgnummer) const
    {
        return volgnummer <= 1 ? Stam + Achtervoegsel
                               : Stam + QLatin1Char('-') + QString::number(volgnummer) + Achtervoegsel;
    }

    static constexpr int Hoogste = 99;

private:
    QString Stam;
    QString Achtervoegsel;
};

bool Bezet(const QString& naam)
{
    return QFileInfo::exists(naam) || QFileInfo(naam).isSymLink();
}

} // namespace

QString OplossingenBestand(const QString& bestand)
{
    const Sleutelnamen namen(bestand);
    int volgnummer = 1;
    while (Bezet(namen.Naam(volgnummer)))
        ++volgnummer;
    return namen.Naam(volgnummer);
}

QString SleutelVan(const QString& bestand)
{
    const QFileInfo blad(bestand);
    if (!blad.isFile())
        return {};
    const QDateTime geschreven = blad.lastModified();
    const Sleutelnamen namen(bestand);
    QString sleutel;
    qint64 kortst = std::numeric_limits<qint64>::max();
    for (int volgnummer = 1; volgnummer <= Sleutelnamen::Hoogste; ++volgnummer) {
        const QFileInfo kandidaat(namen.Naam(volgnummer));
        if (!kandidaat.isFile())
            continue;
        const qint64 na = geschreven.msecsTo(kandidaat.lastModified());
        if (na >= 0 && na <= SleutelNaMs && na < kortst) {
            kortst = na;
            sleutel = kandidaat.filePath();
        }
    }
    return sleutel;
}
