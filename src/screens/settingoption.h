// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// One choice of a settings row: the text the user sees and the value the settings store keeps.
class SettingOption final
{
public:
    SettingOption() = default;
    SettingOption(const QString &label, const QString &value) : m_label(label), m_value(value) {}

    QString label() const { return m_label; }
    QString value() const { return m_value; }

private:
    QString m_label;
    QString m_value;
};
