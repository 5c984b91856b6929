// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "searchwidget.h"

#include "failurenotice.h"
#include "guicontroller.h"
#include "httprequest.h"
#include "iitemdelegate.h"
#include "keyboardnavigator.h"
#include "menudialog.h"
#include "networkcontroller.h"
#include "quotelist.h"
#include "searchlistwidget.h"
#include "searchmenulistwidget.h"
#include "searchstate.h"
#include "tabmenudelegate.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

SearchWidget::SearchWidget(QWidget *parent) : CentralWidget(parent)
{
    setObjectName(QStringLiteral("SearchWidget"));
    setWindowTitle(tr("Form"));
    setStyleSheet(
        QStringLiteral("QPushButton#SearchButton\n{\n\tpadding-left: 5px;\n\tpadding-right: 5px;\n}"));

    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("VerticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *searchRow = new QHBoxLayout;
    searchRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("SearchTextEdit"));
    m_edit->setAccessibleName(tr("search_it"));
    m_searchButton = new QPushButton(tr("search_it"), this);
    m_searchButton->setObjectName(QStringLiteral("SearchButton"));
    m_searchButton->setSizePolicy(QSizePolicy::Fixed, m_searchButton->sizePolicy().verticalPolicy());
    searchRow->addWidget(m_edit);
    searchRow->addWidget(m_searchButton);
    layout->addLayout(searchRow);

    m_list = new SearchListWidget(this);
    layout->addWidget(m_list, 1);
    m_failureNotice = new FailureNotice(this);
    layout->addWidget(m_failureNotice);

    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout_3"));
    m_menuButton = new QPushButton(tr("Menu"), this);
    m_menuButton->setObjectName(QStringLiteral("MenuButton"));
    m_refreshButton = new QPushButton(tr("refresh"), this);
    m_refreshButton->setObjectName(QStringLiteral("RefreshButton"));
    buttons->addWidget(m_menuButton);
    buttons->addWidget(m_refreshButton);
    layout->addLayout(buttons);

    menuDialog()->setMenuList(new SearchMenuListWidget(this));

    connect(m_searchButton, &QPushButton::clicked, this, &SearchWidget::handleSearchButton);
    connect(m_edit, &QLineEdit::returnPressed, this, &SearchWidget::handleSearchButton);
    connect(m_refreshButton, &QPushButton::clicked, this, &SearchWidget::handleRefreshButton);
    connect(m_menuButton, &QPushButton::clicked, this, &CentralWidget::handleMenuButton);
}

SearchWidget::~SearchWidget() = default;

void SearchWidget::handleSearchButton()
{
    // The buttons are disabled until the answer: the keyboard waits on the list, where the hits are told,
    // rather than wherever Qt would push it.
    if (m_searchButton->hasFocus() || m_refreshButton->hasFocus())
        m_list->setFocus(Qt::OtherFocusReason);
    m_searchButton->setEnabled(false);
    m_refreshButton->setEnabled(false);
    m_list->setMessageHidden(false);
    m_list->setLoading();
    m_searching = true;
    HTTPRequest *request = NetworkController::instance()->sendSearchRequest(m_edit->text(), false);
    m_search = request;
    if (!request) {
        searchAnswered();
        return;
    }
    connect(request, &HTTPRequest::finished, this, [this, request] {
        // An earlier search that ends late is not the one the screen waits for.
        if (m_search == request)
            searchAnswered();
    });
}

void SearchWidget::handleRefreshButton()
{
    handleSearchButton();
}

void SearchWidget::refresh()
{
    if (m_searching)
        return;
    // A re-sort of the results: no jump to a single hit.
    m_list->updateList();
    m_searchButton->setEnabled(true);
    m_refreshButton->setEnabled(true);
}

void SearchWidget::searchAnswered()
{
    m_searching = false;
    m_search = nullptr;
    const auto failure = NetworkController::instance()->getListFailure(Tab::Search);
    QuoteList *results = m_list->results();
    // A failed search leaves the earlier results, which must not pass for its single hit.
    if (failure == HTTPRequestForGUIObject::Failure::None && results && results->size() == 1) {
        GUIController::instance()->showQuoteDetailsWidget(ListId::Search, 0);
        return;
    }
    m_list->updateList();
    m_failureNotice->showFor(m_list, failure);
    m_searchButton->setEnabled(true);
    m_refreshButton->setEnabled(true);
    if (failure == HTTPRequestForGUIObject::Failure::None)
        tellHits();
}

void SearchWidget::tellHits()
{
    // The list's name carries the number of hits, and the keyboard goes to the list: a screen reader reads
    // the name of what takes the focus, and reads it again when it changes there.
    m_list->setAccessibleName(IItemDelegate::spokenText(
        {TabMenuDelegate::label(Tab::Search), tr("search_hits").arg(m_list->rowCount())}));
    QWidget *focus = QApplication::focusWidget();
    if (KeyboardNavigator::isKeyboardInUse() &&
        (!focus || (focus->window() == window() && !focus->isEnabled()) || isAncestorOf(focus)))
        m_list->setFocus(Qt::OtherFocusReason);
}

State *SearchWidget::getState()
{
    m_list->setStateObject(new SearchState(m_edit->text()));
    return m_list->getState();
}

void SearchWidget::setState(State *state)
{
    if (const auto *search = dynamic_cast<SearchState *>(state))
        m_edit->setText(search->text());
    m_list->setState(state);
    m_list->updateList();
}
