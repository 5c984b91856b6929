// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "centralwidget.h"
#include "istatefulwidget.h"

class FailureNotice;
class HTTPRequest;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;
class QuoteListWidget;

// The watch list screen (tab 1) and the base of the movers, indices and currencies screens: a quote list
// above a row of buttons, refreshed by its list request.
class QuoteWidget : public CentralWidget, public IStatefulWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QuoteWidget)

public:
    explicit QuoteWidget(QWidget *parent = nullptr, bool isSubclass = false);
    ~QuoteWidget() override;

    void refresh() override;
    // Sends the screen's list request and returns it.
    virtual HTTPRequest *handleRefresh(bool force);
    void sendRequestIfNeeded();

    State *getState() override;
    void setState(State *state) override;

    QuoteListWidget *listWidget() const { return m_listWidget; }
    QPushButton *menuButton() const { return m_menuButton; }
    QPushButton *refreshButton() const { return m_refreshButton; }
    FailureNotice *failureNotice() const { return m_failureNotice; }

public Q_SLOTS:
    void slotClickRefreshButton();

protected:
    // Puts the screen's list in place of the placeholder.
    void setListWidget(QuoteListWidget *list);
    // Sends the list request with Refresh disabled until that request has finished.
    void sendRefresh();
    QHBoxLayout *buttonLayout() const { return m_buttonLayout; }

private:
    bool m_isSubclass;
    QVBoxLayout *m_listLayout = nullptr;
    QHBoxLayout *m_buttonLayout = nullptr;
    QWidget *m_placeholder = nullptr;
    QPushButton *m_menuButton = nullptr;
    QPushButton *m_refreshButton = nullptr;
    QuoteListWidget *m_listWidget = nullptr;
    FailureNotice *m_failureNotice = nullptr;
};
