// SPDX-License-Identifier: GPL-3.0-or-later
#include "feitenkaart.h"

#include "besturingen.h"
#include "feiten.h"
#include "foutpoort.h"
#include "getallen.h"
#include "hoogcontrast.h"
#include "oefenblad.h"
#include "tekst.h"
#include "besturingsfabriek.h"
#include "vormgeving.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>

namespace {

// Numbers up to this one get a row and a column each; larger ones share
// the last row or column, so a large range still fits on one map.
constexpr std::int32_t Grens = 20;
constexpr std::int32_t Kleinste = 10;

struct Soortbeeld {
    const char* Teken;   // readable without colour
    QRgb Grond;
    QRgb Tekst;
};

Soortbeeld BeeldVan(Feitsoort soort)
{
    switch (soort) {
    case Feitsoort::NietGemaakt: return {"", qRgb(255, 255, 255), qRgb(0, 0, 0)};
    case Feitsoort::Goed: return {"\u2713", qRgb(198, 239, 206), qRgb(0, 80, 0)};
    case Feitsoort::Fout: return {"\u2717", qRgb(255, 199, 206), qRgb(140, 0, 0)};
    case Feitsoort::FoutDanGoed: return {"\u2717\u2713", qRgb(255, 235, 156), qRgb(110, 60, 0)};
    }
    return {"", 0, 0};
}

// The high-contrast look keeps the marks and drops the tinted grounds: its
// own ground, its shades of right and wrong.
Soortbeeld BeeldVan(Feitsoort soort, Contrastvorm vorm)
{
    Soortbeeld beeld = BeeldVan(soort);
    if (const Hoogcontrast::Kleuren* kleuren = Hoogcontrast::KleurenVan(vorm)) {
        beeld.Grond = kleuren->Grond;
        beeld.Tekst = soort == Feitsoort::Goed ? kleuren->Goed : soort == Feitsoort::Fout ? kleuren->Fout : kleuren->Tekst;
    }
    return beeld;
}

// The numbers of the rows or the columns: 0 to the largest met (at least
// 10), with one shared line for all above the limit.
struct As {
    std::int32_t Laatste;   // the last number with a line of its own
    bool Meer;              // a shared line follows for the larger ones

    int Lijnen() const { return Laatste + 1 + (Meer ? 1 : 0); }
    std::pair<std::int32_t, std::int32_t> Bereik(int lijn) const
    {
        return lijn <= Laatste ? std::pair{lijn, lijn}
                               : std::pair{Grens + 1, std::numeric_limits<std::int32_t>::max()};
    }
    QString Kop(int lijn) const
    {
        return lijn <= Laatste ? QString::number(lijn) : QStringLiteral("> %1").arg(Grens);
    }
    QString Gesproken(int lijn) const
    {
        return lijn <= Laatste ? QString::number(lijn) : QStringLiteral("meer dan %1").arg(Grens);
    }
};

// Draws the cell as it is and, on the cell the pupil is on, a thick frame
// in place of the thin dotted focus line.
class Celtekenaar : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* schilder, const QStyleOptionViewItem& optie, const QModelIndex& index) const override
    {
        QStyleOptionViewItem zonderFocus(optie);
        zonderFocus.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(schilder, zonderFocus, index);
        if (!(optie.state & QStyle::State_HasFocus))
            return;
        schilder->save();
        const QColor kleur = Hoogcontrast::Huidig() == Contrastvorm::Gewoon ? QColor::fromRgb(Kleur::Marineblauw)
                                                                            : optie.palette.color(QPalette::Highlight);
        schilder->setPen(QPen(kleur, 3));
        schilder->drawRect(optie.rect.adjusted(1, 1, -2, -2));
        schilder->restore();
    }
};

As AsTot(std::int32_t grootste)
{
    return {std::clamp(grootste, Kleinste, Grens), grootste > Grens};
}

} // namespace

Feitenoverzicht::Feitenoverzicht(Oefenblad& blad, QWidget* venster)
    : QObject(venster)
    , Blad(blad)
    , Venster(venster)
{
    Fabriek::Maak({.Naam = "Kaartknop", .Aard = Soort::Knop, .Plaats = {687, 455, 177, 23}, .Tekst = "FEITENKAART",
                      .Lettertype = {"Arial", 16, Vet}, .Voorgrond = Kleur::Marineblauw,
                      .Hulp = "\nEen muisklik op deze knop toont de feitenkaart: welke sommen van de tafels al goed "
                              "of fout gemaakt zijn sinds het programma startte.\nGroen \u2713 is goed, rood \u2717 "
                              "is fout, geel \u2717\u2713 is eerst fout en dan goed.",
                      .Tip = "Toon welke sommen je al kent.", .Spreeknaam = "Feitenkaart", .Toets = Qt::Key_F10, .Toetsdoel = "feitenkaart",
                      .Stapel = Laag::Blad, .In = Kaartknop},
                     venster);
}

void Feitenoverzicht::Verbind()
{
    Foutpoort::Verbind(Venster, Kaartknop, &QPushButton::clicked, this, [this] { KaartknopClick(); });
    connect(&Blad, &Oefenblad::feitenBijgewerkt, this, [this] {
        if (IsOpen())
            Vul();
    });
    // The map stands for a look over the sheet: the focus going anywhere
    // else (a key, a click) closes it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* oud, QWidget* nieuw) {
        // The button takes the focus as it is clicked or its key pressed:
        // where the pupil was is the field it came from.
        if (nieuw == Kaartknop && oud && !(KaartPaneel && KaartPaneel->isAncestorOf(oud)))
            VorigeFocus = oud;
        if (IsOpen() && nieuw && nieuw != Kaartknop && nieuw->window() == Venster && !KaartPaneel->isAncestorOf(nieuw))
            Sluit(false);
    });
}

bool Feitenoverzicht::IsOpen() const
{
    return KaartPaneel && KaartPaneel->isVisible();
}

void Feitenoverzicht::KaartknopClick()
{
    if (IsOpen()) {
        Sluit(true);
        return;
    }
    if (!KaartPaneel)
        Bouw();
    if (QWidget* focus = Venster->focusWidget(); focus != Kaartknop)
        VorigeFocus = focus;
    Vul();
    KaartPaneel->show();
    KaartPaneel->raise();
    // A real move, so an answer being typed is tidied as on any exit.
    Kaart->setFocus(Qt::OtherFocusReason);
    // The cell is made current once the table has the focus, so a screen
    // reader hears the cell and not only the table.
    const QModelIndex cel = Kaart->currentIndex();
    Kaart->setCurrentIndex(QModelIndex());
    Kaart->setCurrentIndex(cel);
}

void Feitenoverzicht::Bouw()
{
    QLabel* legenda = nullptr;
    Fabriek::Maak({.Naam = "Kaartpaneel", .Aard = Soort::Paneel, .Plaats = {24, 134, 841, 314},
                      .Achtergrond = Kleur::InactiefOpschrift, .Hulp = "", .Spreeknaam = "Feitenkaart",
                      .Rand = {.Buiten = Paneel::Rand::Verhoogd, .BevelBreedte = 3, .EnkeleLijn = true},
                      .In = KaartPaneel},
                     Venster);
    KaartPaneel->hide();
    Fabriek::MaakAlle({
        {.Naam = "KaartTitel", .Plaats = {16, 8, 560, 20},
         .Tekst = "Feitenkaart: rij = vermenigvuldigtal, kolom = vermenigvuldiger",
         .Lettertype = {"MS Sans Serif", 13, Vet | Schuin}, .Voorgrond = Kleur::Marineblauw},
        {.Naam = "Feitenkaart", .Aard = Soort::Tabel, .Plaats = {16, 30, 528, 270},
         .Lettertype = {"MS Sans Serif", 13, Vet}, .Voorgrond = Kleur::Zwart, .Achtergrond = Kleur::Venster,
         .Hulp = "De feitenkaart: elke rij is een vermenigvuldigtal, elke kolom een vermenigvuldiger.\nGroen \u2713: "
                 "goed. Rood \u2717: fout. Geel \u2717\u2713: eerst fout, dan goed. Leeg: nog niet gemaakt.",
         .Spreeknaam = "Feitenkaart", .In = Kaart},
        {.Naam = "KaartLegenda", .Plaats = {600, 30, 225, 200},
         .Tekst = "\u2713  goed\n\n\u2717  fout\n\n\u2717\u2713  eerst fout, dan goed\n\nleeg: nog niet gemaakt\n\n"
                  "Enkel sommen met gehele getallen; het teken telt niet mee.",
         .Lettertype = {"MS Sans Serif", 13, Vet}, .Voorgrond = Kleur::Zwart, .Eigenschappen = Afbreken,
         .In = legenda},
        {.Naam = "KaartSluiten", .Aard = Soort::Knop, .Plaats = {640, 270, 150, 25}, .Tekst = "SLUITEN",
         .Lettertype = {"Arial", 16, Vet}, .Voorgrond = Kleur::Marineblauw,
         .Hulp = "\nSluit de feitenkaart (ook met Escape).", .Tip = "Sluit de feitenkaart.",
         .Spreeknaam = "Feitenkaart sluiten", .In = Sluitknop},
    }, KaartPaneel);
    legenda->resize(legenda->width(), legenda->heightForWidth(legenda->width()));
    Kaart->setFocusPolicy(Qt::StrongFocus);
    Kaart->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // No selection fill: it would hide the colour of the cell the pupil is
    // on. A frame shows where that is.
    Kaart->setSelectionMode(QAbstractItemView::NoSelection);
    Kaart->setItemDelegate(new Celtekenaar(Kaart));
    Kaart->setTabKeyNavigation(false);
    Kaart->horizontalHeader()->setDefaultSectionSize(44);
    Kaart->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Kaart->verticalHeader()->setDefaultSectionSize(22);
    Kaart->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Kaart->verticalHeader()->setMinimumWidth(40);
    Kaart->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    Foutpoort::Verbind(Venster, Sluitknop, &QPushButton::clicked, this, [this] { Sluit(true); });
    emit gebouwd(KaartPaneel);
}

void Feitenoverzicht::Vul()
{
    const Feitenboek& boek = Blad.Feiten();
    const auto [grootsteA, grootsteB] = boek.Grootste();
    const As rijen = AsTot(grootsteA);
    const As kolommen = AsTot(grootsteB);
    const int huidigeRij = std::max(Kaart->currentRow(), 0);
    const int huidigeKolom = std::max(Kaart->currentColumn(), 0);
    Kaart->setRowCount(rijen.Lijnen());
    Kaart->setColumnCount(kolommen.Lijnen());
    for (int k = 0; k < kolommen.Lijnen(); ++k)
        Kaart->setHorizontalHeaderItem(k, new QTableWidgetItem(kolommen.Kop(k)));
    for (int r = 0; r < rijen.Lijnen(); ++r) {
        Kaart->setVerticalHeaderItem(r, new QTableWidgetItem(rijen.Kop(r)));
        const auto [laagA, hoogA] = rijen.Bereik(r);
        for (int k = 0; k < kolommen.Lijnen(); ++k) {
            const auto [laagB, hoogB] = kolommen.Bereik(k);
            const Feitstand stand = boek.Samen({laagA, laagB}, {hoogA, hoogB});
            const Soortbeeld beeld = BeeldVan(SoortVan(stand), Hoogcontrast::Huidig());
            auto* cel = new QTableWidgetItem(QString::fromUtf8(beeld.Teken));
            cel->setTextAlignment(Qt::AlignCenter);
            cel->setBackground(QColor::fromRgb(beeld.Grond));
            cel->setForeground(QColor::fromRgb(beeld.Tekst));
            // "7 keer 8: 2 keer goed, 1 keer fout", as a pupil hears it.
            QString voorlezing = NaarQt(Voorlezing(laagA, laagB, stand));
            if (laagA != hoogA || laagB != hoogB) {
                voorlezing.replace(0, voorlezing.indexOf(QLatin1Char(':')),
                                   rijen.Gesproken(r) + QStringLiteral(" keer ") + kolommen.Gesproken(k));
            }
            cel->setData(Qt::AccessibleTextRole, voorlezing);
            cel->setToolTip(voorlezing);
            Kaart->setItem(r, k, cel);
        }
    }
    Kaart->setCurrentCell(std::min(huidigeRij, rijen.Lijnen() - 1), std::min(huidigeKolom, kolommen.Lijnen() - 1));
}

void Feitenoverzicht::Sluit(bool focusTerug)
{
    // The focus goes back before the map hides: hiding the control that has
    // it would pass it on to the next field, and enter that one.
    if (focusTerug && VorigeFocus && VorigeFocus->isVisible() && VorigeFocus->isEnabled()) {
        // Back as from a popup: the field the pupil was in is not entered
        // anew, so its enter rule does not run (VOLGENDE OEFENING stays).
        VorigeFocus->setFocus(Qt::PopupFocusReason);
    } else if (focusTerug) {
        Blad.FocusEersteAntwoord();
    }
    KaartPaneel->hide();
}

bool Feitenoverzicht::Toets(const QKeyEvent& toets)
{
    if (!IsEscape(toets) || !IsOpen())
        return false;
    Sluit(true);
    return true;
}
