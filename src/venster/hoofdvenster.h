#pragma once
// TForm1, the main window: it builds the regions, composes the parts and
// keeps what belongs to the window itself: creation, activation, the stop
// picture, the close box and the keys that stand for default and cancel
// buttons.
//
// How the parts meet. Everything runs on the event thread, driven by the
// controls' events, the window's activation and the one-second timer.
//   Oefenblad           the sheet, checking, series and points
//   Instellingenpaneel  the settings; an accepted change restarts the
//                       series through the sheet's NieuweOefening and
//                       NieuweReeks; the sheet reads the values in force
//   Wedstrijd           the timed run, on the sheet and the settings
//   Werkblad            the print dialog and the printed worksheet, drawn
//                       on row 1 of the sheet at the window's activation
//   Hulp                help box, tooltips, About panel, accessible names
// Each part fills its own region from its own tables. The regions are made
// first, in stacking order (a later region lies above an earlier one); the
// parts are made in the order above, the help last because it binds texts
// to everybody's controls; handlers are connected after every control holds
// its default, so no handler runs while the window is being built. Every
// handler runs through Foutpoort::Veilig, which turns a failed reading into
// the error box and lets the program go on.

#include "besturingen.h"
#include "printdialoog.h"
#include "vormgeving.h"

#include <QWidget>

class Hulp;
class Instellingenpaneel;
class Oefenblad;
class Wedstrijd;
class Werkblad;
class QWindow;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* ouder = nullptr);
    ~TForm1() override;

    // What the print dialog last handed over, as the print step left it.
    const PrintOverdracht& Printstand() const;

protected:
    void showEvent(QShowEvent* gebeurtenis) override;
    void resizeEvent(QResizeEvent* gebeurtenis) override;
    void closeEvent(QCloseEvent* gebeurtenis) override;
    bool eventFilter(QObject* doel, QEvent* gebeurtenis) override;

private:
    void BouwVenster();
    void FormCreate();
    void FormActivate();
    void FocusVensterGewijzigd(QWindow* venster);
    void PrintDialoogGesloten();
    void Image4Click();
    void EersteActivatieAlsNiemandActiveert();
    void VensterstandGewijzigd(Qt::WindowState stand);

    // Every control made from the tables, by object name.
    Besturingen Onderdelen;
    Oefenblad* Blad = nullptr;
    Instellingenpaneel* Instellingen = nullptr;
    Wedstrijd* Timer = nullptr;
    Werkblad* Schriftelijk = nullptr;
    Hulp* Uitleg = nullptr;

    // Activation bookkeeping
    bool Getoond = false;
    bool EersteActivatieGeweest = false;
    bool VorigeWasEigenVenster = false;
    bool ActivatieVerschuldigd = false;   // the print dialog closed; its activation has not come yet
    bool TijdelijkVergroot = false;       // a maximise is being undone; the size is free until it is
};
