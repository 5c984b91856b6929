// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "flickablelistwidget.h"
#include "tab.h"

class TabMenuDelegate;

// The tab bar: nine tabs side by side, scrolled sideways when the window is narrower.
class TabMenuWidget final : public FlickableListWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TabMenuWidget)

public:
    explicit TabMenuWidget(QWidget *parent = nullptr);
    ~TabMenuWidget() override;

    void setCurrentTab(Tab tab);
    Tab currentTab() const;
    TabMenuDelegate *tabDelegate() const { return m_delegate; }

public Q_SLOTS:
    void handleClick(uint index);

protected:
    void focusInEvent(QFocusEvent *event) override;

private:
    TabMenuDelegate *m_delegate;
};
