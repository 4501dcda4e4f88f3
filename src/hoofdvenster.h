#pragma once
// TForm1, the main window. Everything runs on the event thread, driven by
// the controls' events, the window's activation and the one-second timer.
//
// How the subsystems meet: the settings live in their controls and are
// read once per sum into a SomInstellingen; the sheet's ten rows hold the
// sums as label texts; the points are plain members shown by ToonPunten.
// Each handler runs through Veilig(), which turns a failed reading into
// the error box and lets the program go on.
//
// Build order: the regions are made first, in stacking order (a later
// region lies above an earlier one); then each subsystem fills its region
// from its own tables and takes its handles from Onderdelen; handlers are
// connected last, after every control holds its default, so no handler
// runs while the window is being built.

#include "printdialoog.h"
#include "vormgeving.h"
#include "bladregels.h"

#include <QPointer>
#include <QPrinter>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

struct SomInstellingen;
class Invoerveld;
class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QTimer;
class QWindow;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* ouder = nullptr);
    ~TForm1() override;

    // What the print dialog last handed over, as the print step left it.
    const PrintOverdracht& Printstand() const { return Overdracht; }

protected:
    void showEvent(QShowEvent* gebeurtenis) override;
    void closeEvent(QCloseEvent* gebeurtenis) override;
    bool eventFilter(QObject* doel, QEvent* gebeurtenis) override;

private:
    // Window frame, creation, activation, stop, event routing (hoofdvenster.cpp)
    void BouwVenster();
    void FormCreate();
    void FormActivate();
    void FocusVensterGewijzigd(QWindow* venster);
    void Image4Click();
    void Veilig(const std::function<void()>& handler);
    template <class Zender, class Signaal>
    void Verbind(Zender* zender, Signaal signaal, std::function<void()> handler);

    // The sheet: sums, answers, checking, series and points (oefenblad.cpp)
    struct Rij {
        QLabel* Term1 = nullptr;
        QLabel* Term2 = nullptr;
        Invoerveld* Result = nullptr;
        QLabel* Kontrol = nullptr;
    };
    void BouwOefenblad();
    void VerbindOefenblad();
    void MaakSom(QLabel* term1, QLabel* term2, QLabel* kontrol, QLineEdit* result);
    void NieuweOefening();
    void OefResultClick(int rij);
    void OefResultExit(int rij);
    void OefResultKeyPress(int rij);
    void MaxTerm1Enter();
    void KontroleerClick();
    void KontroleerSom(const QString& antwoord, const QString& term1, QLabel* kontrol, const QString& term2);
    void KontroleerOefening();
    void ToonPunten();
    void NieuweReeks();
    void VolgendeOefeningClick();

    // The settings panel (instellingen.cpp)
    enum class Aanvaarding { Bereik, Decimalen, Timer };
    struct Getalveld {
        Invoerveld* Veld = nullptr;
        QString Oud;            // the text saved by the click (OudeMaxTerm1 ...)
        QString InKracht;       // the last accepted text, the value in force
        bool Bewerkt = false;   // clicked and not yet left
        Aanvaarding Regel = Aanvaarding::Bereik;
    };
    void BouwInstellingen();
    void VerbindInstellingen();
    SomInstellingen HuidigeInstellingen() const;
    std::int32_t Instelling(const Getalveld& veld) const;
    void GetalveldClick(Getalveld& veld);
    void GetalveldKeyPress(Getalveld& veld);
    void GetalveldExit(Getalveld& veld);
    void AanvaardInvoer(Getalveld& veld);
    void TimerMinutenEnter();
    void TekenKeuzeClick(QCheckBox* vak);
    void GeheleGetallenClick();
    void VermenigvuldigtalGroterDanVermenigvuldigerClick();

    // The timed run (wedstrijd.cpp); moments are milliseconds (klok.h)
    void BouwWedstrijd();
    void VerbindWedstrijd();
    void StartknopClick();
    void Timer1Timer();
    void TimerTik();
    void EindeWedstrijd();
    void ZetKloktekst(const QString& tekst);
    int OnbeantwoordAanEinde() const;
    void OKKnop1Click();
    bool WedstrijdToets(const QKeyEvent& toets);
    QLabel* KlokVenster = nullptr;
    QPushButton* OKKnop1 = nullptr;
    QWidget* Uitslag = nullptr;               // Panel3
    QLabel* UitslagPunten = nullptr;          // Label48
    QLabel* UitslagMaximum = nullptr;         // Label49
    QLabel* UitslagPercentage = nullptr;      // Label51
    QWidget* InstellingenGroep = nullptr;     // Instellingen
    QWidget* HelpVak = nullptr;               // Help
    bool TimerLoopt = false;
    std::int64_t EindTijd = 0;

    // The worksheet, its print dialog and printing (werkblad.cpp)
    void BouwWerkblad();
    void VerbindWerkblad();
    void Image3Click();
    void PrintDialoogGesloten();
    void PrintSchriftelijkeOefening();
    void DrukBlad(Blad blad);

    // Help box, About panel (hulp.cpp) and what screen readers read (toegankelijkheid.cpp)
    void BouwHulp();
    void VerbindHulp();
    void HulpMuisBeweging(QWidget* onder);
    void Image1Click();
    void OKKnopClick();
    bool HulpToets(const QKeyEvent& toets);
    void ZetToegankelijkheid();
    QTextEdit* Help = nullptr;
    QWidget* Info = nullptr;
    QPushButton* OKKnop = nullptr;
    QHash<QWidget*, QString> Hulpteksten;   // the help text of every control bound to one

    // Every control made from the tables, by object name.
    Besturingen Onderdelen;

    // Controls the handlers use
    std::array<Rij, 10> Rijen;
    QWidget* BladPaneel = nullptr;            // Panel1
    QLabel* Reeksteller = nullptr;
    QLabel* BehaaldePuntenLabel = nullptr;    // Label6
    QLabel* MaximumPuntenLabel = nullptr;     // Label8
    QPushButton* VolgendeOefening = nullptr;
    QPushButton* Kontroleer = nullptr;
    QPushButton* Startknop = nullptr;
    QCheckBox* Positief = nullptr;
    QCheckBox* Negatief = nullptr;
    QCheckBox* PositiefNegatief = nullptr;
    QCheckBox* GeheleGetallen = nullptr;
    QCheckBox* VermenigvuldigtalGroterDanVermenigvuldiger = nullptr;
    QLabel* NaDeKomma = nullptr;
    QTimer* Timer1 = nullptr;
    Getalveld MaxTerm1;
    Getalveld MaxTerm2;
    Getalveld CijfersNaDeKomma;
    Getalveld TimerMinuten;

    // Program state
    std::int32_t BehaaldePunten = 0;
    std::int32_t VastgelegdePunten = 0;
    std::int32_t MaximumPunten = 0;
    std::int32_t OefeningPunten = 0;
    QString Scheidingsregel;
    PrintOverdracht Overdracht;
    Opgaventabel Opgaven;

    // The worksheet's document, the open print dialog, the current printer
    QTextEdit* RichEdit1 = nullptr;
    QPointer<TPrintDialoog1> PrintDialoog;
    std::unique_ptr<QPrinter> Printer;

    // Activation bookkeeping
    bool Getoond = false;
    bool EersteActivatieGeweest = false;
    bool VorigeWasEigenVenster = false;
    bool ActivatieVerschuldigd = false;   // the print dialog closed; its activation has not come yet
};

template <class Zender, class Signaal>
void TForm1::Verbind(Zender* zender, Signaal signaal, std::function<void()> handler)
{
    connect(zender, signaal, this, [this, handler = std::move(handler)] { Veilig(handler); });
}
