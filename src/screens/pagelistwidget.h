// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "flickablelistwidget.h"
#include "page.h"

class TextListDelegate;

// The pages to choose from; the first entry is the local list.
class PageListWidget final : public FlickableListWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PageListWidget)

public:
    explicit PageListWidget(const QList<Page> &pages, QWidget *parent = nullptr);
    ~PageListWidget() override;

    QList<Page> pages() const { return m_pages; }
    TextListDelegate *textDelegate() const { return m_textDelegate; }

public Q_SLOTS:
    void handleClick(uint row);

private:
    QList<Page> m_pages;
    TextListDelegate *m_textDelegate;
};
