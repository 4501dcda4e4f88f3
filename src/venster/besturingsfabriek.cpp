// SPDX-License-Identifier: GPL-3.0-or-later
#include "besturingsfabriek.h"

#include "plaatjes.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QKeySequence>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextEdit>

#include <algorithm>

namespace Fabriek {

using Vormgeving::Lettertype;
using Vormgeving::Tekst;

namespace {

// What the rows said beyond the look, by control. Kept beside the controls
// rather than as dynamic properties: a property look-up compares the name
// with every property of the class first, for every control at every start.
struct Feiten {
    // Unset is kept apart from an empty text: Hulp() passes nullopt on when no help was ever
    // stored.
    std::optional<QString> Hulp;
    QString Voorvoegsel;
    QString Beschrijving;
    // A combined value of 0 means no key; Maak tests for the same value.
    QKeyCombination Toets = QKeyCombination::fromCombined(0);
    QString Toetsdoel;
    Laag Stapel = Laag::Geen;
    bool EigenForm = false;
};

// Never destroyed: a control may outlive the program's statics.
QHash<const QWidget*, Feiten>& Register()
{
    static auto* register_ = new QHash<const QWidget*, Feiten>;
    return *register_;
}

// Finds the entry of a control or makes an empty one. The clean-up is connected only on that first
// insertion, so a control has one connection however many facts it gets. The reference holds only
// until the table next changes, as an insertion may move the entries: use it at once, as the
// callers do.
Feiten& ZetFeiten(QWidget* widget)
{
    QHash<const QWidget*, Feiten>& alle = Register();
    auto plek = alle.find(widget);
    if (plek == alle.end()) {
        plek = alle.insert(widget, {});
        // A later control at the same address starts with no facts.
        QObject::connect(widget, &QObject::destroyed, [widget] { Register().remove(widget); });
    }
    return *plek;
}

// Gives null for a control without facts and adds no entry, so asking leaves the table as it was.
// The pointer is only looked up, not followed.
const Feiten* LeesFeiten(const QWidget* widget)
{
    const QHash<const QWidget*, Feiten>& alle = Register();
    const auto plek = alle.constFind(widget);
    return plek == alle.constEnd() ? nullptr : &*plek;
}

} // namespace

void ZetLaag(QWidget* widget, Laag laag)
{
    ZetFeiten(widget).Stapel = laag;
}

// Raises the direct children one by one from the lowest layer to the highest, so the last one
// raised ends on top. The list is a copy, which matters because raise() reorders the parent's own
// list of children.
void Stapel(QWidget* venster)
{
    QList<QWidget*> regios = venster->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    const auto laag = [](const QWidget* regio) {
        const Feiten* feiten = LeesFeiten(regio);
        return feiten ? feiten->Stapel : Laag::Geen;
    };
    // The sort must be stable: children in the same layer, Geen included, keep their present order
    // among themselves, also when this runs again.
    std::stable_sort(regios.begin(), regios.end(),
                     [&laag](const QWidget* a, const QWidget* b) { return laag(a) < laag(b); });
    for (QWidget* regio : std::as_const(regios))
        regio->raise();
}

void ZetHulp(QWidget* widget, const char* tekst)
{
    ZetFeiten(widget).Hulp = Tekst(tekst);
}

std::optional<QString> Hulp(const QWidget* widget)
{
    const Feiten* feiten = LeesFeiten(widget);
    return feiten ? feiten->Hulp : std::nullopt;
}

QString Voorvoegsel(const QWidget* widget)
{
    const Feiten* feiten = LeesFeiten(widget);
    return feiten ? feiten->Voorvoegsel : QString();
}

QString Beschrijving(const QWidget* widget)
{
    const Feiten* feiten = LeesFeiten(widget);
    return feiten ? feiten->Beschrijving : QString();
}

void ZetBeschrijving(QWidget* widget, const QString& tekst)
{
    ZetFeiten(widget).Beschrijving = tekst;
}

QKeyCombination Toets(const QWidget* widget)
{
    const Feiten* feiten = LeesFeiten(widget);
    return feiten ? feiten->Toets : QKeyCombination::fromCombined(0);
}

QString Toetsdoel(const QWidget* widget)
{
    const Feiten* feiten = LeesFeiten(widget);
    return feiten ? feiten->Toetsdoel : QString();
}

QString Toetsnaam(QKeyCombination toets)
{
    return QKeySequence(toets).toString(QKeySequence::NativeText);
}

QString Toetsnaam(const QWidget* widget)
{
    return Toetsnaam(Toets(widget));
}

void MarkeerEigenForm(QWidget* venster)
{
    ZetFeiten(venster).EigenForm = true;
}

bool IsEigenForm(const QWidget* venster)
{
    const Feiten* feiten = LeesFeiten(venster);
    return feiten && feiten->EigenForm;
}

void ZetTip(QWidget* widget, const char* tip)
{
    // Milliseconds; without a duration of its own Qt derives one from the length of the text.
    widget->setToolTip(Tekst(tip));
    widget->setToolTipDuration(5000);
}

namespace {

// Maak uses the result without a test for null, so a new Soort needs its case here.
QWidget* NieuweWidget(Soort soort, QWidget* ouder)
{
    switch (soort) {
    case Soort::Label: return new QLabel(ouder);
    case Soort::Veld: return new Invoerveld(ouder);
    case Soort::Regel: return new Regelveld(ouder);
    case Soort::Getalveld: return new QSpinBox(ouder);
    case Soort::Vinkje: return new Vinkje(ouder);
    case Soort::LinksVinkje: return new LinksVinkje(ouder);
    case Soort::Knop: {
        // A push button with the focus is pressed by Enter, as on a dialog.
        auto* knop = new QPushButton(ouder);
        // Qt turns this on by itself only for a button that has a QDialog above it.
        knop->setAutoDefault(true);
        return knop;
    }
    case Soort::Paneel: return new Paneel(ouder);
    case Soort::Groep: return new QGroupBox(ouder);
    case Soort::Plaatje: return new Plaatje(ouder);
    case Soort::Tekstvak: return new QTextEdit(ouder);
    case Soort::Tabel: return new QTableWidget(ouder);
    }
    return nullptr;
}

// The first class that fits decides: a Plaatje is set as a label, check boxes as buttons. A spin
// box, text box or table matches none, and its text is dropped silently.
void ZetTekst(QWidget* widget, const QString& tekst)
{
    if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(tekst);
    else if (auto* veld = qobject_cast<QLineEdit*>(widget))
        veld->setText(tekst);
    else if (auto* knop = qobject_cast<QAbstractButton*>(widget))
        knop->setText(tekst);
    else if (auto* groep = qobject_cast<QGroupBox*>(widget))
        groep->setTitle(tekst);
    else if (auto* paneel = qobject_cast<Paneel*>(widget))
        paneel->setOpschrift(tekst);
}

void ZetLetter(QWidget* widget, const Letter& letter)
{
    // Without a family the control keeps the font it inherits.
    if (letter.Familie)
        widget->setFont(Lettertype(letter));
}

// A colour of 0 means not given and leaves the palette as it is. Black therefore has to carry its
// alpha, 0xff000000, to count as a colour; fromRgb then ignores that alpha.
void ZetKleuren(QWidget* widget, QRgb kleur, QRgb achtergrond, bool tekstvlak)
{
    QPalette palet = widget->palette();
    if (kleur) {
        palet.setColor(QPalette::WindowText, QColor::fromRgb(kleur));
        if (tekstvlak)
            palet.setColor(QPalette::Text, QColor::fromRgb(kleur));
        if (qobject_cast<QPushButton*>(widget))
            palet.setColor(QPalette::ButtonText, QColor::fromRgb(kleur));
    }
    // Fields paint their Base; containers fill with Window and leave Base
    // to the check boxes they hold.
    if (achtergrond) {
        palet.setColor(tekstvlak ? QPalette::Base : QPalette::Window, QColor::fromRgb(achtergrond));
        // A container shows its parent through unless it fills itself, while a text area already
        // paints its own Base.
        widget->setAutoFillBackground(!tekstvlak);
    }
    widget->setPalette(palet);
}

// Windowed controls show the arrow; labels take their parent's cursor.
void ZetFocusEnCursor(QWidget* widget, Soort soort, unsigned eigenschappen)
{
    switch (soort) {
    case Soort::Label:
        break;
    case Soort::Paneel:
    case Soort::Groep:
    case Soort::Plaatje:
        widget->setFocusPolicy(Qt::NoFocus);
        widget->setCursor(Qt::ArrowCursor);
        break;
    case Soort::Tekstvak:
        // Focus comes by click or from the program; Tab passes the control by.
        widget->setFocusPolicy(Qt::ClickFocus);
        // The viewport covers the inside of a text box and has a cursor of its own, so setting the
        // one on the widget is not enough.
        static_cast<QTextEdit*>(widget)->viewport()->setCursor(Qt::ArrowCursor);
        widget->setCursor(Qt::ArrowCursor);
        break;
    default:
        widget->setFocusPolicy(Qt::ClickFocus);
        widget->setCursor(Qt::ArrowCursor);
        break;
    }
    // Comes after the switch to replace the arrow, and gives a label a cursor too. With both flags
    // set Cirkel wins.
    if (eigenschappen & (Verboden | Cirkel)) {
        const QCursor cursor = (eigenschappen & Cirkel) ? QCursor(Qt::ForbiddenCursor) : Plaatjes::GeenDropCursor();
        widget->setCursor(cursor);
        if (auto* tekstvak = qobject_cast<QTextEdit*>(widget))
            tekstvak->viewport()->setCursor(cursor);
    }
}

} // namespace

// Builds one control from its row and returns it, owned by its parent. Optional facts are stored
// only when the row has them, so a plain control takes no place in the table.
QWidget* Maak(const Besturing& rij, QWidget* ouder)
{
    QWidget* widget = NieuweWidget(rij.Aard, ouder);
    widget->setObjectName(QString::fromLatin1(rij.Naam));
    widget->setGeometry(rij.Plaats.Links, rij.Plaats.Boven, rij.Plaats.Breedte, rij.Plaats.Hoogte);
    ZetLetter(widget, rij.Lettertype);
    // The last argument is true for the kinds that paint Base, which sends the background to that
    // role instead of Window.
    ZetKleuren(widget, rij.Voorgrond, rij.Achtergrond,
               rij.Aard == Soort::Veld || rij.Aard == Soort::Regel || rij.Aard == Soort::Getalveld || rij.Aard == Soort::Tekstvak
                   || rij.Aard == Soort::Tabel);
    ZetFocusEnCursor(widget, rij.Aard, rij.Eigenschappen);
    if (rij.Tekst)
        ZetTekst(widget, Tekst(rij.Tekst));
    // Holds for a Plaatje as well, being a QLabel. Rechts goes before Midden when a row has both.
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        const Qt::Alignment horizontaal = (rij.Eigenschappen & Rechts) ? Qt::AlignRight
            : (rij.Eigenschappen & Midden)                            ? Qt::AlignHCenter
                                                                      : Qt::AlignLeft;
        label->setAlignment(horizontaal | Qt::AlignTop);
        label->setWordWrap(rij.Eigenschappen & Afbreken);
    }
    if (auto* vinkje = qobject_cast<QCheckBox*>(widget))
        vinkje->setChecked(rij.Eigenschappen & Aangevinkt);
    // Only hiding is done explicitly: such a control stays hidden when its parent is shown, while
    // the others appear along with it.
    if (rij.Eigenschappen & Verborgen)
        widget->setVisible(false);
    if (rij.Tip)
        ZetTip(widget, rij.Tip);
    if (rij.Spreeknaam)
        widget->setAccessibleName(Tekst(rij.Spreeknaam));
    if (rij.Hulp)
        ZetHulp(widget, rij.Hulp);
    if (rij.Voorvoegsel)
        ZetFeiten(widget).Voorvoegsel = Tekst(rij.Voorvoegsel);
    if (rij.Beschrijving)
        ZetFeiten(widget).Beschrijving = Tekst(rij.Beschrijving);
    if (rij.Toets.toCombined())
        ZetFeiten(widget).Toets = rij.Toets;
    if (rij.Toetsdoel)
        ZetFeiten(widget).Toetsdoel = Tekst(rij.Toetsdoel);
    if (auto* paneel = qobject_cast<Paneel*>(widget))
        paneel->setStijl(rij.Rand);
    if (rij.Stapel != Laag::Geen)
        ZetLaag(widget, rij.Stapel);
    // Last, so that the row's receiver gets a finished control, and handlers it connects do not
    // hear the text and the check mark being set above.
    rij.In(widget);
    return widget;
}

// The order of the rows counts: Qt puts a later child above its earlier siblings, and Stapel keeps
// that order within a layer.
void MaakAlle(std::initializer_list<Besturing> tabel, QWidget* ouder)
{
    for (const Besturing& rij : tabel)
        Maak(rij, ouder);
}

} // namespace Fabriek
