// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "newslistwidget.h"

#include "guicontroller.h"
#include "newsliststate.h"
#include "tabmenudelegate.h"

NewsListWidget::NewsListWidget(QWidget *parent) : FlickableListWidget(parent)
{
    setObjectName(QStringLiteral("ListWidget"));
    setAccessibleName(TabMenuDelegate::label(Tab::News));
    // The delegate is a member. The destructor unsets it before the member is destroyed.
    setDelegate(&m_delegate);
    // qOverload selects the uint form of simpleClicked.
    connect(this, qOverload<uint>(&FlickableListWidget::simpleClicked), this, &NewsListWidget::handleClick);
}

NewsListWidget::~NewsListWidget()
{
    setDelegate(nullptr);
}

State *NewsListWidget::getState()
{
    // Each call creates a new state from the delegate's key and market, the mode flag and the
    // scroll offset, then hands it to setStateObject.
    auto *state = new NewsListState(m_delegate.key(), m_delegate.market(), m_marketMode, offset());
    setStateObject(state);
    return state;
}

void NewsListWidget::setState(State *state)
{
    // A news state reloads the delegate as market or instrument news, and the delegate fetches the
    // list again. The base then restores the rest. Other states go only to the base.
    if (const auto *news = dynamic_cast<NewsListState *>(state)) {
        if (news->isMarketState())
            m_delegate.setMarket(news->market());
        else
            m_delegate.setIsin(news->key());
    }
    FlickableListWidget::setState(state);
}

void NewsListWidget::refresh()
{
    // The delegate fetches the list first, so updateList repaints the new rows.
    m_delegate.refresh();
    updateList();
}

void NewsListWidget::handleClick(uint row)
{
    const QString id = m_delegate.idAt(int(row));
    // A row with no id opens nothing.
    if (!id.isEmpty())
        GUIController::instance()->showNewsContentWidget(id);
}
