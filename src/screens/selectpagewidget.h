// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "centralwidget.h"
#include "page.h"

class PageListWidget;
class QPushButton;

// Chooses the watch list of the quote tab: the local list or one of the user's server pages.
class SelectPageWidget final : public CentralWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SelectPageWidget)

public:
    explicit SelectPageWidget(const QList<Page> &pages, QWidget *parent = nullptr);
    ~SelectPageWidget() override;

    PageListWidget *listWidget() const { return m_list; }
    QPushButton *pageLeftButton() const { return m_left; }
    QPushButton *pageRightButton() const { return m_right; }
    void refresh() override;
    QAbstractButton *goBackButton() const override;

public Q_SLOTS:
    void leftButtonClicked() override;
    void rightButtonClicked() override;

private:
    PageListWidget *m_list = nullptr;
    QPushButton *m_left = nullptr;
    QPushButton *m_right = nullptr;
};
