// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "popuplistdelegate.h"

#include <QFont>
#include <QStringList>

// Paints the names of a popup choice, the current one highlighted.
class NewsPopupListDelegate final : public PopupListDelegate
{
public:
    static constexpr int RowHeight = 50;

    explicit NewsPopupListDelegate(const QStringList &names = {});

    void setNames(const QStringList &names) { m_names = names; }
    QStringList names() const { return m_names; }
    void setMarked(int row) { m_marked = row; }
    int marked() const { return m_marked; }

    void paint(QPainter *painter, const QRect &row, uint index, const QStyle::State &state) override;
    int rowHeight() const override { return RowHeight; }
    int count() const override { return int(m_names.size()); }
    QString accessibleText(uint index) const override { return m_names.value(int(index)); }
    bool isMarked(uint index) const override { return int(index) == m_marked; }
    // The width of the name with the most characters, plus 10.
    int preferredWidth() const override;

private:
    QStringList m_names;
    int m_marked = -1;
    QFont m_font;
};
