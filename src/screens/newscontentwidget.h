// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "centralwidget.h"
#include "istatefulwidget.h"
#include "newscontentstate.h"

class InertTextBrowser;
class NewsContentMenuWidget;
class FlickCharm;

// One article, shown from what the data provider holds for its id.
class NewsContentWidget final : public CentralWidget, public IStatefulWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NewsContentWidget)

public:
    // Requests the article at once when id is not empty.
    explicit NewsContentWidget(const QString &id, QWidget *parent = nullptr);
    ~NewsContentWidget() override;

    QString id() const { return m_id; }
    // Shows the article for the current id from what the data provider holds, names it for screen
    // readers and re-attaches the flick charm.
    void refresh() override;

    // Returns the address of m_state after copying the current id into it.
    State *getState() override;
    void setState(State *state) override;

    InertTextBrowser *webView() const { return m_webView; }
    QPushButton *menuButton() const { return m_menuButton; }
    QPushButton *backButton() const { return m_backButton; }

private:
    // Can change after construction through setState; m_state only picks it up in getState.
    QString m_id;
    // Owned by this widget, so the pointer from getState stays valid while the widget lives.
    NewsContentState m_state;
    // Created in the constructor with the flick charm, which refresh attaches to it.
    InertTextBrowser *m_webView = nullptr;
    FlickCharm *m_flickCharm = nullptr;
    NewsContentMenuWidget *m_menu = nullptr;
    QPushButton *m_menuButton = nullptr;
    QPushButton *m_backButton = nullptr;
};
