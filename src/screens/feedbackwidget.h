// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "centralwidget.h"

class MenuListWidget;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// Sends a free-text message with the user's e-mail address to the bank's contact form.
class FeedbackWidget final : public CentralWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FeedbackWidget)

public:
    explicit FeedbackWidget(QWidget *parent = nullptr);
    ~FeedbackWidget() override;

    void refresh() override;
    void layoutButtons() override;

    QLineEdit *emailEdit() const { return m_emailEdit; }
    QPlainTextEdit *feedbackEdit() const { return m_feedbackEdit; }
    QPushButton *sendButton() const { return m_sendButton; }
    QPushButton *backButton() const { return m_backButton; }
    QLabel *statusLabel() const { return m_statusLabel; }

public Q_SLOTS:
    void handleSendButton();
    void slotSuccess();
    void slotFail(const QString &message);

private:
    // Puts the keyboard on the status line, so that a screen reader reads the result.
    void tellResult();

    QLabel *m_emailLabel = nullptr;
    QLabel *m_feedbackLabel = nullptr;
    QLabel *m_infoLabel = nullptr;
    QLineEdit *m_emailEdit = nullptr;
    QPlainTextEdit *m_feedbackEdit = nullptr;
    QPushButton *m_sendButton = nullptr;
    QPushButton *m_backButton = nullptr;
    QLabel *m_statusLabel = nullptr;
    MenuListWidget *m_menu = nullptr;
};
