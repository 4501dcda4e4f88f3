// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Context help: the help box follows the mouse pointer, the controls show
// their tooltips, and the info picture opens the About panel. Each part's
// rows carry the texts of its own controls.

#include <QHash>
#include <QPointer>
#include <QObject>
#include <QString>

#include <array>

class QLabel;
class Melding;
class QKeyEvent;
class QPushButton;
class QTextEdit;
class QWidget;

class Hulp : public QObject {
    Q_OBJECT
public:
    // Makes the help box and the About panel Info.
    explicit Hulp(QWidget* venster);
    // Binds the help box and the screen reader's texts to every control the
    // parts made, as their rows describe them: call it once all are made.
    void Verbind();
    // The same for a region whose controls were made later.
    void BindGebied(QWidget* gebied);

    // The help box keeps Enter and Escape, as a multi-line box does.
    bool IsHelpvak(const QWidget* widget) const;

    // Enter presses the About panel's OK while the panel is shown.
    bool Toets(const QKeyEvent& toets);

    // What a click on the info picture does: shows the About panel.
    void ToonInfo();

    // Has a screen reader speak the text where the pupil is, without moving
    // the focus or changing what the window shows.
    void Meld(const QString& tekst);
    // A message of the program in the help box, said as well.
    void Bericht(const QString& tekst);
    // The same, once the flood of state changes that a new sheet sends is
    // past: a screen reader drops what comes amid a flood.
    // With focusErbij the control with the focus now is named after the
    // text, for a screen reader that did not see the focus come there; not
    // if the focus has moved on by then.
    void MeldNaVloed(const QString& tekst, bool focusErbij = false);

private:
    void Bind(QWidget* widget);
    void HulpMuisBeweging(QWidget* onder);
    void OKKnopClick();
    void MeldAlsActief(const QString& tekst);
    void LeesUitleg();

    QWidget* Venster;
    QTextEdit* HelpVak = nullptr;   // Help
    QWidget* Info = nullptr;
    QPushButton* OKKnop = nullptr;
    QPointer<QWidget> TerugNaar;   // where the focus was before it went into the About panel
    std::array<QLabel*, 6> Infotekst{};   // the About panel's texts in reading order
    Melding* Spreker;
    QHash<QWidget*, QString> Hulpteksten;   // the help text of every control bound to one
    QObject* Volger = nullptr;              // hears the mouse moves of every control
};
