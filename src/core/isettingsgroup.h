// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QSettings;

// A group of the settings file that a layer above the settings store keeps (the main window's place). The
// store reads it when it is added, resets it with its own fields and writes it in saveAll(), each time
// under the settings lock.
class ISettingsGroup
{
public:
    virtual ~ISettingsGroup() = default;

    virtual void load(const QSettings &store) = 0;
    virtual void reset() = 0;
    virtual void write(QSettings &store) const = 0;
};
