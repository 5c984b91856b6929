// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "versionmessagewidget.h"

#include "formatter.h"
#include "guicontroller.h"
#include "inerttextbrowser.h"

#include <QDebug>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

// With kill set, the OK button is hidden and handleOkButton also refuses, so only exit is left.
VersionMessageWidget::VersionMessageWidget(QWidget *parent, const QString &message, bool kill)
    : CentralWidget(parent, false), m_kill(kill)
{
    setObjectName(QStringLiteral("VersionMessageWidget"));
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    m_textBrowser = new InertTextBrowser(this);
    m_textBrowser->setObjectName(QStringLiteral("TextBrowser"));
    m_textBrowser->setStyleSheet(
        QStringLiteral("background-color: rgb(255, 255, 255);\ncolor: rgb(0, 0, 0);"));
    m_textBrowser->setHtml(Formatter::formatLinks(message));
    verticalLayout->addWidget(m_textBrowser);

    auto *horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    m_okButton = new QPushButton(tr("OK"), this);
    m_okButton->setObjectName(QStringLiteral("OkButton"));
    m_exitButton = new QPushButton(tr("exit"), this);
    m_exitButton->setObjectName(QStringLiteral("ExitButton"));
    horizontalLayout->addWidget(m_okButton);
    horizontalLayout->addWidget(m_exitButton);
    verticalLayout->addLayout(horizontalLayout);
    m_okButton->setVisible(!kill);

    connect(m_textBrowser, &QTextBrowser::anchorClicked, this, &VersionMessageWidget::handleLinkClick);
    connect(m_okButton, &QPushButton::clicked, this, &VersionMessageWidget::handleOkButton);
    connect(m_exitButton, &QPushButton::clicked, this, &VersionMessageWidget::handleExitButton);
}

VersionMessageWidget::~VersionMessageWidget() = default;

// Nothing to reload: the message is fixed when the widget is built.
void VersionMessageWidget::refresh()
{
}

bool VersionMessageWidget::isOpenableLink(const QUrl &url)
{
    // The scheme is lowercased first, so HTTPS matches too; a mailto or file link, or an invalid
    // URL, is refused.
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

void VersionMessageWidget::handleOkButton()
{
    // Guards a direct call too, since hiding the button alone would not stop the slot being
    // invoked.
    if (m_kill)
        return;
    // Leaves the message for the quotes tab.
    GUIController::instance()->showWidget(Tab::Quotes);
}

void VersionMessageWidget::handleExitButton()
{
    // Exit closes through the GUI controller in both modes.
    GUIController::instance()->close();
}

void VersionMessageWidget::handleLinkClick(const QUrl &url)
{
    // Refused links are only logged with their scheme; nothing opens.
    if (!isOpenableLink(url)) {
        qWarning() << "[VersionMessageWidget] : link not opened, scheme" << url.scheme();
        return;
    }
    QDesktopServices::openUrl(url);
}
