// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// The data store the screens read.
class IData : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(IData)

public:
    using QObject::QObject;
    ~IData() override = default;
};
