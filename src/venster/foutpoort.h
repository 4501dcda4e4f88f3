// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way into the program from the event loop. A failed reading that
// no handler turns into behaviour stops the handler where it occurred and
// shows the error box; the program goes on with the next event. Exceptions
// never cross Qt's event loop, which is built without exception tables.

#include <QObject>

#include <functional>
#include <utility>

class QWidget;

namespace Foutpoort {

// Runs the handler; a failure shows its message and a full stop in the
// platform's error box, over the active window (else over venster).
void Veilig(QWidget* venster, const std::function<void()>& handler);

// Connects a signal to a handler that runs through Veilig.
template <class Zender, class Signaal>
void Verbind(QWidget* venster, Zender* zender, Signaal signaal, QObject* ontvanger, std::function<void()> handler)
{
    QObject::connect(zender, signaal, ontvanger,
                     [venster, handler = std::move(handler)] { Veilig(venster, handler); });
}

} // namespace Foutpoort
