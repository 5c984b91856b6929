// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "centralwidget.h"
#include "istatefulwidget.h"

#include <QPointer>

class FailureNotice;
class HTTPRequest;
class QLineEdit;
class QPushButton;
class SearchListWidget;

// Searches the bank's instruments (tab 6) and lists the results.
class SearchWidget final : public CentralWidget, public IStatefulWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SearchWidget)

public:
    explicit SearchWidget(QWidget *parent = nullptr);
    ~SearchWidget() override;

    void refresh() override;
    State *getState() override;
    void setState(State *state) override;

    QLineEdit *searchEdit() const { return m_edit; }
    QPushButton *searchButton() const { return m_searchButton; }
    QPushButton *refreshButton() const { return m_refreshButton; }
    SearchListWidget *listWidget() const { return m_list; }

public Q_SLOTS:
    void handleSearchButton();
    void handleRefreshButton();

private:
    // The end of the search's own request: a single hit opens, a failure shows.
    void searchAnswered();
    // Says how many instruments a search found.
    void tellHits();

    QLineEdit *m_edit = nullptr;
    QPushButton *m_searchButton = nullptr;
    QPushButton *m_menuButton = nullptr;
    QPushButton *m_refreshButton = nullptr;
    SearchListWidget *m_list = nullptr;
    FailureNotice *m_failureNotice = nullptr;
    // From the search until its own request ends; answers of other lists that reach the screen meanwhile
    // leave the list loading.
    bool m_searching = false;
    QPointer<HTTPRequest> m_search;
};
