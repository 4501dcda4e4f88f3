// SPDX-License-Identifier: GPL-3.0-or-later
#include "bestandsuitvoer.h"

#include "afdrukken.h"
#include "tekst.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryFile>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString SysteemTekst(int fout)
{
    return QString::fromLocal8Bit(std::strerror(fout));
}

// The mode a new file gets, or the mode of the file it replaces.
mode_t Bestandsmodus(const QString& doel)
{
    struct stat info {};
    // A replaced file hands on its permission bits, since the rename would otherwise leave the PDF
    // with the temporary file's own mode: an earlier 0640 stays 0640.
    if (::stat(QFile::encodeName(doel).constData(), &info) == 0)
        return info.st_mode & 07777;
    // The mask can be read only by setting it, so it is set to 0 and put straight back. A mask of
    // 022 gives a new file 0666 & ~022 = 0644.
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
    // The size check above keeps this offset from going negative. Sixteen bytes leave room for
    // line ends after the marker, which trimmed() drops.
    bestand.seek(bestand.size() - 16);
    if (!bestand.read(16).trimmed().endsWith("%%EOF"))
        return false;
    return ::fsync(bestand.handle()) == 0;
}

} // namespace

QString EindDoel(const QString& naam)
{
    QFileInfo info(naam);
    // The bound ends a circle of links (a to b to a), which would otherwise turn for ever. What is
    // still a link after 40 steps is reported as ELOOP. A link to a missing file ends the loop at
    // that missing path.
    for (int stap = 0; stap < 40 && info.isSymLink(); ++stap)
        info = QFileInfo(info.symLinkTarget());
    if (info.isSymLink())
        Faal(QStringLiteral("Afdrukken naar '%1' kan niet").arg(KorteNaam(naam)), SysteemTekst(ELOOP));
    return info.absoluteFilePath();
}

Bestandsuitvoer::Bestandsuitvoer(QPrinter& printer)
    : Printer(printer), Doel(printer.outputFileName()), Echt(EindDoel(Doel))
{
    const QFileInfo info(Echt);
    // A folder or a device exists without being a regular file; a rename onto a device would put a
    // PDF in its place.
    if (info.exists() && !info.isFile())
        Faal(QStringLiteral("Afdrukken naar '%1' kan niet: het is geen gewoon bestand").arg(KorteNaam(Doel)));
    // The limit counts bytes, not characters: in UTF-8, 200 times "é" makes 400 bytes.
    if (QFile::encodeName(info.fileName()).size() > NAME_MAX)
        Faal(QStringLiteral("Het bestand '%1' kan niet worden geschreven").arg(KorteNaam(Doel)),
             SysteemTekst(ENAMETOOLONG));
    // A short name of its own: the target's name may already be as long
    // as the file system allows.
    QTemporaryFile tijdelijk(info.absoluteDir().filePath(QStringLiteral(".maalvink-XXXXXX.pdf")));
    if (!tijdelijk.open()) {
        const int fout = !info.absoluteDir().exists() ? ENOENT : EACCES;
        // Copying needs a target that already exists and that the effective user may write; a new
        // name in a closed folder has nothing to copy into, so it fails here.
        if (fout != EACCES || !info.exists() || ::faccessat(AT_FDCWD, QFile::encodeName(Echt).constData(), W_OK, AT_EACCESS) != 0)
            Faal(QStringLiteral("Het bestand '%1' kan niet worden geschreven").arg(KorteNaam(Doel)),
                 SysteemTekst(fout));
        tijdelijk.setFileTemplate(QDir(QDir::tempPath()).filePath(QStringLiteral("maalvink-XXXXXX.pdf")));
        if (!tijdelijk.open())
            Faal(QStringLiteral("Het bestand '%1' kan niet worden geschreven").arg(KorteNaam(Doel)),
                 tijdelijk.errorString());
        Kopieren = true;
    }
    // The local object would delete the file at the end of this constructor. From here on the
    // destructor removes it.
    tijdelijk.setAutoRemove(false);
    Tijdelijk = tijdelijk.fileName();
    tijdelijk.close();
    ::chmod(QFile::encodeName(Tijdelijk).constData(), Bestandsmodus(Echt));
    Printer.setOutputFileName(Tijdelijk);
    // An empty or refused name would turn the printer back to a queue.
    if (Tijdelijk.isEmpty() || Printer.outputFormat() != QPrinter::PdfFormat)
        Faal(QStringLiteral("Het bestand '%1' kan niet worden geschreven").arg(KorteNaam(Doel)));
}

Bestandsuitvoer::~Bestandsuitvoer()
{
    // The printer gets back the name as the user gave it, not the resolved one. After a successful
    // rename Tijdelijk is empty and nothing is removed; after a copy or a failure the temporary
    // file still goes.
    Printer.setOutputFileName(Doel);
    if (!Tijdelijk.isEmpty())
        QFile::remove(Tijdelijk);
}

// Call this after painting has ended, because the check looks for the trailer that is written
// last.
QString Bestandsuitvoer::RondAf()
{
    if (!Volledig(Tijdelijk))
        Faal(QStringLiteral("Het bestand '%1' is niet volledig geschreven; is de schijf vol?").arg(KorteNaam(Doel)));
    if (Kopieren)
        KopieerNaarDoel();
    else if (::rename(QFile::encodeName(Tijdelijk).constData(), QFile::encodeName(Echt).constData()) != 0)
        Faal(QStringLiteral("Het bestand '%1' kon niet worden vervangen").arg(KorteNaam(Doel)), SysteemTekst(errno));
    else
        Tijdelijk.clear();
    return Doel;
}

void Bestandsuitvoer::KopieerNaarDoel()
{
    QFile bron(Tijdelijk);
    QFile doel(Echt);
    if (!bron.open(QIODevice::ReadOnly) || !doel.open(QIODevice::WriteOnly | QIODevice::Truncate))
        Faal(QStringLiteral("Het bestand '%1' kan niet worden geschreven").arg(KorteNaam(Doel)), doel.errorString());
    const QByteArray inhoud = bron.readAll();
    // The order matters: flush() hands Qt's buffer to the system, and fsync() can put on the disk
    // only what the system already has.
    if (doel.write(inhoud) != inhoud.size() || !doel.flush() || ::fsync(doel.handle()) != 0)
        Faal(QStringLiteral("Het bestand '%1' is niet volledig geschreven; is de schijf vol?").arg(KorteNaam(Doel)),
             doel.errorString());
}
