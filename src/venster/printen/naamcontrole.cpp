// SPDX-License-Identifier: GPL-3.0-or-later
#include "naamcontrole.h"

#include "afdrukken.h"
#include "bestandsuitvoer.h"
#include "tekst.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The program's name over its boxes, not Qt's English title of its dialog.
QString Titel(const QWidget* dialoog)
{
    // window() climbs from the parent to its top-level window, so a parent nested deep in the main
    // window still gives the main window's title.
    return dialoog->parentWidget() ? dialoog->parentWidget()->window()->windowTitle() : dialoog->windowTitle();
}

// The box is modal and returns once it is closed, so a caller can return nullopt straight after
// it.
void Bezwaar(QWidget* dialoog, const QString& zin)
{
    QMessageBox::warning(dialoog, Titel(dialoog), zin);
}

} // namespace

std::optional<QString> ControleerBestandsnaam(QWidget* dialoog, const QString& naam)
{
    if (naam.trimmed().isEmpty()) {
        Bezwaar(dialoog, QStringLiteral("Er is geen bestandsnaam ingevuld.\nVul een naam in, zoals werkblad.pdf."));
        return std::nullopt;
    }
    // "map//werkblad" becomes "map/werkblad" and "map/" becomes "map". A relative name stays
    // relative and is looked up from the current folder.
    QString doel = QDir::cleanPath(naam);
    QFileInfo info(doel);
    if (info.isSymLink()) {
        // Qt's own check would open the link, make an empty file where it
        // points and replace the link by a file of its own.
        try {
            doel = EindDoel(doel);
        } catch (const AfdrukFout& fout) {
            Bezwaar(dialoog, QString::fromUtf8(fout.what()) + QLatin1Char('.'));
            return std::nullopt;
        }
        // info still describes the link; the checks below must judge the file it leads to. A
        // link's target gets no ".pdf" added, as that belongs to the other branch.
        info = QFileInfo(doel);
    } else if (info.suffix().isEmpty() && !info.isDir()) {
        // What the sheets become is a PDF; a file manager opens it by its name.
        doel += QStringLiteral(".pdf");
        info = QFileInfo(doel);
    }
    if (info.isDir()) {
        Bezwaar(dialoog, QStringLiteral("'%1' is een map.\nKies een bestandsnaam in die map.").arg(KorteNaam(doel)));
        return std::nullopt;
    }
    const QFileInfo map(info.absolutePath());
    if (!map.isDir()) {
        Bezwaar(dialoog, QStringLiteral("De map '%1' bestaat niet.\nKies een map die er is.").arg(KorteNaam(map.filePath())));
        return std::nullopt;
    }
    // A file that exists must be writable itself; for a new one it is the folder that counts.
    if (info.exists() ? !info.isWritable() : !map.isWritable()) {
        Bezwaar(dialoog, info.exists()
                             ? QStringLiteral("'%1' mag niet worden overschreven.\nKies een andere bestandsnaam.")
                                   .arg(KorteNaam(doel))
                             : QStringLiteral("In de map '%1' mag geen bestand worden gemaakt.\nKies een andere map.")
                                   .arg(KorteNaam(map.filePath())));
        return std::nullopt;
    }
    // Asked last, so the teacher is not asked to replace a file that an earlier check would
    // refuse.
    if (info.exists()) {
        QMessageBox vraag(QMessageBox::Question, Titel(dialoog),
                          QStringLiteral("'%1' bestaat al.\nWilt u het vervangen?").arg(KorteNaam(doel)),
                          QMessageBox::NoButton, dialoog);
        QPushButton* vervangen = vraag.addButton(QStringLiteral("&Vervangen"), QMessageBox::AcceptRole);
        QPushButton* nee = vraag.addButton(QStringLiteral("&Nee"), QMessageBox::RejectRole);
        // Enter and Escape both mean no: replacing takes a deliberate choice.
        vraag.setDefaultButton(nee);
        vraag.setEscapeButton(nee);
        vraag.exec();
        if (vraag.clickedButton() != vervangen)
            return std::nullopt;
    }
    // The cleaned and completed name, which can differ from what was typed; the caller must print
    // to this one.
    return doel;
}
