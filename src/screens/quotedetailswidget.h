// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "centralwidget.h"
#include "istatefulwidget.h"
#include "listid.h"
#include "quote.h"
#include "quoteindexstate.h"

#include <QFont>
#include <QPen>
#include <QPixmap>

class ClickableLabel;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QuoteDetailsListWidget;
class QuoteDetailsMenuListWidget;
class QuoteList;

// One instrument of a quote list: prices, the change box, a table of figures, a small chart and the trade
// link. It works on a copy of the row, taken again on every refresh.
class QuoteDetailsWidget final : public CentralWidget, public IStatefulWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QuoteDetailsWidget)

public:
    QuoteDetailsWidget(ListId listId, uint index, QWidget *parent = nullptr);
    ~QuoteDetailsWidget() override;

    void refresh() override;
    State *getState() override;
    void setState(State *state) override;

    ListId listId() const { return m_listId; }
    uint index() const { return m_index; }
    const Quote &quote() const { return m_quote; }
    // The status bar text: the red stop note and the estimate the message carries.
    static QString statusText(const Quote &quote);
    bool isGraphRequested() const { return m_graphRequested; }
    bool isGraphAvailable() const { return m_graphAvailable; }
    ClickableLabel *graphLabel() const { return m_graphLabel; }
    ClickableLabel *tradeImage() const { return m_tradeImage; }
    // The painted change box as a screen reader reads it.
    QLabel *changeBox() const { return m_changeBox; }
    QuoteDetailsListWidget *listWidget() const { return m_listWidget; }
    QuoteDetailsMenuListWidget *detailsMenu() const { return m_menuList; }
    QRect boxRect() const;

public Q_SLOTS:
    void updateQuoteDetailsWidget(uint index);
    void updateQuoteDetailsWidgetGraph();
    void handleTradeItOnlineClick();
    void handleGraphClick();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void copyQuote();
    void updateTexts();
    void updateStatusBar();
    void checkOrientation();

    ListId m_listId;
    uint m_index;
    QuoteList *m_list;
    Quote m_quote;
    QuoteIndexState m_state;
    bool m_graphRequested = false;
    bool m_graphAvailable = false;
    QLabel *m_symbolText = nullptr;
    QLabel *m_lastText = nullptr;
    QLabel *m_nameText = nullptr;
    QLabel *m_lastTimeText = nullptr;
    ClickableLabel *m_tradeImage = nullptr;
    ClickableLabel *m_graphLabel = nullptr;
    QLabel *m_changeBox = nullptr;
    QVBoxLayout *m_middleLayout = nullptr;
    QuoteDetailsListWidget *m_listWidget = nullptr;
    QuoteDetailsMenuListWidget *m_menuList = nullptr;
    QPushButton *m_menuButton = nullptr;
    QPushButton *m_backButton = nullptr;
    QPixmap m_greenBox;
    QPixmap m_redBox;
    QPixmap m_grayBox;
    QPixmap m_tradeOnline;
    QPixmap m_tradeTransparent;
    QFont m_font;
    QPen m_greenPen;
    QPen m_whitePen;
    QPen m_grayPen;
};
