#include "afdrukken.h"

#include "cupsbron.h"
#include "tekst.h"
#include "vormgeving.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QTemporaryFile>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextDocument>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>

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

[[noreturn]] void Faal(const QString& reden, const QString& platform = {})
{
    throw AfdrukFout(NaarStd(platform.isEmpty() ? reden : reden + QStringLiteral(": ") + platform));
}

QString CupsTekst()
{
    return QString::fromUtf8(Cups::LastErrorString());
}

// Qt's CUPS engine begins and ends a job on a queue that is gone, refuses
// jobs or cannot be reached, and reports nothing: ask CUPS first. A paused
// queue holds the job until it is resumed, which is no failure.
void ControleerWachtrij(const QString& naam)
{
    if (naam.isEmpty())
        Faal(QStringLiteral("Er is geen printer gekozen"));
    const QByteArray ruw = naam.toUtf8();
    cups_dest_t* bestemming = Cups::GetNamedDest(CUPS_HTTP_DEFAULT, ruw.constData(), nullptr);
    if (!bestemming) {
        const QString cups = CupsTekst();
        // libcups gives "not found" also when the scheduler does not answer.
        http_t* verbinding = Cups::httpConnect2(Cups::Server(), Cups::ippPort(), nullptr, AF_UNSPEC, Cups::Encryption(), 1, 5000, nullptr);
        if (!verbinding)
            Faal(QStringLiteral("De printer '%1' is niet te bereiken: de afdrukdienst (CUPS) op '%2' antwoordt niet")
                     .arg(naam, QString::fromUtf8(Cups::Server())));
        Cups::httpClose(verbinding);
        Faal(QStringLiteral("De printer '%1' bestaat niet (meer)").arg(naam), cups);
    }
    const char* neemtAan = Cups::GetOption("printer-is-accepting-jobs", bestemming->num_options, bestemming->options);
    const QString bericht =
        QString::fromUtf8(Cups::GetOption("printer-state-message", bestemming->num_options, bestemming->options));
    const bool weigert = neemtAan && qstrcmp(neemtAan, "false") == 0;
    Cups::FreeDests(1, bestemming);
    if (weigert)
        Faal(QStringLiteral("De printer '%1' neemt geen opdrachten aan").arg(naam), bericht);
}

// The result of handing the job to CUPS, which Qt's engine drops.
void ControleerOverdracht(const QString& naam)
{
    const ipp_status_t status = Cups::LastError();
    if (status == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS)
        Faal(QStringLiteral("De printer '%1' neemt geen opdrachten aan").arg(naam), CupsTekst());
    if (status >= IPP_STATUS_ERROR_BAD_REQUEST)
        Faal(QStringLiteral("De printer '%1' heeft de opdracht niet aangenomen").arg(naam), CupsTekst());
}

// The mode a new file gets, or the mode of the file it replaces.
mode_t Bestandsmodus(const QString& doel)
{
    struct stat info {};
    if (::stat(QFile::encodeName(doel).constData(), &info) == 0)
        return info.st_mode & 07777;
    const mode_t masker = ::umask(0);
    ::umask(masker);
    return 0666 & ~masker;
}

// Qt's PDF engine drops write errors; a file cut short by a full disk has no
// trailer. It must also be on the disk before it replaces the old one.
bool Volledig(const QString& pad)
{
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly) || bestand.size() < 16)
        return false;
    bestand.seek(bestand.size() - 16);
    if (!bestand.read(16).trimmed().endsWith("%%EOF"))
        return false;
    return ::fsync(bestand.handle()) == 0;
}

// A PDF is written beside its target and takes its name only when whole, so
// a failure leaves an earlier file of that name as it was and no part of a
// PDF behind. The printer keeps the name it was given.
class Bestandsuitvoer {
public:
    Bestandsuitvoer(QPrinter& printer) : Printer(printer), Doel(printer.outputFileName())
    {
        QFileInfo info(Doel);
        if (info.isSymLink())
            info = QFileInfo(info.symLinkTarget());
        Echt = info.absoluteFilePath();
        if (info.exists() && !info.isFile())
            Faal(QStringLiteral("Afdrukken naar '%1' kan niet: het is geen gewoon bestand").arg(Doel));
        QTemporaryFile tijdelijk(info.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX.pdf").arg(info.fileName())));
        if (!tijdelijk.open())
            Faal(QStringLiteral("Het bestand '%1' kan niet worden geschreven").arg(Doel), OorzaakVan(info));
        tijdelijk.setAutoRemove(false);
        Tijdelijk = tijdelijk.fileName();
        tijdelijk.close();
        ::chmod(QFile::encodeName(Tijdelijk).constData(), Bestandsmodus(Echt));
        Printer.setOutputFileName(Tijdelijk);
    }

    ~Bestandsuitvoer()
    {
        Printer.setOutputFileName(Doel);
        if (!Tijdelijk.isEmpty())
            QFile::remove(Tijdelijk);
    }

    Bestandsuitvoer(const Bestandsuitvoer&) = delete;
    Bestandsuitvoer& operator=(const Bestandsuitvoer&) = delete;

    void RondAf()
    {
        if (!Volledig(Tijdelijk))
            Faal(QStringLiteral("Het bestand '%1' is niet volledig geschreven; is de schijf vol?").arg(Doel));
        if (::rename(QFile::encodeName(Tijdelijk).constData(), QFile::encodeName(Echt).constData()) != 0)
            Faal(QStringLiteral("Het bestand '%1' kon niet worden vervangen").arg(Doel),
                 QString::fromLocal8Bit(std::strerror(errno)));
        Tijdelijk.clear();
    }

private:
    static QString OorzaakVan(const QFileInfo& info)
    {
        if (!info.absoluteDir().exists())
            return QString::fromLocal8Bit(std::strerror(ENOENT));
        return QString::fromLocal8Bit(std::strerror(EACCES));
    }

    QPrinter& Printer;
    const QString Doel;
    QString Echt;
    QString Tijdelijk;
};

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

void DrukDocumentAf(const QTextDocument& document, QPrinter& printer)
{
    const std::unique_ptr<QTextDocument> kopie(document.clone());
    RichtDocumentIn(*kopie);
    QAbstractTextDocumentLayout* opmaak = kopie->documentLayout();
    opmaak->setPaintDevice(&printer);
    const QSizeF pagina = printer.pageRect(QPrinter::DevicePixel).size();
    kopie->setPageSize(pagina);

    const bool naarWachtrij = printer.outputFormat() == QPrinter::NativeFormat;
    const QString printernaam = printer.printerName();
    if (naarWachtrij)
        ControleerWachtrij(printernaam);
    std::optional<Bestandsuitvoer> bestand;
    if (!naarWachtrij && !printer.outputFileName().isEmpty())
        bestand.emplace(printer);

    // Every line whole on one page: the page where its top lies, or the next
    // one when it would cross the page's foot. Qt 6.4's layout moves such a
    // line itself; Qt 6.8's leaves it across the break, below the printable
    // area, so it is moved here, with every line after it.
    struct Regel {
        QTextLine Lijn;
        QPointF Blok;
    };
    std::vector<std::vector<Regel>> perPagina(1);
    qreal verschuiving = 0;
    for (QTextBlock blok = kopie->begin(); blok.isValid(); blok = blok.next()) {
        const QTextLayout* layout = blok.layout();
        const QPointF plaats = opmaak->blockBoundingRect(blok).topLeft();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine lijn = layout->lineAt(i);
            const qreal boven = plaats.y() + lijn.y() + verschuiving;
            auto nummer = static_cast<std::size_t>(std::floor(boven / pagina.height()));
            const qreal voet = static_cast<qreal>(nummer + 1) * pagina.height();
            if (boven + lijn.height() > voet && lijn.height() <= pagina.height()) {
                verschuiving += voet - boven;
                ++nummer;
            }
            if (nummer >= perPagina.size())
                perPagina.resize(nummer + 1);
            perPagina[nummer].push_back({lijn, plaats + QPointF(0, verschuiving)});
        }
    }

    QPainter schilder;
    if (!schilder.begin(&printer))
        Faal(QStringLiteral("Op de printer '%1' kan geen afdrukopdracht beginnen").arg(printernaam));
    const int exemplaren = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    for (int exemplaar = 0; exemplaar < exemplaren; ++exemplaar) {
        for (std::size_t nummer = 0; nummer < perPagina.size(); ++nummer) {
            if ((exemplaar > 0 || nummer > 0) && !printer.newPage())
                Faal(QStringLiteral("De printer '%1' begint geen nieuwe pagina").arg(printernaam));
            const qreal boven = static_cast<qreal>(nummer) * pagina.height();
            schilder.save();
            schilder.setClipRect(QRectF(QPointF(0, 0), pagina));
            schilder.translate(0, -boven);
            schilder.setPen(Qt::black);
            for (const Regel& regel : perPagina[nummer])
                regel.Lijn.draw(&schilder, regel.Blok);
            schilder.restore();
        }
    }
    if (!schilder.end())
        Faal(QStringLiteral("De afdrukopdracht op '%1' kon niet worden afgesloten").arg(printernaam));
    if (naarWachtrij)
        ControleerOverdracht(printernaam);
    if (bestand)
        bestand->RondAf();
}

QString OplossingenBestand(const QString& bestand)
{
    const qsizetype naam = bestand.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype punt = bestand.lastIndexOf(QLatin1Char('.'));
    const qsizetype einde = punt > naam ? punt : bestand.size();
    const QString stam = bestand.left(einde) + QStringLiteral("-oplossingen");
    QString kandidaat = stam + bestand.mid(einde);
    for (int volgnummer = 2; QFileInfo::exists(kandidaat) || QFileInfo(kandidaat).isSymLink(); ++volgnummer)
        kandidaat = stam + QLatin1Char('-') + QString::number(volgnummer) + bestand.mid(einde);
    return kandidaat;
}
