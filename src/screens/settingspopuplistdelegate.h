// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "popuplistdelegate.h"
#include "setting.h"

#include <QFont>

// Paints the options of one settings row, the selected one highlighted.
class SettingsPopupListDelegate final : public PopupListDelegate
{
public:
    static constexpr int RowHeight = 50;

    SettingsPopupListDelegate();

    void setSetting(const Setting *setting) { m_setting = setting; }
    const Setting *setting() const { return m_setting; }

    void paint(QPainter *painter, const QRect &row, uint index, const QStyle::State &state) override;
    int rowHeight() const override { return RowHeight; }
    int count() const override;
    QString accessibleText(uint index) const override;
    bool isMarked(uint index) const override;
    int preferredWidth() const override;

private:
    const Setting *m_setting = nullptr;
    QFont m_font;
};
