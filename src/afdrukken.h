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

// A print job that could not start; what() is the platform's reason.
class AfdrukFout : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Prints the document as one job over the whole printable area of the
// printer's page, page after page as needed. Throws AfdrukFout when the job
// cannot start.
void DrukDocumentAf(const QTextDocument& document, QPrinter& printer);

// Where the solutions go when the sheets are printed to a file, so that the
// second job does not overwrite the first: "werkblad.pdf" gives
// "werkblad-oplossingen.pdf".
QString OplossingenBestand(const QString& bestand);
