#pragma once
// Context help: the help box follows the mouse pointer, the controls show
// their tooltips, and the info picture opens the About panel. The texts are
// bound to the other parts' controls by name.

#include <QHash>
#include <QObject>
#include <QString>

class Besturingen;
class Melding;
class Plaatje;
class QKeyEvent;
class QPushButton;
class QTextEdit;
class QWidget;

class Hulp : public QObject {
    Q_OBJECT
public:
    // Places the info picture in Instellingen, fills the About panel Info
    // and binds help texts, tooltips and accessible names to every control
    // of the window, so it is made after all other parts.
    Hulp(Besturingen& regios, QWidget* venster);
    void Verbind();

    // Enter presses the About panel's OK while the panel is shown.
    bool Toets(const QKeyEvent& toets);

    // Has a screen reader speak the text where the pupil is, without moving
    // the focus or changing what the window shows.
    void Meld(const QString& tekst);
    // A message of the program in the help box, said as well.
    void Bericht(const QString& tekst);

private:
    void HulpMuisBeweging(QWidget* onder);
    void Image1Click();
    void OKKnopClick();

    QWidget* Venster;
    QTextEdit* HelpVak;      // Help
    QWidget* Info;
    Plaatje* Image1;
    QPushButton* OKKnop = nullptr;
    Melding* Spreker;
    QHash<QWidget*, QString> Hulpteksten;   // the help text of every control bound to one
};
