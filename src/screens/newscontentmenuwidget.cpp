// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "newscontentmenuwidget.h"

// m_id starts as the article's id. NewsContentWidget::setState later changes it through setId when
// a saved state is restored. Only the common entries are added.
NewsContentMenuWidget::NewsContentMenuWidget(CentralWidget *screen, const QString &id, QWidget *parent)
    : MenuListWidget(screen, Tab::None, parent), m_id(id)
{
    setObjectName(QStringLiteral("NewsContentMenuWidget"));
    addDefaultEntries();
}

NewsContentMenuWidget::~NewsContentMenuWidget() = default;
