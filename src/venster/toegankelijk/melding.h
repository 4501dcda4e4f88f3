// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Something a screen reader speaks without the focus moving. Qt 6.8 and
// later send it as an announcement. Qt 6.4 has no announcement call, but
// Orca speaks a widget with the notification role each time it is shown:
// there the widget turns visible with the text as its name. It has no size,
// so the window looks the same; it never takes the focus.

#include <QStringList>
#include <QTimer>
#include <QWidget>

class Melding : public QWidget {
    Q_OBJECT
public:
    explicit Melding(QWidget* ouder);

    // Has the screen reader speak the text, also the same text again; texts
    // given in quick succession are all spoken, in order.
    void Zeg(const QString& tekst);

signals:
    // Each text as it is given to be spoken.
    void gezegd(const QString& tekst);

private:
    void Toon(const QString& tekst);

    // Qt 6.4: a screen reader reads the name only when it comes to the
    // event, which may be after the next text; each text keeps the name
    // for a while before the next one takes it.
    QStringList Wachtrij;
    QTimer Tussenpoos;
};
