// SPDX-License-Identifier: GPL-3.0-or-later
#include "vormgeving.h"


#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QKeySequence>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>

#include <algorithm>
#include <cmath>


namespace Vormgeving {

// The metric-compatible face is asked for first, so the fixed-size labels
// and the worksheet columns line up and fontconfig is not asked to find a
// face for a name it does not have; the classic name stays as the fallback.
QFont Lettertype(const char* klassiek)
{
    const QString naam = QString::fromUtf8(klassiek);
    const bool schreef = naam == QLatin1String("Times New Roman");
    QFont font;
    font.setFamilies({schreef ? QStringLiteral("Liberation Serif") : QStringLiteral("Liberation Sans"), naam});
    return font;
}

QFont Lettertype(const Letter& letter)
{
    QFont font = Lettertype(letter.Familie);
    font.setPixelSize(letter.Pixels);
    font.setBold(letter.Stijl & Vet);
    font.setItalic(letter.Stijl & Schuin);
    font.setUnderline(letter.Stijl & Onderlijnd);
    return font;
}

QString Tekst(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

void ZetGroeiendeTekst(QLabel* label, const QString& tekst, int minimaleBreedte, bool rechtsVast)
{
    label->setText(tekst);
    const int breedte = std::max(minimaleBreedte, label->fontMetrics().horizontalAdvance(tekst));
    const QRect oud = label->geometry();
    const int links = rechtsVast ? oud.right() + 1 - breedte : oud.left();
    label->setGeometry(links, oud.top(), breedte, oud.height());
}

namespace {

struct Rolkleur {
    QPalette::ColorRole Rol;
    QRgb Actief;            // active and inactive windows alike
    QRgb Uitgeschakeld;
    int Dekking = 255;      // the placeholder text is half transparent
};

// The light look of Qt's Fusion style, which the windows were laid out in.
constexpr Rolkleur Rolkleuren[] = {
    {QPalette::WindowText, qRgb(0, 0, 0), qRgb(190, 190, 190)},
    {QPalette::Button, qRgb(239, 239, 239), qRgb(239, 239, 239)},
    {QPalette::Light, qRgb(255, 255, 255), qRgb(255, 255, 255)},
    {QPalette::Midlight, qRgb(202, 202, 202), qRgb(202, 202, 202)},
    {QPalette::Dark, qRgb(159, 159, 159), qRgb(190, 190, 190)},
    {QPalette::Mid, qRgb(184, 184, 184), qRgb(184, 184, 184)},
    {QPalette::Text, qRgb(0, 0, 0), qRgb(190, 190, 190)},
    {QPalette::BrightText, qRgb(255, 255, 255), qRgb(255, 255, 255)},
    {QPalette::ButtonText, qRgb(0, 0, 0), qRgb(190, 190, 190)},
    {QPalette::Base, qRgb(255, 255, 255), qRgb(239, 239, 239)},
    {QPalette::Window, qRgb(239, 239, 239), qRgb(239, 239, 239)},
    {QPalette::Shadow, qRgb(118, 118, 118), qRgb(177, 177, 177)},
    {QPalette::Highlight, qRgb(48, 140, 198), qRgb(145, 145, 145)},
    {QPalette::HighlightedText, qRgb(255, 255, 255), qRgb(255, 255, 255)},
    {QPalette::Link, qRgb(0, 0, 255), qRgb(0, 0, 255)},
    {QPalette::LinkVisited, qRgb(255, 0, 255), qRgb(255, 0, 255)},
    {QPalette::AlternateBase, qRgb(247, 247, 247), qRgb(247, 247, 247)},
    {QPalette::NoRole, qRgb(0, 0, 0), qRgb(0, 0, 0)},
    {QPalette::ToolTipBase, qRgb(255, 255, 220), qRgb(255, 255, 220)},
    {QPalette::ToolTipText, qRgb(0, 0, 0), qRgb(0, 0, 0)},
    {QPalette::PlaceholderText, qRgb(0, 0, 0), qRgb(0, 0, 0), 128},
};

} // namespace

QPalette Programmapalet()
{
    QPalette palet;
    for (const Rolkleur& rij : Rolkleuren) {
        QColor actief = QColor::fromRgb(rij.Actief);
        QColor uit = QColor::fromRgb(rij.Uitgeschakeld);
        actief.setAlpha(rij.Dekking);
        uit.setAlpha(rij.Dekking);
        palet.setColor(QPalette::Active, rij.Rol, actief);
        palet.setColor(QPalette::Inactive, rij.Rol, actief);
        palet.setColor(QPalette::Disabled, rij.Rol, uit);
    }
    return palet;
}

void ZetProgrammapalet()
{
    QApplication::setPalette(Programmapalet());
}

qreal PassendeSchaal(QSize venster, QSize beschikbaar, qreal gevraagd)
{
    if (venster.isEmpty() || beschikbaar.isEmpty())
        return gevraagd;
    const qreal past = std::min(qreal(beschikbaar.width()) / venster.width(),
                                qreal(beschikbaar.height()) / venster.height());
    if (past >= gevraagd)
        return gevraagd;
    // Down to a twentieth, so rounding cannot push the window over the edge.
    return std::max<qreal>(1, std::floor(past * 20) / 20);
}

} // namespace Vormgeving
