// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "menulistwidget.h"

class NewsWidget;

// The news screen's menu: refresh of the list shown, then the common entries.
class NewsMenuListWidget final : public MenuListWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NewsMenuListWidget)

public:
    explicit NewsMenuListWidget(NewsWidget *screen, QWidget *parent = nullptr);
    ~NewsMenuListWidget() override;

    // "MARKET" for the market news, else the ISIN of one instrument.
    void setKey(const QString &key);
    QString key() const { return m_key; }

public Q_SLOTS:
    void handleMenuClick(uint index) override;

private:
    NewsWidget *m_newsWidget;
    QString m_key;
};
