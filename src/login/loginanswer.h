// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// Shared pieces of the login requests' answer handling.
namespace LoginAnswer {

// The transport's error code for an HTTP 401.
constexpr int AuthenticationRequiredError = 8;
// Stands in for a 401 answer, so that it takes the same path as a 401 page.
inline const QString Unauthorized = QStringLiteral("401 Authorization Required");

// The first line of a level-3 challenge sent as a pipe table.
inline const QString Level3TableHeader = QStringLiteral("code|rec|rqu|rse\n");

// Latin-1 up to the first NUL byte.
QString text(const QByteArray &body);

} // namespace LoginAnswer
