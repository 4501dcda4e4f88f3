// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The few control classes Maalvink adds to Qt's: they report the events the
// window reacts to (enter, exit, click, Enter key) and draw the classic
// panel bevels.

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>

// One-line edit field. Enter and exit fire only for real focus moves, not
// when another window or a popup takes the focus for a while. Text comes
// in only while the field has the focus, so its enter and exit rules see
// every entry: no drops, and no context menu or middle-button paste on a
// field that a handler took the focus away from as it was clicked.
class Invoerveld : public QLineEdit {
    Q_OBJECT
public:
    explicit Invoerveld(QWidget* ouder = nullptr);

    // Keep the selection drawn after the field loses the focus.
    void setHoudSelectie(bool houd) { HoudSelectie = houd; }
    // Select the whole text when the focus arrives by keyboard or program.
    void setSelecteerBijBinnenkomst(bool selecteer) { SelecteerBijBinnenkomst = selecteer; }

    // What a left click does: the focus arrives as by the mouse, or a field
    // that has it already is clicked again.
    void klik();

signals:
    void binnen();
    void buiten();
    void geklikt();
    // The mouse brought the focus, with any button and wherever it was
    // released; there may be no click after it.
    void muisBinnen();
    void enterToets();

protected:
    void focusInEvent(QFocusEvent* gebeurtenis) override;
    void focusOutEvent(QFocusEvent* gebeurtenis) override;
    void mouseReleaseEvent(QMouseEvent* gebeurtenis) override;
    void keyPressEvent(QKeyEvent* gebeurtenis) override;
    void mousePressEvent(QMouseEvent* gebeurtenis) override;
    void contextMenuEvent(QContextMenuEvent* gebeurtenis) override;
    void dragEnterEvent(QDragEnterEvent* gebeurtenis) override;

private:
    bool KlikMetToets = false;
    void dropEvent(QDropEvent* gebeurtenis) override;

private:
    bool HoudSelectie = false;
    bool SelecteerBijBinnenkomst = false;
    bool HeeftFocusIn = false;
};

// One-line field for a dialog worked with Tab. Qt moves the caret of a
// field that takes the focus before it tells a screen reader of the focus,
// and Orca then moves its focus along silently: here the caret follows
// once the focus has been told.
class Regelveld : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* gebeurtenis) override;
};

// Enter or Return with no modifier but the keypad's: the key a default
// button answers to.
bool IsEnter(const QKeyEvent& toets);

// Escape with no modifier: the key a cancel button answers to.
bool IsEscape(const QKeyEvent& toets);
// Shift, Control, Alt, Meta or a lock key pressed alone.
bool IsLosseModificatie(const QKeyEvent& toets);

// Empties a field with no undo history, so undo cannot bring back what
// stood there before (QLineEdit::clear() can be undone).
void MaakLeeg(QLineEdit* veld);

// Keeps the text and drops its undo and redo history.
void VergeetGeschiedenis(QLineEdit* veld);

// Sets the text only when it differs, so an unchanged field keeps its
// selection and cursor.
void ZetVeldtekst(QLineEdit* veld, const QString& tekst);

// Picture that can be clicked; it never takes the keyboard focus.
class Plaatje : public QLabel {
    Q_OBJECT
public:
    explicit Plaatje(QWidget* ouder = nullptr);

    // Does what a mouse click does; assistive technology presses this way.
    void klik() { emit geklikt(); }
    // Whether a click does anything: a picture without a handler is only a picture.
    bool isKlikbaar() const { return isSignalConnected(QMetaMethod::fromSignal(&Plaatje::geklikt)); }

signals:
    void geklikt();

protected:
    void mouseReleaseEvent(QMouseEvent* gebeurtenis) override;
};

// Check box that reacts to a click anywhere on it, not only on the box
// and the caption text.
class Vinkje : public QCheckBox {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;
    // True while a click of the mouse is being handled.
    bool isDoorMuis() const { return DoorMuis; }

protected:
    bool hitButton(const QPoint& punt) const override;
    void mouseReleaseEvent(QMouseEvent* gebeurtenis) override;

private:
    bool DoorMuis = false;
};

// Check box with its caption on the left and the box at the right edge.
class LinksVinkje : public Vinkje {
    Q_OBJECT
public:
    using Vinkje::Vinkje;

protected:
    void paintEvent(QPaintEvent* gebeurtenis) override;
};

// Panel with the classic look: an optional single border line, an outer
// and an inner bevel, and an optional centred caption.
class Paneel : public QFrame {
    Q_OBJECT
public:
    enum class Rand { Geen, Verhoogd, Verlaagd };
    struct Stijl {
        Rand Buiten = Rand::Geen;
        Rand Binnen = Rand::Geen;
        int BevelBreedte = 1;
        int RandBreedte = 0;   // room between the outer and the inner bevel
        bool EnkeleLijn = false;
    };

    explicit Paneel(QWidget* ouder = nullptr);
    void setStijl(const Stijl& stijl);
    void setOpschrift(const QString& opschrift);
    QString opschrift() const { return Opschrift; }
    // A form to fill in, to assistive technology; otherwise a pane.
    void setFormulier(bool formulier) { Formulier = formulier; }
    bool isFormulier() const { return Formulier; }

protected:
    void paintEvent(QPaintEvent* gebeurtenis) override;

private:
    Stijl HuidigeStijl;
    QString Opschrift;
    bool Formulier = false;
};
