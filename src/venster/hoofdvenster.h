// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TForm1, the main window: it composes the parts, wires them and keeps
// what belongs to the window itself: creation, activation, the stop
// picture, the close box and the keys that stand for default and cancel
// buttons.
//
// How the parts meet. Everything runs on the event thread, driven by the
// controls' events, the window's activation and the one-second timer.
//   Instellingenpaneel  the settings; reports accepted changes by signals
//   Oefenblad           the sheet, checking, series and points; reads the
//                       settings in force; Herstart is the one restart step
//   Wedstrijd           the timed run: locks the sheet and the settings
//   Werkblad            the print dialog and the printed worksheet, drawn
//                       on row 1 of the sheet at the window's activation
//   Feitenoverzicht     the fact map over the sheet, from the sheet's
//                       fact book; built when first opened
//   Hulp                help box, About panel; binds the help and the
//                       screen reader's texts the rows give
// Each part makes its own controls from its own table; one row holds every
// fact about a control (place, look, help, tooltip, spoken name, key,
// layer). A part is made after the parts it needs, so no pointer is read
// before it is set. The layers are stacked once all controls exist, and
// handlers are connected after every control holds its default, so no
// handler runs while the window is being built. Every handler runs through
// Foutpoort::Veilig, which turns a failed reading into the error box and
// lets the program go on.

#include "activatie.h"
#include "besturingen.h"
#include "printdialoog.h"
#include "besturingsfabriek.h"

#include <QWidget>

#include <memory>

class Feitenoverzicht;
class Hulp;
class Plaatje;
class Instellingenpaneel;
class Oefenblad;
class Wedstrijd;
class Werkblad;
class Wedstrijdbaan;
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
    void Volg(Activatieregels::Gevolg gevolg);
    void VensterstandGewijzigd(Qt::WindowState stand);

    Plaatje* Stopplaatje = nullptr;   // Image4
    Oefenblad* Blad = nullptr;
    Instellingenpaneel* Instellingen = nullptr;
    std::unique_ptr<Wedstrijdbaan> Wedstrijdkoppeling;
    Wedstrijd* Wedstrijddeel = nullptr;
    Werkblad* Werkbladdeel = nullptr;
    Hulp* Hulpdeel = nullptr;
    Feitenoverzicht* Kaart = nullptr;

    Activatieregels Activatie;
    bool BladGetoond = false;             // the first sheet has come
    bool TijdelijkVergroot = false;       // a maximise is being undone; the size is free until it is
};
