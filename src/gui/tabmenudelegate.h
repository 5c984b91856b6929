// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "iitemdelegate.h"
#include "tab.h"

#include <QFont>
#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QVector>

// Paints the tabs of the tab bar: icon above label, the current tab highlighted.
class TabMenuDelegate final : public QObject, public IItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TabMenuDelegate)

public:
    static constexpr int TabWidth = 92;

    explicit TabMenuDelegate(QObject *parent = nullptr);
    ~TabMenuDelegate() override;

    void paint(QPainter *painter, const QRect &row, uint index, const QStyle::State &state) override;
    int rowHeight() const override { return TabWidth; }
    int count() const override { return int(m_tabs.size()); }
    QString accessibleText(uint index) const override;
    bool isMarked(uint index) const override;

    // The tab at a position of the bar; Tab::None outside it.
    Tab tabAt(uint index) const;
    int indexOf(Tab tab) const;
    void setCurrentTab(Tab tab) { m_currentTab = tab; }
    Tab currentTab() const { return m_currentTab; }
    static QString label(Tab tab);
    QString iconPath(Tab tab, bool current) const;

private:
    QPixmap icon(const QString &path);

    QVector<Tab> m_tabs;
    Tab m_currentTab = Tab::None;
    QFont m_font;
    QHash<QString, QPixmap> m_icons;
};
