// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "centralwidget.h"

#include <QUrl>

class InertTextBrowser;

// The server's message for this version; with the kill switch the user can only leave the application.
class VersionMessageWidget final : public CentralWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VersionMessageWidget)

public:
    VersionMessageWidget(QWidget *parent, const QString &message, bool kill);
    ~VersionMessageWidget() override;

    void refresh() override;
    bool isKill() const { return m_kill; }
    // Only web links go to the browser.
    static bool isOpenableLink(const QUrl &url);

    InertTextBrowser *textBrowser() const { return m_textBrowser; }
    QPushButton *okButton() const { return m_okButton; }
    QPushButton *exitButton() const { return m_exitButton; }

public Q_SLOTS:
    void handleOkButton();
    void handleExitButton();
    void handleLinkClick(const QUrl &url);

private:
    bool m_kill;
    InertTextBrowser *m_textBrowser = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_exitButton = nullptr;
};
