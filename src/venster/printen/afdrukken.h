// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Printing a plain text document over the whole printable area of a page,
// in the worksheet's font.

#include <QList>
#include <QString>

#include <stdexcept>
#include <vector>

class QFont;
class QPrinter;
class QTextDocument;

// Times New Roman 12 pt (its metric twin where that is what the system
// has), regular, black, fixed pitch requested.
QFont WerkbladLetter();

// Gives a document the worksheet's font, no margin of its own and tab stops
// every half inch.
void RichtDocumentIn(QTextDocument& document);

// A print job that did not reach the printer or its file whole; what() is
// the reason in Dutch, with the platform's own text after it where it has one.
class AfdrukFout : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws AfdrukFout: one Dutch sentence, then the platform's own words
// without their full stop (the error box adds one).
[[noreturn]] void Faal(const QString& reden, const QString& platform = {});

// Throws AfdrukFout when the print service does not answer within a few
// seconds: Qt's printer and print dialog would ask it without a limit.
void ControleerDienst();

// A long name shortened in the middle, for a message.
QString KorteNaam(const QString& naam);

// What a print job became: jobs on a queue, or a file.
struct Afdruk {
    QString Wachtrij;          // the queue (without its instance)
    QList<int> Opdrachten;     // its jobs that the print made
    bool Gepauzeerd = false;   // the queue was paused: the jobs wait
    QString Bestand;           // the file written, as named
    QString Verwijderd;        // a key that no longer belonged to its sheet, removed
};

// Prints the document as one job over the whole printable area of the
// printer's page, page after page as needed, every line once. Throws
// AfdrukFout when the job is not handed over whole: a print queue that is
// gone, unreachable or refuses jobs, or a file that could not be written. A
// file is written beside its target and takes its place only when complete,
// so a failure leaves an earlier file of that name as it was. The printer
// keeps its settings, its output file name included. A link is followed to
// the file it finally names. passen: a sheet, made a little smaller where
// that lets it fit one page (on paper narrower than A4 as much smaller as
// the paper is), and running on to the next page where it does not fit even
// so. titel: the block of its title, which wraps at the page's width and
// does not decide the size.
Afdruk DrukDocumentAf(const QTextDocument& document, QPrinter& printer, bool passen = false, int titel = -1);

// The same for several documents in one job, each from a new page: the
// sheets of a class set.
Afdruk DrukDocumentenAf(const std::vector<const QTextDocument*>& documenten, QPrinter& printer,
                        bool passen = false, int titel = -1);

// Where the solutions go when the sheets are printed to a file and the sheet
// had no key yet: a free name beside it, so that no file is replaced that
// nobody named. "werkblad.pdf" gives "werkblad-oplossingen.pdf", or when
// that exists "werkblad-oplossingen-2.pdf", "-3" and so on. A stem too long
// for the file system is cut.
QString OplossingenBestand(const QString& bestand);

// The key printed with the sheet in bestand: of the names above, the file
// written soonest after the sheet, and at most SleutelNaMs after it (a key
// is written right after its sheet). Empty when there is none: the sheet is not there, was
// printed without a key, or what lies beside it belongs to another sheet.
QString SleutelVan(const QString& bestand);
inline constexpr qint64 SleutelNaMs = 120000;
