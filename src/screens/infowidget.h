// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "centralwidget.h"

class InertTextBrowser;
class InfoMenuListWidget;
class FlickCharm;

// The product logo, a short description and the release notes; leads to the feedback form.
class InfoWidget final : public CentralWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(InfoWidget)

public:
    explicit InfoWidget(QWidget *parent = nullptr);
    ~InfoWidget() override;

    void refresh() override;
    // The page: logo, description, release notes and the keys.
    static QString pageHtml();

    InertTextBrowser *textBrowser() const { return m_textBrowser; }
    QPushButton *menuButton() const { return m_menuButton; }
    QPushButton *feedbackButton() const { return m_feedbackButton; }

public Q_SLOTS:
    void handleFeedbackButton();

private:
    InertTextBrowser *m_textBrowser = nullptr;
    FlickCharm *m_flickCharm = nullptr;
    InfoMenuListWidget *m_menu = nullptr;
    QPushButton *m_menuButton = nullptr;
    QPushButton *m_feedbackButton = nullptr;
};
