#pragma once
// TForm1, the main window. Everything runs on the event thread, driven by
// the controls' events, the window's activation and the one-second timer.
// The settings live in their controls and are read when a sheet is made;
// the sheet's ten rows hold the sums as label texts; the points are plain
// members shown by ToonPunten. Each handler runs through Veilig(), which
// turns a failed reading into the error box and lets the program go on.

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>

class Invoerveld;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QWindow;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* ouder = nullptr);
    ~TForm1() override;

protected:
    void showEvent(QShowEvent* gebeurtenis) override;
    void closeEvent(QCloseEvent* gebeurtenis) override;

private:
    // Window frame, creation, activation, stop, event routing (hoofdvenster.cpp)
    void BouwVenster();
    void FormCreate();
    void FormActivate();
    void FocusVensterGewijzigd(QWindow* venster);
    void Image4Click();
    void PrintSchriftelijkeOefening();
    void Veilig(const std::function<void()>& handler);
    template <class Zender, class Signaal>
    void Verbind(Zender* zender, Signaal signaal, std::function<void()> handler);

    // The sheet: sums, answers, checking, series and points (oefenblad.cpp)
    struct Rij {
        QLabel* term1 = nullptr;
        QLabel* term2 = nullptr;
        Invoerveld* result = nullptr;
        QLabel* kontrol = nullptr;
    };
    void BouwOefenblad();
    void MaakSom(QLabel* term1, QLabel* term2, QLabel* kontrol, QLineEdit* result);
    QString MaakGetal(std::int32_t grootste);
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
        Invoerveld* veld = nullptr;
        QString oud;            // the text saved by the click (OudeMaxTerm1 ...)
        QString aanvaard;       // the last accepted text, the value in force
        bool bewerkt = false;   // clicked and not yet left
        Aanvaarding aanvaarding = Aanvaarding::Bereik;
    };
    void BouwInstellingen();
    std::int32_t Instelling(const Getalveld& veld) const;
    void GetalveldClick(Getalveld& veld);
    void GetalveldKeyPress(Getalveld& veld);
    void GetalveldExit(Getalveld& veld);
    void Aanvaard(Getalveld& veld);
    void TimerMinutenEnter();
    void TekenKeuzeClick(QCheckBox* vak);
    void GeheleGetallenClick();
    void VermenigvuldigtalGroterDanVermenigvuldigerClick();

    // The timed run, the worksheet and the help (wedstrijd.cpp, werkblad.cpp, hulp.cpp)
    void BouwWedstrijd();
    void BouwHulp();

    // Controls
    std::array<Rij, 10> rijen_;
    QLabel* Reeksteller = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label8 = nullptr;
    QPushButton* VolgendeOefening = nullptr;
    QPushButton* Kontroleer = nullptr;
    QPushButton* Startknop = nullptr;
    QWidget* Panel1 = nullptr;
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

    // Activation bookkeeping
    bool getoond_ = false;
    bool eersteActivatieGeweest_ = false;
    bool vorigeWasEigenVenster_ = false;
};

template <class Zender, class Signaal>
void TForm1::Verbind(Zender* zender, Signaal signaal, std::function<void()> handler)
{
    connect(zender, signaal, this, [this, handler = std::move(handler)] { Veilig(handler); });
}
