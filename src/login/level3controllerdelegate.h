// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Receives the server's reaction to a typed level-3 code.
class Level3ControllerDelegate
{
public:
    virtual ~Level3ControllerDelegate() = default;

    virtual void level3ControllerDidReceiveWrongCode(const QString &text) = 0;
    virtual void level3ControllerDidReceiveAnswer(const QString &text) = 0;
};
