// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The print dialog: a small borderless window in which the teacher types
// the worksheet's title and chooses whether the solutions are printed too,
// how many different sheets (a class set) and, to print a sheet again, its
// sheet code.
// It prints nothing itself: it fills the hand-over state, shuts the main
// window off while it is open, and closes. The main window's next
// activation reads the state and prints.

#include <QDialog>
#include <QString>

class Melding;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// What the dialog hands to the main window. A new main window starts with
// these values.
struct PrintOverdracht {
    bool PrintKlaar = false;         // answered (OK or Cancel) and, after OK, the printer set up
    bool PrintGeannuleerd = false;   // the dialog was cancelled
    bool PrintOplossingen = false;   // print the solutions sheet as well
    QString PrintTitel;
    int PrintAantalBladen = 1;       // different sheets, each with its code when above 1
    QString PrintBladcode = {};      // a sheet to print again (checked); empty: drawn anew
};

// A modeless QDialog: Enter presses the focused button or OK, Escape and a
// window manager's close (Alt+F4) cancel.
class TPrintDialoog1 : public QDialog {
    Q_OBJECT
public:
    // The dialog writes into overdracht and disables and enables
    // hoofdvenster; it is a window of its own, so that disabling the main
    // window leaves it working.
    TPrintDialoog1(PrintOverdracht& overdracht, QWidget* hoofdvenster);

    // Cancel, Escape and the window manager's close: the main window is
    // enabled again and the hand-over says cancelled.
    void reject() override;

    // Shown and not yet closed by OK, Cancel or the window system.
    bool IsOpen() const;

    // Back to how the dialog first opens: "Oefening", the box unticked, one
    // sheet, no code. For a dialog kept to be opened again (closing deletes
    // it unless Qt::WA_DeleteOnClose is taken off).
    void Herstel();

signals:
    // The dialog has just been answered and hides now; the main window is
    // enabled again.
    void gesloten();

protected:
    bool event(QEvent* gebeurtenis) override;

private:
    void FormActivate();
    void OKKnopClick();
    void CancelKnopClick();

    // A mistyped code is said in the dialog and to a screen reader; the
    // dialog stays open. False then.
    bool BladcodeGoed();

    PrintOverdracht& Overdracht;
    QWidget* Hoofdvenster;
    QLineEdit* Edit1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QSpinBox* AantalBladen = nullptr;
    QLineEdit* Bladcode = nullptr;
    QLabel* Bladcodefout = nullptr;
    Melding* Spreker = nullptr;
    QPushButton* OKKnop = nullptr;
    QPushButton* CancelKnop = nullptr;
    bool EersteActivatie = true;
    bool Beantwoord = false;
};
