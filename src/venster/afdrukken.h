#pragma once
// Printing a plain text document over the whole printable area of a page,
// in the worksheet's font.

#include <stdexcept>

class QFont;
class QPrinter;
class QString;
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

// Prints the document as one job over the whole printable area of the
// printer's page, page after page as needed, every line once. Throws
// AfdrukFout when the job is not handed over whole: a print queue that is
// gone, unreachable or refuses jobs, or a file that could not be written. A
// file is written beside its target and takes its place only when complete,
// so a failure leaves an earlier file of that name as it was. The printer
// keeps its settings, its output file name included.
void DrukDocumentAf(const QTextDocument& document, QPrinter& printer);

// Where the solutions go when the sheets are printed to a file: a free name
// beside it, so that no file is replaced that nobody named. "werkblad.pdf"
// gives "werkblad-oplossingen.pdf", or when that exists
// "werkblad-oplossingen-2.pdf", "-3" and so on.
QString OplossingenBestand(const QString& bestand);
