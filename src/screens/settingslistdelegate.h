// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "listitemdelegate.h"
#include "setting.h"

#include <QFont>

// Paints the settings rows: section titles, and changeable rows with their current choice on the right.
class SettingsListDelegate final : public ListItemDelegate<List<Setting>, Setting>
{
public:
    static constexpr int RowHeight = 50;

    explicit SettingsListDelegate(List<Setting> *list = nullptr);

    int rowHeight() const override { return RowHeight; }

protected:
    void paintItem() override;
    // A section's title (and its second line); an option's title and its current choice.
    QString itemText(const Setting &setting) const override;
    // Header rows are section titles, the device's id a line of text, the untitled header blank space.
    RowKind itemKind(const Setting &setting) const override;

private:
    QFont m_titleFont;
    QFont m_subtitleFont;
};
