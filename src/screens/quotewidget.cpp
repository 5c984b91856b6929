// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quotewidget.h"

#include "failurenotice.h"
#include "httprequest.h"
#include "menudialog.h"
#include "networkcontroller.h"
#include "quotelistwidget.h"
#include "quotemenulistwidget.h"
#include "widgetenum.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHBoxLayout>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

// With isSubclass set, no list, menu or request is installed here; the subclass brings its own
// through setListWidget and the menu dialog.
QuoteWidget::QuoteWidget(QWidget *parent, bool isSubclass) : CentralWidget(parent), m_isSubclass(isSubclass)
{
    setObjectName(QStringLiteral("QuoteWidget"));
    setWindowTitle(tr("Form"));
    setAutoFillBackground(false);
    setStyleSheet(QStringLiteral(
        "QWidget#CentralWidget\n{\n\tbackground-color: white;\n\tbackground-image: "
        "url(:/images/background.png);\n\tbackground-repeat: no-repeat;\n}\n\nQWidget#QuoteWidget\n{\n\t"
        "background-color: white;\n\tbackground-image: url(:/images/background.png);\n\tbackground-repeat: "
        "no-repeat;\n}"));

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_listLayout = new QVBoxLayout;
    m_listLayout->setObjectName(QStringLiteral("VerticalLayout"));
    m_listLayout->setSpacing(0);
    outer->addLayout(m_listLayout);

    // The placeholder keeps the list's stretch-1 slot above the failure notice and the buttons
    // until setListWidget replaces it.
    m_placeholder = new QWidget(this);
    m_placeholder->setObjectName(QStringLiteral("ListWidget"));
    m_placeholder->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_listLayout->addWidget(m_placeholder, 1);
    m_failureNotice = new FailureNotice(this);
    m_listLayout->addWidget(m_failureNotice);

    m_buttonLayout = new QHBoxLayout;
    m_buttonLayout->setObjectName(QStringLiteral("HorizontalLayout"));
    m_menuButton = new QPushButton(QuoteWidget::tr("Menu"), this);
    m_menuButton->setObjectName(QStringLiteral("MenuButton"));
    m_refreshButton = new QPushButton(QuoteWidget::tr("refresh"), this);
    m_refreshButton->setObjectName(QStringLiteral("RefreshButton"));
    m_buttonLayout->addWidget(m_menuButton);
    m_buttonLayout->addWidget(m_refreshButton);
    m_listLayout->addLayout(m_buttonLayout);

    connect(m_menuButton, &QPushButton::clicked, this, &CentralWidget::handleMenuButton);
    connect(m_refreshButton, &QPushButton::clicked, this, &QuoteWidget::slotClickRefreshButton);

    // The watch list screen installs list, menu and first request only when it is not the base of
    // another screen.
    if (!m_isSubclass) {
        setListWidget(new QuoteListWidget(this, ListId::Quotes));
        menuDialog()->setMenuList(new QuoteMenuListWidget(this));
        sendRequestIfNeeded();
    }
}

QuoteWidget::~QuoteWidget() = default;

void QuoteWidget::setListWidget(QuoteListWidget *list)
{
    m_listWidget = list;
    // A screen reader reads a screen's widgets in stacking order: the list comes before its buttons.
    list->lower();
    if (m_placeholder) {
        // The placeholder's layout item is handed back to us; it goes before its widget.
        delete m_listLayout->replaceWidget(m_placeholder, list);
        delete m_placeholder;
        m_placeholder = nullptr;
    } else {
        // Once the placeholder is gone, a list goes to the top of the layout with the same stretch
        // 1.
        m_listLayout->insertWidget(0, list, 1);
    }
}

void QuoteWidget::sendRequestIfNeeded()
{
    qDebug() << "QuoteWidget::sendRequestIfNeeded()";
    if (!m_listWidget)
        return;
    // Only an empty list shows loading; rows already shown stay visible during the request.
    if (m_listWidget->isEmpty())
        m_listWidget->setLoading();
    sendRefresh();
}

void QuoteWidget::slotClickRefreshButton()
{
    sendRefresh();
}

void QuoteWidget::sendRefresh()
{
    // Disabled before sending: a request that fails at once re-enables it through refresh() right away.
    m_refreshButton->setEnabled(false);
    // handleRefresh is virtual, so each screen sends its own list request here without forcing it.
    HTTPRequest *request = handleRefresh(false);
    // An answer that does not parse sends no update; the end of the request still frees the button.
    if (request)
        connect(request, &HTTPRequest::finished, m_refreshButton,
                [button = m_refreshButton] { button->setEnabled(true); });
}

HTTPRequest *QuoteWidget::handleRefresh(bool force)
{
    qDebug() << "QuoteWidget::handleRefresh().beforeWakeup";
    // Asks the network controller for the watch list, forced or not, and hands back the request it
    // returns.
    HTTPRequest *request = NetworkController::instance()->sendCustomListRequest(force);
    qDebug() << "QuoteWidget::handleRefresh().afterWakeup";
    return request;
}

void QuoteWidget::refresh()
{
    qDebug() << "QuoteWidget::refresh()";
    if (m_listWidget) {
        // The list is redrawn first, then the failure notice shows whatever failure is stored for
        // this list's tab.
        m_listWidget->updateList();
        const Tab tab = tabOfList(m_listWidget->listId());
        m_failureNotice->showFor(m_listWidget, NetworkController::instance()->getListFailure(tab));
    }
    qDebug() << "QuoteWidget::refresh().finishListWideget->refresh()";
    // qobject_cast yields null for any other menu, so only the watch list menu is checked for a
    // rebuild.
    if (auto *menu = qobject_cast<QuoteMenuListWidget *>(menuDialog()->menuList()))
        menu->rebuildIfChanged();
    // The button is enabled only on the GUI thread; a refresh from another thread leaves it as it
    // is.
    if (QThread::currentThread() == QCoreApplication::instance()->thread())
        m_refreshButton->setEnabled(true);
    else
        qDebug() << "QuoteWidget::does not match thread()";
}

State *QuoteWidget::getState()
{
    // Without a list there is no state to save, and null is returned.
    return m_listWidget ? m_listWidget->getState() : nullptr;
}

void QuoteWidget::setState(State *state)
{
    if (!m_listWidget)
        return;
    // The state is applied first, then the list is redrawn to show it.
    m_listWidget->setState(state);
    m_listWidget->updateList();
}
