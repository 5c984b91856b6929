#pragma once

#include "menulistwidget.h"

class Quote;

// The menu of a held row: news of the instrument and, for tradable instruments, the trade page. Subclasses
// add their entries in rebuild().
class HoldMenuListWidget : public MenuListWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HoldMenuListWidget)

public:
    HoldMenuListWidget(CentralWidget *screen, int listId, QWidget *parent = nullptr);
    ~HoldMenuListWidget() override;

    uint heldIndex() const { return m_heldIndex; }
    // Rebuilds the entries for the row at index.
    virtual void rebuild(uint index);
    // Copies the held row's instrument; false when the row is gone.
    bool heldQuote(Quote &quote) const;

    static bool openTradePage(const Quote &quote);

public Q_SLOTS:
    void handleMenuClick(uint index) override;
    virtual void handleMenuClick(uint index, const Quote &quote);

protected:
    void setHeldIndex(uint index) { m_heldIndex = index; }

private:
    uint m_heldIndex = 0;
};
