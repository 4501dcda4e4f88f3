// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one crossing between the window's QString and the number rules'
// UTF-8 std::string.

#include <QString>

#include <string>

inline std::string NaarStd(const QString& tekst)
{
    return tekst.toStdString();
}

inline QString NaarQt(const std::string& tekst)
{
    return QString::fromStdString(tekst);
}
