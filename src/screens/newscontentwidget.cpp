// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "newscontentwidget.h"

#include "dataprovider.h"
#include "flickcharm.h"
#include "inerttextbrowser.h"
#include "menudialog.h"
#include "networkcontroller.h"
#include "newscontentmenuwidget.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

// m_state starts with the same id. getState reuses this member instead of creating a new state.
NewsContentWidget::NewsContentWidget(const QString &id, QWidget *parent)
    : CentralWidget(parent, false), m_id(id), m_state(id)
{
    setObjectName(QStringLiteral("NewsContentWidget"));
    setWindowTitle(tr("Form"));

    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    m_webView = new InertTextBrowser(this);
    m_webView->setObjectName(QStringLiteral("WebView"));
    // The article always shows black text on white, whatever the application style.
    m_webView->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);\ncolor: rgb(0, 0, 0);"));
    // A finger drag scrolls the article instead of selecting its text.
    m_webView->setTextInteractionFlags(Qt::NoTextInteraction);
    verticalLayout->addWidget(m_webView);

    auto *horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("HorizontalLayout"));
    horizontalLayout->setSpacing(0);
    m_menuButton = new QPushButton(tr("Menu"), this);
    m_menuButton->setObjectName(QStringLiteral("MenuButton"));
    m_backButton = new QPushButton(tr("back"), this);
    m_backButton->setObjectName(QStringLiteral("BackButton"));
    horizontalLayout->addWidget(m_menuButton);
    horizontalLayout->addWidget(m_backButton);
    verticalLayout->addLayout(horizontalLayout);

    // The flick charm is created here but only attached to the browser in refresh, once content is
    // set.
    m_flickCharm = new FlickCharm(this);
    m_menu = new NewsContentMenuWidget(this, id);
    menuDialog()->setMenuList(m_menu);
    connect(m_menuButton, &QPushButton::clicked, this, &CentralWidget::handleMenuButton);
    connect(m_backButton, &QPushButton::clicked, this, &CentralWidget::handleBackButton);

    // An empty id sends no request. The content appears only when refresh reads it from the data
    // provider.
    if (!id.isEmpty())
        NetworkController::instance()->sendNewsContentRequest(id);
}

NewsContentWidget::~NewsContentWidget() = default;

void NewsContentWidget::refresh()
{
    // Replaces the whole content with the data provider's HTML for m_id.
    m_webView->setHtml(DataProvider::instance()->getNewsContent(m_id));
    // A screen reader names the article by its title, else by its first line.
    QString title = m_webView->documentTitle().simplified();
    // Example: a document without a title whose text is "\n\nMarkets rise\nMore" splits, with
    // empty parts skipped, into "Markets rise" and "More". The name is then "Markets rise", cut to
    // at most 120 characters. Empty text gives an empty name.
    if (title.isEmpty()) {
        const QStringList lines = m_webView->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        title = lines.isEmpty() ? QString() : lines.first().simplified().left(120);
    }
    m_webView->setAccessibleName(title);
    m_webView->update();
    // This runs on every refresh, after the new HTML is set.
    m_flickCharm->activateOn(m_webView);
}

State *NewsContentWidget::getState()
{
    // The id may have changed through setState, so it is copied in before the state is returned.
    m_state.setId(m_id);
    // The returned pointer is to a member, valid only as long as this widget.
    return &m_state;
}

void NewsContentWidget::setState(State *state)
{
    // A news content state changes the id of both this screen and its menu. It sends no request
    // and does not refresh. Other state types are ignored.
    if (const auto *content = dynamic_cast<NewsContentState *>(state)) {
        m_id = content->id();
        m_menu->setId(m_id);
    }
}
