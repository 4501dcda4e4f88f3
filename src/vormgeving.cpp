/*
 * Turns table rows into placed and styled widgets, and draws the program's pictures in code. Maak
 * creates the widget for a row's Soort, then applies name, place, font, colours, cursor, text and
 * flags; MaakAlle does so for a whole table and collects the results in a Besturingen, which finds
 * them again by object name. The pictures share one helper that sets up a transparent pixmap and a
 * painter.
 */
#include "vormgeving.h"

#include "besturingen.h"

#include <QFont>
#include <QFontMetrics>
#include <QCheckBox>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QTextEdit>

#include <mutex>

// The object name is read here, once, so it must be set before; a later rename does not change the
// key. A name already present is replaced, and the earlier widget can no longer be found through
// this collection.
void Besturingen::Voeg(QWidget* widget)
{
    Widgets.insert(widget->objectName(), widget);
}

// Where both hold the same name, the entry of andere wins.
void Besturingen::Voeg(const Besturingen& andere)
{
    Widgets.insert(andere.Widgets);
}

// An unknown name gives null.
QWidget* Besturingen::Zoek(const char* naam) const
{
    return Widgets.value(QString::fromLatin1(naam));
}

// qFatal ends the program, so nothing after a call to this runs.
void Besturingen::Ontbreekt(const char* naam, const char* soort)
{
    qFatal("no control %s of kind %s was made", naam, soort);
}

namespace Vormgeving {

void RegistreerLettertypen()
{
    // The substitution table belongs to the whole process, so filling it once is enough; later
    // calls return without touching it.
    static std::once_flag eenmaal;
    std::call_once(eenmaal, [] {
        // Metric-compatible stand-ins keep the fixed-size labels and the
        // worksheet columns lined up; fontconfig alone would pick wider faces.
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {QStringLiteral("Liberation Sans")});
        QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans")});
        QFont::insertSubstitutions(QStringLiteral("@Arial Unicode MS"), {QStringLiteral("Liberation Sans")});
        QFont::insertSubstitutions(QStringLiteral("Times New Roman"), {QStringLiteral("Liberation Serif")});
    });
}

QString Tekst(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

void ZetTip(QWidget* widget, const char* tip)
{
    widget->setToolTip(Tekst(tip));
    // Five seconds; without this Qt derives the time from the length of the text.
    widget->setToolTipDuration(5000);
}

namespace {

// The parent owns the new widget. Maak uses the result without a null test, so a new Soort needs
// its case here before a table may use it.
QWidget* NieuweWidget(Soort soort, QWidget* ouder)
{
    switch (soort) {
    case Soort::Label: return new QLabel(ouder);
    case Soort::Veld: return new Invoerveld(ouder);
    case Soort::Vinkje: return new Vinkje(ouder);
    case Soort::LinksVinkje: return new LinksVinkje(ouder);
    case Soort::Knop: {
        // A push button with the focus is pressed by Enter, as on a dialog.
        auto* knop = new QPushButton(ouder);
        knop->setAutoDefault(true);
        return knop;
    }
    case Soort::Paneel: return new Paneel(ouder);
    case Soort::Groep: return new QGroupBox(ouder);
    case Soort::Plaatje: return new Plaatje(ouder);
    case Soort::Tekstvak: return new QTextEdit(ouder);
    }
    return nullptr;
}

void ZetTekst(QWidget* widget, const QString& tekst)
{
    // Base classes are tested, so derived kinds need no branch of their own. A QTextEdit matches
    // none of them: a text in the row of a Tekstvak is dropped.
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
    // Without a family the widget keeps the font it inherits, and size and style are ignored too.
    if (!letter.Familie)
        return;
    QFont font(QString::fromUtf8(letter.Familie));
    // Pixels, not points: the geometry is in pixels as well, so the text keeps its proportion to
    // its box whatever the screen's resolution.
    font.setPixelSize(letter.Pixels);
    font.setBold(letter.Stijl & Vet);
    font.setItalic(letter.Stijl & Schuin);
    font.setUnderline(letter.Stijl & Onderlijnd);
    widget->setFont(font);
}

void ZetKleuren(QWidget* widget, QRgb kleur, QRgb achtergrond, bool tekstvlak)
{
    QPalette palet = widget->palette();
    // 0 means "leave as it is", for both colours. Opaque black is 0xff000000 as a QRgb and so does
    // count as a colour.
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
        // A child widget does not fill itself with its Window colour unless told to; without this
        // a label's background would not show.
        widget->setAutoFillBackground(!tekstvlak);
    }
    widget->setPalette(palet);
}

// Windowed controls show the arrow; labels take their parent's cursor.
void ZetFocusEnCursor(QWidget* widget, Soort soort, bool verboden)
{
    switch (soort) {
    case Soort::Label:
        break;
    case Soort::Paneel:
    case Soort::Groep:
    case Soort::Plaatje:
        // A click on one of these leaves the focus where it was, for instance in a field being
        // typed in.
        widget->setFocusPolicy(Qt::NoFocus);
        widget->setCursor(Qt::ArrowCursor);
        break;
    case Soort::Tekstvak:
        widget->setFocusPolicy(Qt::ClickFocus);
        // The mouse is over the viewport, which has a cursor of its own; setting it on the outer
        // widget alone would not show above the text.
        static_cast<QTextEdit*>(widget)->viewport()->setCursor(Qt::ArrowCursor);
        widget->setCursor(Qt::ArrowCursor);
        break;
    default:
        widget->setFocusPolicy(Qt::ClickFocus);
        widget->setCursor(Qt::ArrowCursor);
        break;
    }
    // Comes after the switch because it replaces the arrow set there; it also gives a label a
    // cursor of its own.
    if (verboden) {
        widget->setCursor(Qt::ForbiddenCursor);
        if (auto* tekstvak = qobject_cast<QTextEdit*>(widget))
            tekstvak->viewport()->setCursor(Qt::ForbiddenCursor);
    }
}

} // namespace

QWidget* Maak(const Besturing& rij, QWidget* ouder)
{
    QWidget* widget = NieuweWidget(rij.Aard, ouder);
    widget->setObjectName(QString::fromLatin1(rij.Naam));
    widget->setGeometry(rij.Links, rij.Boven, rij.Breedte, rij.Hoogte);
    ZetLetter(widget, rij.Lettertype);
    ZetKleuren(widget, rij.Voorgrond, rij.Achtergrond, rij.Aard == Soort::Veld || rij.Aard == Soort::Tekstvak);
    ZetFocusEnCursor(widget, rij.Aard, rij.Eigenschappen & Verboden);
    // Null leaves the text alone, while an empty string does set an empty text.
    if (rij.Tekst)
        ZetTekst(widget, Tekst(rij.Tekst));
    if (rij.Tip)
        ZetTip(widget, rij.Tip);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        // Rechts wins when Midden is set too; with neither the text stands left.
        const Qt::Alignment horizontaal = (rij.Eigenschappen & Rechts) ? Qt::AlignRight
            : (rij.Eigenschappen & Midden)                            ? Qt::AlignHCenter
                                                                      : Qt::AlignLeft;
        label->setAlignment(horizontaal | Qt::AlignTop);
        label->setWordWrap(rij.Eigenschappen & Afbreken);
    }
    if (auto* vinkje = qobject_cast<QCheckBox*>(widget))
        vinkje->setChecked(rij.Eigenschappen & Aangevinkt);
    // An explicit hide survives the parent's show(), while the other widgets appear along with the
    // parent. Under a parent already on screen they would still need a show() of their own.
    if (rij.Eigenschappen & Verborgen)
        widget->setVisible(false);
    return widget;
}

// Rows are made in table order, and a later sibling lies above an earlier one, so the order
// decides what covers what where they overlap.
Besturingen MaakAlle(std::initializer_list<Besturing> tabel, QWidget* ouder)
{
    Besturingen gemaakt;
    for (const Besturing& rij : tabel)
        gemaakt.Voeg(Maak(rij, ouder));
    return gemaakt;
}

void ZetGroeiendeTekst(QLabel* label, const QString& tekst, int minimaleBreedte, bool rechtsVast)
{
    label->setText(tekst);
    // Measured in the label's present font, so the font must be set first. The label also shrinks
    // when the text is narrower than before, down to minimaleBreedte.
    const int breedte = std::max(minimaleBreedte, label->fontMetrics().horizontalAdvance(tekst));
    const QRect oud = label->geometry();
    // QRect::right() is left + width - 1, hence the + 1. A label at 254, 122 wide, has right()
    // 375; a text 40 wide puts links at 336, and the edge stays at 376.
    const int links = rechtsVast ? oud.right() + 1 - breedte : oud.left();
    label->setGeometry(links, oud.top(), breedte, oud.height());
}

namespace {

// A transparent picture drawn by the given painter function.
template <class Tekenaar>
QPixmap Teken(int breedte, int hoogte, Tekenaar tekenaar)
{
    QPixmap plaatje(breedte, hoogte);
    // A new pixmap holds undefined pixels, so it is cleared before anything is drawn.
    plaatje.fill(Qt::transparent);
    // Declared after plaatje and so destroyed before it: a painter must be finished before its
    // pixmap goes.
    QPainter schilder(&plaatje);
    schilder.setRenderHint(QPainter::Antialiasing);
    tekenaar(schilder);
    return plaatje;
}

} // namespace

QPixmap StopPlaatje(int breedte, int hoogte)
{
    return Teken(breedte, hoogte, [breedte, hoogte](QPainter& schilder) {
        const QRectF vak(0.5, 0.5, breedte - 1.0, hoogte - 1.0);
        // The cut of each corner. At a height of 30 it is 10, so the upright sides keep about a
        // third of the height. The width must exceed two such cuts, or the slanted sides cross.
        const qreal hoek = hoogte / 3.0;
        const QPolygonF achthoek({
            {vak.left() + hoek, vak.top()}, {vak.right() - hoek, vak.top()},
            {vak.right(), vak.top() + hoek}, {vak.right(), vak.bottom() - hoek},
            {vak.right() - hoek, vak.bottom()}, {vak.left() + hoek, vak.bottom()},
            {vak.left(), vak.bottom() - hoek}, {vak.left(), vak.top() + hoek},
        });
        schilder.setPen(QPen(Qt::white, 2));
        schilder.setBrush(QColor(200, 16, 16));
        schilder.drawPolygon(achthoek);
        QFont font(QStringLiteral("Liberation Sans"));
        // Whole-number division: a height of 30 gives 330 / 20 = 16 pixels. A height below 2 would
        // give 0, which setPixelSize refuses.
        font.setPixelSize(hoogte * 11 / 20);
        font.setBold(true);
        schilder.setFont(font);
        schilder.drawText(vak, Qt::AlignCenter, QStringLiteral("STOP"));
    });
}

QPixmap PrinterPlaatje()
{
    // The half coordinates centre a pen 1 wide on a pixel, which keeps straight lines sharp under
    // antialiasing. The order matters: the body covers the foot of the sheet going in, and the
    // sheet coming out lies over the body.
    return Teken(32, 32, [](QPainter& schilder) {
        schilder.setPen(QPen(Qt::black, 1));
        schilder.setBrush(Qt::white);
        schilder.drawRect(QRectF(9.5, 2.5, 13, 12));              // sheet going in
        schilder.setBrush(QColor(192, 192, 192));
        schilder.drawRoundedRect(QRectF(2.5, 12.5, 27, 12), 2, 2); // body
        schilder.setBrush(Qt::white);
        schilder.drawRect(QRectF(7.5, 20.5, 17, 9));               // sheet coming out
        schilder.setPen(QPen(Qt::darkGray, 1));
        // Lines at heights 5.5, 8.5 and 11.5, all above the body, which starts at 12.5.
        for (int regel = 0; regel < 3; ++regel)
            schilder.drawLine(QPointF(10, 5.5 + 3 * regel), QPointF(20, 5.5 + 3 * regel));
        schilder.setBrush(QColor(0, 160, 0));
        schilder.setPen(Qt::NoPen);
        schilder.drawEllipse(QPointF(25.5, 16.5), 1.5, 1.5);
    });
}

QPixmap ProgrammaIcoon(int grootte)
{
    return Teken(grootte, grootte, [grootte](QPainter& schilder) {
        // Everything below is drawn on a grid of 32 by 32. At grootte 64 the factor is 2, and the
        // pens grow along: the 4.5 of the cross becomes 9.
        schilder.scale(grootte / 32.0, grootte / 32.0);
        schilder.setPen(QPen(Qt::black, 1));
        schilder.setBrush(QColor::fromRgb(Kleur::Geel));
        schilder.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 6, 6);
        schilder.setPen(QPen(QColor::fromRgb(Kleur::Kastanje), 4.5, Qt::SolidLine, Qt::RoundCap));
        schilder.drawLine(QPointF(9, 9), QPointF(23, 23));
        schilder.drawLine(QPointF(23, 9), QPointF(9, 23));
    });
}

QPixmap VinkPlaatje()
{
    return Teken(18, 18, [](QPainter& schilder) {
        // The round ends reach 1.5 beyond the points, so the tick spans 1.5 to 16.5 across and
        // stays inside the 18 pixels.
        schilder.setPen(QPen(QColor::fromRgb(Kleur::Groen), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        schilder.drawPolyline(QPolygonF({QPointF(3, 9), QPointF(7, 14), QPointF(15, 4)}));
    });
}

} // namespace Vormgeving
