// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// Only a translation context for the texts of the login code.
class Localization final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Localization)

public:
    using QObject::QObject;
};
