// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "popuplistwidget.h"

#include "popuplistdelegate.h"

PopupListWidget::PopupListWidget(QWidget *parent) : FlickableListWidget(parent)
{
    // This connection is made before Popup::setList connects the close, so handleClick in a
    // subclass sees the tap before the popup closes.
    connect(this, qOverload<uint>(&FlickableListWidget::simpleClicked), this, &PopupListWidget::handleClick);
}

PopupListWidget::~PopupListWidget() = default;

void PopupListWidget::setPopupDelegate(PopupListDelegate *delegate)
{
    // Keeps a typed pointer for preferredWidth(). The same object also paints the rows as the
    // general delegate.
    m_popupDelegate = delegate;
    setDelegate(delegate);
}

int PopupListWidget::preferredWidth() const
{
    return m_popupDelegate ? m_popupDelegate->preferredWidth() : 0;
}

// The base class does nothing with the tapped row.
void PopupListWidget::handleClick(uint)
{
}
