// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "flickablelistwidget.h"
#include "listid.h"

#include <memory>

class CentralWidget;
class HoldMenuDialog;
class HoldMenuListWidget;
class QuoteList;
class QuoteListDelegate;

// The rows of one quote list of the data provider; a tap opens the details, a hold the row menu.
class QuoteListWidget : public FlickableListWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QuoteListWidget)

public:
    // For list 2 the watch list's delegate and row menu are installed; subclasses install their own.
    QuoteListWidget(CentralWidget *screen, ListId listId);
    ~QuoteListWidget() override;

    ListId listId() const { return m_listId; }
    QuoteList *list() const;
    bool isEmpty() const;
    HoldMenuDialog *holdMenu() const { return m_holdMenu; }

public Q_SLOTS:
    void handleClick(uint index);
    void handleHold(uint index, QPoint position);

protected:
    // Takes ownership of the delegate; the hold menu list goes into a new row menu (none: holds stay off).
    void install(QuoteListDelegate *delegate, HoldMenuListWidget *holdMenuList);

    CentralWidget *m_screen;

private:
    ListId m_listId;
    std::unique_ptr<QuoteListDelegate> m_quoteDelegate;
    HoldMenuDialog *m_holdMenu = nullptr;
};
