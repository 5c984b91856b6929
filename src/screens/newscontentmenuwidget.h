// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "menulistwidget.h"

// The article screen's menu: only the common entries.
class NewsContentMenuWidget final : public MenuListWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NewsContentMenuWidget)

public:
    NewsContentMenuWidget(CentralWidget *screen, const QString &id, QWidget *parent = nullptr);
    ~NewsContentMenuWidget() override;

    QString id() const { return m_id; }
    void setId(const QString &id) { m_id = id; }

private:
    QString m_id;
};
