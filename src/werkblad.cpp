#include "hoofdvenster.h"

// Runs after every new sheet on activation; it has nothing to print until
// the print dialog hands over a confirmed worksheet.
void TForm1::PrintSchriftelijkeOefening()
{
}
