// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "menulistwidget.h"
#include "quote.h"

// The menu of a held row: news of the instrument and, for tradable instruments, the trade page. Subclasses
// add their entries in rebuild().
class HoldMenuListWidget : public MenuListWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HoldMenuListWidget)

public:
    // list: the list whose rows are held; none for a screen that keeps its own rows.
    HoldMenuListWidget(CentralWidget *screen, std::optional<ListId> list, QWidget *parent = nullptr);
    ~HoldMenuListWidget() override;

    uint heldIndex() const { return m_heldIndex; }
    // Rebuilds the entries for the row at index and keeps a copy of its instrument: the entries act on the
    // instrument the user held, wherever a list answer moves the rows while the menu is open.
    virtual void rebuild(uint index);
    // The held row's instrument as it was when held; false when the row was gone already.
    bool heldQuote(Quote &quote) const;

    static bool openTradePage(const Quote &quote);

public Q_SLOTS:
    void handleMenuClick(uint index) override;
    virtual void handleMenuClick(uint index, const Quote &quote);

protected:
    // Takes the row and a copy of its instrument; false when the row is gone.
    bool hold(uint index);
    // Takes a row whose entries are no instrument of a quote list.
    void setHeldIndex(uint index)
    {
        m_heldIndex = index;
        m_hasHeldQuote = false;
    }

private:
    std::optional<ListId> m_listId;
    uint m_heldIndex = 0;
    bool m_hasHeldQuote = false;
    Quote m_heldQuote;
};
