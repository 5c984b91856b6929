// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "feedbackwidget.h"

#include "credentialholder.h"
#include "feedbackrequest.h"
#include "httprequesthandler.h"
#include "keyboardnavigator.h"
#include "menudialog.h"
#include "menulistwidget.h"
#include "networkcontroller.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMutexLocker>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr int Margin = 5;
// The message box never shrinks below a few lines, whatever the screen.
constexpr int MinimumMessageHeight = 60;

int preferredHeight(const QWidget *widget, int width)
{
    return widget->hasHeightForWidth() ? widget->heightForWidth(width) : widget->sizeHint().height();
}

} // namespace

FeedbackWidget::FeedbackWidget(QWidget *parent) : CentralWidget(parent, false)
{
    setObjectName(QStringLiteral("FeedbackWidget"));
    setStyleSheet(QStringLiteral("QLabel\n{\n\tcolor:black;\n}QPlainTextEdit\n{\n\tcolor:black;\n}"));

    m_emailLabel = new QLabel(tr("your_email"), this);
    m_emailLabel->setObjectName(QStringLiteral("EmailLabel"));
    m_emailEdit = new QLineEdit(this);
    m_emailEdit->setObjectName(QStringLiteral("EmailEdit"));
    m_emailEdit->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase);
    m_feedbackLabel = new QLabel(tr("your_feedback"), this);
    m_feedbackLabel->setObjectName(QStringLiteral("FeedbackLabel"));
    m_feedbackEdit = new QPlainTextEdit(this);
    m_feedbackEdit->setObjectName(QStringLiteral("FeedbackEdit"));
    m_feedbackEdit->setReadOnly(false);
    m_feedbackEdit->setFrameShape(QFrame::Box);
    m_feedbackEdit->setFrameShadow(QFrame::Plain);
    // Tab leaves the message for the next field instead of typing a tab.
    m_feedbackEdit->setTabChangesFocus(true);
    // The captions name their fields for a screen reader.
    m_emailLabel->setBuddy(m_emailEdit);
    m_feedbackLabel->setBuddy(m_feedbackEdit);
    m_infoLabel = new QLabel(tr("info_feedback"), this);
    m_infoLabel->setObjectName(QStringLiteral("InfoLabel"));
    m_infoLabel->setWordWrap(true);
    m_statusLabel = new QLabel(this);
    m_statusLabel->setObjectName(QStringLiteral("StatusLabel"));
    m_statusLabel->setWordWrap(true);
    // The server's own error text is shown as it came, never as markup.
    m_statusLabel->setTextFormat(Qt::PlainText);
    m_sendButton = new QPushButton(tr("send_feedback"), this);
    m_sendButton->setObjectName(QStringLiteral("SendButton"));
    m_backButton = new QPushButton(tr("back"), this);
    m_backButton->setObjectName(QStringLiteral("BackButton"));

    m_menu = new MenuListWidget(this);
    m_menu->addDefaultEntries();
    menuDialog()->setMenuList(m_menu);

    connect(m_sendButton, &QPushButton::clicked, this, &FeedbackWidget::handleSendButton);
    connect(m_backButton, &QPushButton::clicked, this, &CentralWidget::handleBackButton);
    layoutButtons();
}

FeedbackWidget::~FeedbackWidget() = default;

void FeedbackWidget::refresh()
{
}

void FeedbackWidget::layoutButtons()
{
    // Stacked top-down at the left margin, each at its preferred height; the message box takes what is left
    // above the status line and the two buttons at the bottom.
    const int w = getWidth() - 2 * Margin;
    const int h = getHeight();
    int y = 0;
    auto stack = [&](QWidget *widget, int height) {
        widget->setGeometry(Margin, y, w, height);
        y += height;
    };
    stack(m_emailLabel, preferredHeight(m_emailLabel, w));
    stack(m_emailEdit, m_emailEdit->sizeHint().height());
    stack(m_feedbackLabel, preferredHeight(m_feedbackLabel, w));

    const int buttonHeight = qMax(m_sendButton->sizeHint().height(), m_backButton->sizeHint().height());
    const int infoHeight = preferredHeight(m_infoLabel, w);
    const int statusHeight = m_statusLabel->text().isEmpty() ? 0 : preferredHeight(m_statusLabel, w);
    const int messageHeight = qMax(MinimumMessageHeight, h - y - infoHeight - statusHeight - buttonHeight);
    stack(m_feedbackEdit, messageHeight);
    stack(m_infoLabel, infoHeight);
    stack(m_statusLabel, statusHeight);

    const int half = getWidth() / 2;
    m_sendButton->setGeometry(0, y, half, buttonHeight);
    m_backButton->setGeometry(half, y, getWidth() - half, buttonHeight);
}

void FeedbackWidget::handleSendButton()
{
    const QString email = m_emailEdit->text();
    const QString feedback = m_feedbackEdit->toPlainText();
    if (email.isEmpty() || feedback.isEmpty())
        return;
    bool loggedIn = false;
    {
        CredentialHolder *holder = CredentialHolder::instance();
        QMutexLocker locker(&holder->mutex());
        loggedIn = holder->status() == CredentialHolder::KeyFromSlo && !holder->user().isEmpty();
    }
    auto *request = new FeedbackRequest(loggedIn, email, feedback);
    connect(request, &FeedbackRequest::sendFeedbackSuccess, this, &FeedbackWidget::slotSuccess);
    connect(request, &FeedbackRequest::sendFeedbackFail, this, &FeedbackWidget::slotFail);
    // Disabled before sending: a request that fails at once reports back inside sendRequest(). The focus
    // waits on the status line, where the result is read out, not wherever Qt would push it.
    if (m_sendButton->hasFocus())
        m_statusLabel->setFocus(Qt::OtherFocusReason);
    m_sendButton->setEnabled(false);
    NetworkController::instance()->handler()->sendRequest(request);
}

void FeedbackWidget::slotSuccess()
{
    m_statusLabel->setText(tr("feedback_sent_successfully"));
    m_sendButton->setEnabled(true);
    layoutButtons();
    tellResult();
}

void FeedbackWidget::tellResult()
{
    // A screen reader reads the focused line, and reads it again when its text changes.
    QWidget *focus = QApplication::focusWidget();
    if (KeyboardNavigator::isKeyboardInUse() && (!focus || focus == m_statusLabel || !focus->isEnabled() ||
                                                 (focus->window() == window() && !isAncestorOf(focus))))
        m_statusLabel->setFocus(Qt::OtherFocusReason);
}

void FeedbackWidget::slotFail(const QString &message)
{
    m_statusLabel->setText(tr("fail_to_send_feedback") + message);
    m_sendButton->setEnabled(true);
    layoutButtons();
    tellResult();
}
