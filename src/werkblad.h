#pragma once
// The written worksheet: forty sums in two columns of twenty, its
// companion with the solutions, and printing a plain text document over
// the whole printable area of a page.

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

class QFont;
class QPrinter;
class QString;
class QTextDocument;

// One sum of the worksheet, as its four texts.
struct Opgave {
    std::string Vermenigvuldigtal;
    std::string Teken;
    std::string Vermenigvuldiger;
    std::string Product;
};

// Records 1 to 20 make the left column, 21 to 40 the right one.
using Opgaventabel = std::array<Opgave, 40>;

// Which sheet a print pass makes.
enum class Blad { Werkblad = 1, Oplossingen = 2 };

// The lines of one sheet, top to bottom: 56 for the worksheet, 55 for the
// solutions sheet. Tabs stay in the text; the document's tab stops line up
// the bars of the row lines and of the separator line.
std::vector<std::string> BladRegels(const Opgaventabel& opgaven, Blad blad, const std::string& titel,
                                    const std::string& scheidingsregel);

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
