// SPDX-License-Identifier: GPL-3.0-or-later
#include "hoogcontrast.h"

#include "vormgeving.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>

namespace Hoogcontrast {

namespace {

// Seven to one and more for every text, the ring and the selection as well;
// the shades of GOED and FOUT stay apart from the text colour and each other.
constexpr Kleuren Licht{.Grond = qRgb(255, 255, 255), .Tekst = qRgb(0, 0, 0), .Uitgeschakeld = qRgb(80, 80, 80),
                        .Nadruk = qRgb(0, 0, 160), .NadrukTekst = qRgb(255, 255, 255),
                        .Goed = qRgb(0, 100, 0), .Fout = qRgb(160, 0, 0)};
constexpr Kleuren Donker{.Grond = qRgb(0, 0, 0), .Tekst = qRgb(255, 255, 255), .Uitgeschakeld = qRgb(176, 176, 176),
                         .Nadruk = qRgb(255, 255, 0), .NadrukTekst = qRgb(0, 0, 0),
                         .Goed = qRgb(120, 230, 120), .Fout = qRgb(255, 140, 140)};

// Wide enough to be seen beside the field's own one-pixel edge.
constexpr int Ringbreedte = 2;

constexpr QPalette::ColorRole Tekstrollen[] = {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                               QPalette::ToolTipText, QPalette::PlaceholderText, QPalette::BrightText,
                                               QPalette::Link, QPalette::LinkVisited};
constexpr QPalette::ColorRole Grondrollen[] = {QPalette::Window, QPalette::Base, QPalette::Button,
                                               QPalette::AlternateBase, QPalette::ToolTipBase,
                                               QPalette::Light, QPalette::Midlight};
// Edges and bevels in the text colour, so a field or a button keeps its outline.
constexpr QPalette::ColorRole Randrollen[] = {QPalette::Dark, QPalette::Mid, QPalette::Shadow};

// The classic green and red say right and wrong (GOED, FOUT, START, the
// countdown), so they keep a hue of their own.
QRgb Tekstkleur(QRgb oud, const Kleuren& kleuren)
{
    if (oud == Kleur::Groen || oud == kleuren.Goed)
        return kleuren.Goed;
    if (oud == Kleur::Rood || oud == kleuren.Fout)
        return kleuren.Fout;
    return kleuren.Tekst;
}

// Filled rather than stroked: a logical pixel at every scale.
void Ring(QPainter* schilder, const QRect& rand, const QPalette& palet)
{
    schilder->save();
    schilder->setRenderHint(QPainter::Antialiasing, false);
    const QColor kleur = palet.color(QPalette::Active, QPalette::Highlight);
    for (int i = 0; i < Ringbreedte; ++i) {
        const QRect r = rand.adjusted(i, i, -i, -i);
        schilder->fillRect(QRect(r.left(), r.top(), r.width(), 1), kleur);
        schilder->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), kleur);
        schilder->fillRect(QRect(r.left(), r.top(), 1, r.height()), kleur);
        schilder->fillRect(QRect(r.right(), r.top(), 1, r.height()), kleur);
    }
    schilder->restore();
}

void Omlijn(QPainter* schilder, const QRect& rand, const QPalette& palet)
{
    schilder->save();
    schilder->setRenderHint(QPainter::Antialiasing, false);
    schilder->setPen(palet.color(QPalette::Dark));
    schilder->setBrush(Qt::NoBrush);
    schilder->drawRect(rand.adjusted(0, 0, -1, -1));
    schilder->restore();
}

// The program's style with plain outlines, which Fusion draws in a shade of
// the ground that vanishes on black, and the focus ring.
class Contraststijl : public QProxyStyle {
public:
    explicit Contraststijl(Contrastvorm vorm)
        : QProxyStyle(QApplication::style()->name())
        , Vorm(vorm)
    {
    }
    const Contrastvorm Vorm;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* optie, QPainter* schilder,
                       const QWidget* widget) const override
    {
        const bool focus = optie->state & State_HasFocus;
        switch (element) {
        case PE_FrameLineEdit:
            Omlijn(schilder, optie->rect, optie->palette);
            if (focus)
                Ring(schilder, optie->rect, optie->palette);
            return;
        case PE_PanelButtonCommand:
            schilder->fillRect(optie->rect, optie->palette.color(QPalette::Button));
            Omlijn(schilder, optie->rect, optie->palette);
            if (focus)
                Ring(schilder, optie->rect, optie->palette);
            return;
        case PE_FrameFocusRect:
            Ring(schilder, optie->rect, optie->palette);
            return;
        case PE_IndicatorCheckBox:
            QProxyStyle::drawPrimitive(element, optie, schilder, widget);
            Omlijn(schilder, optie->rect, optie->palette);
            if (focus)
                Ring(schilder, optie->rect, optie->palette);
            return;
        default:
            QProxyStyle::drawPrimitive(element, optie, schilder, widget);
        }
    }

    int styleHint(StyleHint hint, const QStyleOption* optie, const QWidget* widget,
                  QStyleHintReturn* terug) const override
    {
        if (hint == SH_SelectieAlleenMetFocus)
            return 1;
        return QProxyStyle::styleHint(hint, optie, widget, terug);
    }
};

// Gives every control the look's palette, also a control made later and
// one whose colour the program sets again (a verdict, a label).
class Paletwachter : public QObject {
public:
    Paletwachter(const Kleuren& kleuren, QObject* ouder)
        : QObject(ouder)
        , Set(kleuren)
    {
    }

    void Pas(QWidget* widget) const
    {
        const QPalette nieuw = Palet(widget->palette(), Set);
        if (nieuw != widget->palette())
            widget->setPalette(nieuw);
    }

    bool eventFilter(QObject* doel, QEvent* gebeurtenis) override
    {
        if (gebeurtenis->type() == QEvent::PaletteChange && doel->isWidgetType()) {
            Pas(static_cast<QWidget*>(doel));
        } else if (gebeurtenis->type() == QEvent::ApplicationPaletteChange && doel == qApp) {
            // Another main window setting the classic palette again.
            const QPalette nieuw = Palet(QApplication::palette(), Set);
            if (nieuw != QApplication::palette())
                QApplication::setPalette(nieuw);
        }
        return false;
    }

private:
    const Kleuren& Set;
};

} // namespace

const Kleuren* KleurenVan(Contrastvorm vorm)
{
    switch (vorm) {
    case Contrastvorm::Gewoon: return nullptr;
    case Contrastvorm::HoogContrast: return &Licht;
    case Contrastvorm::HoogContrastInvers: return &Donker;
    }
    return nullptr;
}

QPalette Palet(const QPalette& oud, const Kleuren& kleuren)
{
    QPalette palet = oud;
    for (const auto groep : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool uit = groep == QPalette::Disabled;
        for (const auto rol : Tekstrollen)
            palet.setColor(groep, rol, QColor::fromRgb(uit ? kleuren.Uitgeschakeld
                                                           : Tekstkleur(oud.color(groep, rol).rgb(), kleuren)));
        for (const auto rol : Grondrollen)
            palet.setColor(groep, rol, QColor::fromRgb(kleuren.Grond));
        for (const auto rol : Randrollen)
            palet.setColor(groep, rol, QColor::fromRgb(uit ? kleuren.Uitgeschakeld : kleuren.Tekst));
        palet.setColor(groep, QPalette::Highlight, QColor::fromRgb(kleuren.Nadruk));
        palet.setColor(groep, QPalette::HighlightedText, QColor::fromRgb(kleuren.NadrukTekst));
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        palet.setColor(groep, QPalette::Accent, QColor::fromRgb(kleuren.Nadruk));
#endif
    }
    return palet;
}

Contrastvorm Huidig()
{
    const auto* stijl = dynamic_cast<const Contraststijl*>(QApplication::style());
    return stijl ? stijl->Vorm : Contrastvorm::Gewoon;
}

void Zet(Contrastvorm vorm)
{
    const Kleuren* kleuren = KleurenVan(vorm);
    if (!kleuren || Huidig() != Contrastvorm::Gewoon)
        return;
    auto* stijl = new Contraststijl(vorm);
    QApplication::setStyle(stijl);
    QApplication::setPalette(Palet(QApplication::palette(), *kleuren));
    // Goes with the style: a test that puts the classic style back ends it.
    auto* wachter = new Paletwachter(*kleuren, stijl);
    const QList<QWidget*> alle = QApplication::allWidgets();
    for (QWidget* widget : alle)
        wachter->Pas(widget);
    qApp->installEventFilter(wachter);
}

} // namespace Hoogcontrast
