// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "flickablelistwidget.h"

class PopupListDelegate;

// The list of a popup choice (markets, settings values); subclasses act on the tapped row in handleClick().
class PopupListWidget : public FlickableListWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PopupListWidget)

public:
    explicit PopupListWidget(QWidget *parent = nullptr);
    ~PopupListWidget() override;

    void setPopupDelegate(PopupListDelegate *delegate);
    PopupListDelegate *popupDelegate() const { return m_popupDelegate; }
    int preferredWidth() const;

public Q_SLOTS:
    virtual void handleClick(uint index);

private:
    PopupListDelegate *m_popupDelegate = nullptr;
};
