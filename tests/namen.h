// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every control a test reaches, by its object name, each name once and
// typed with the control's class: a rename is one edit here, and a test
// that takes a control for something else does not compile. The screen
// reader tests (schermlezer/) find controls by what is spoken instead.

#include <QByteArray>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QString>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

template <class T>
struct Objectnaam {
    using Soort = T;
    QString Tekst;
    operator QString() const { return Tekst; }
};

// A data row named after its control, for a test that reads the control
// from its row's name.
template <class T>
QByteArray Rijlabel(const Objectnaam<T>& naam)
{
    return naam.Tekst.toLatin1();
}

namespace Naam {

template <class T>
Objectnaam<T> Noem(const char* tekst)
{
    return {QString::fromLatin1(tekst)};
}

// The main window.
inline const auto Form1 = Noem<QWidget>("Form1");
inline const auto Image4 = Noem<QLabel>("Image4");

// The settings.
inline const auto Instellingen = Noem<QWidget>("Instellingen");
inline const auto Label1 = Noem<QLabel>("Label1");
inline const auto Label3 = Noem<QLabel>("Label3");
inline const auto Label4 = Noem<QLabel>("Label4");
inline const auto MaxTerm1 = Noem<QLineEdit>("MaxTerm1");
inline const auto MaxTerm2 = Noem<QLineEdit>("MaxTerm2");
inline const auto TimerMinuten = Noem<QLineEdit>("TimerMinuten");
inline const auto CijfersNaDeKomma = Noem<QLineEdit>("CijfersNaDeKomma");
inline const auto NaDeKomma = Noem<QLabel>("NaDeKomma");
inline const auto RadioGroup1 = Noem<QWidget>("RadioGroup1");
inline const auto Positief = Noem<QCheckBox>("Positief");
inline const auto Negatief = Noem<QCheckBox>("Negatief");
inline const auto PositiefNegatief = Noem<QCheckBox>("PositiefNegatief");
inline const auto Groep1 = Noem<QWidget>("Groep1");
inline const auto GeheleGetallen = Noem<QCheckBox>("GeheleGetallen");
inline const auto VermenigvuldigtalGroterDanVermenigvuldiger =
    Noem<QCheckBox>("VermenigvuldigtalGroterDanVermenigvuldiger");
inline const auto TafelsLabel = Noem<QLabel>("TafelsLabel");
inline const auto Tafels = Noem<QLineEdit>("Tafels");
inline const auto HerhaalFouten = Noem<QCheckBox>("HerhaalFouten");
inline const auto Image3 = Noem<QLabel>("Image3");
inline const auto Image1 = Noem<QLabel>("Image1");

// The sheet and its points.
inline const auto Label36 = Noem<QLabel>("Label36");
inline const auto Reeksteller = Noem<QLabel>("Reeksteller");
inline const auto Panel1 = Noem<QWidget>("Panel1");
inline const auto Label38 = Noem<QLabel>("Label38");
inline const auto Kontroleer = Noem<QPushButton>("Kontroleer");
inline const auto VolgendeOefening = Noem<QPushButton>("VolgendeOefening");
inline const auto Panel2 = Noem<QWidget>("Panel2");
inline const auto Label41 = Noem<QLabel>("Label41");
inline const auto Label6 = Noem<QLabel>("Label6");
inline const auto Label14 = Noem<QLabel>("Label14");
inline const auto Label8 = Noem<QLabel>("Label8");
inline const auto Label40 = Noem<QLabel>("Label40");

// A row of the sheet, 1 to 10.
inline QString Rijnaam(const char* deel, int rij)
{
    return QStringLiteral("Oef%1").arg(rij) + QLatin1String(deel);
}
inline Objectnaam<QLabel> Nummer(int rij) { return {Rijnaam("Nummer", rij)}; }
inline Objectnaam<QLabel> Term1(int rij) { return {Rijnaam("Term1", rij)}; }
inline Objectnaam<QLabel> Maal(int rij) { return {Rijnaam("Maal", rij)}; }
inline Objectnaam<QLabel> Term2(int rij) { return {Rijnaam("Term2", rij)}; }
inline Objectnaam<QLabel> Is(int rij) { return {Rijnaam("Is", rij)}; }
inline Objectnaam<QLineEdit> Result(int rij) { return {Rijnaam("Result", rij)}; }
inline Objectnaam<QLabel> Kontrol(int rij) { return {Rijnaam("Kontrol", rij)}; }

// The timed run.
inline const auto Timer1 = Noem<QTimer>("Timer1");
inline const auto KlokVenster = Noem<QLabel>("KlokVenster");
inline const auto Startknop = Noem<QPushButton>("Startknop");
inline const auto OKKnop1 = Noem<QPushButton>("OKKnop1");
inline const auto Panel3 = Noem<QWidget>("Panel3");
inline const auto Label47 = Noem<QLabel>("Label47");
inline const auto Label48 = Noem<QLabel>("Label48");
inline const auto Label50 = Noem<QLabel>("Label50");
inline const auto Label49 = Noem<QLabel>("Label49");
inline const auto Label51 = Noem<QLabel>("Label51");
inline const auto Label52 = Noem<QLabel>("Label52");

// The worksheet and the print dialog (its Panel1, Label1 and OKKnop share
// their names with the main window's).
inline const auto RichEdit1 = Noem<QTextEdit>("RichEdit1");
inline const auto PrintDialoog1 = Noem<QWidget>("PrintDialoog1");
inline const auto PrinterSetupDialog1 = Noem<QWidget>("PrinterSetupDialog1");
inline const auto Edit1 = Noem<QLineEdit>("Edit1");
inline const auto CheckBox1 = Noem<QCheckBox>("CheckBox1");
inline const auto OKKnop = Noem<QPushButton>("OKKnop");
inline const auto CancelKnop = Noem<QPushButton>("CancelKnop");
inline const auto AantalBladenLabel = Noem<QLabel>("AantalBladenLabel");
inline const auto AantalBladen = Noem<QSpinBox>("AantalBladen");
inline const auto BladcodeLabel = Noem<QLabel>("BladcodeLabel");
inline const auto Bladcode = Noem<QLineEdit>("Bladcode");
inline const auto Bladcodefout = Noem<QLabel>("Bladcodefout");

// Help, the About panel and the fact map.
inline const auto Help = Noem<QTextEdit>("Help");
inline const auto Melding = Noem<QWidget>("Melding");
inline const auto Info = Noem<QWidget>("Info");
inline const auto Label2 = Noem<QLabel>("Label2");
inline const auto Label42 = Noem<QLabel>("Label42");
inline const auto Label43 = Noem<QLabel>("Label43");
inline const auto Label44 = Noem<QLabel>("Label44");
inline const auto Label45 = Noem<QLabel>("Label45");
inline const auto Label46 = Noem<QLabel>("Label46");
inline const auto Image2 = Noem<QLabel>("Image2");
inline const auto Kaartknop = Noem<QPushButton>("Kaartknop");
inline const auto Kaartpaneel = Noem<QWidget>("Kaartpaneel");
inline const auto KaartTitel = Noem<QLabel>("KaartTitel");
inline const auto Feitenkaart = Noem<QWidget>("Feitenkaart");
inline const auto KaartLegenda = Noem<QLabel>("KaartLegenda");
inline const auto KaartSluiten = Noem<QPushButton>("KaartSluiten");

} // namespace Naam
