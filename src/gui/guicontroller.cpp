// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "guicontroller.h"

#include "iviewdispatcher.h"
#include "networkconfiguration.h"
#include "networkcontroller.h"
#include "settings.h"

#include <QCoreApplication>

GUIController::GUIController(QObject *parent) : QObject(parent)
{
}

GUIController::~GUIController() = default;

GUIController *GUIController::instance()
{
    // The instance is made on first use, without a parent, and is never deleted; C++ initialises a
    // function-local static only once, even with several threads.
    static GUIController *controller = new GUIController;
    return controller;
}

void GUIController::setViewDispatcher(IViewDispatcher *dispatcher)
{
    // The dispatcher is not owned and is never deleted here; while it is null, the forwards do
    // nothing and the queries answer 0 or false.
    m_viewDispatcher = dispatcher;
}

void GUIController::showMainWindow()
{
    // Like the forwards below, this does nothing while no dispatcher is set.
    if (m_viewDispatcher)
        m_viewDispatcher->showMainWindow();
}

void GUIController::showWidget(Tab tab)
{
    if (m_viewDispatcher)
        m_viewDispatcher->showTab(tab);
    // The tab is stored and saved at once, and its refresh starts even when no dispatcher is set.
    Settings *settings = Settings::instance();
    settings->setLastTab(tab);
    settings->saveLastTab();
    NetworkController::instance()->startRefresh(tab);
}

Tab GUIController::startTab()
{
    const Settings *settings = Settings::instance();
    const Tab start = settings->getStartTab();
    // A start tab of Tab::None means that none is chosen, so the last tab is used instead.
    return start != Tab::None ? start : settings->getLastTab();
}

void GUIController::showStartWidget()
{
    showWidget(startTab());
}

int GUIController::headerHeight() const
{
    // 0 without a dispatcher, so layouts that use it get no header space.
    return m_viewDispatcher ? m_viewDispatcher->headerHeight() : 0;
}

int GUIController::tabMenuHeight() const
{
    return m_viewDispatcher ? m_viewDispatcher->tabMenuHeight() : 0;
}

void GUIController::showTab(Tab tab)
{
    if (m_viewDispatcher)
        m_viewDispatcher->showTab(tab);
}

void GUIController::goBack()
{
    if (m_viewDispatcher)
        m_viewDispatcher->goBack();
}

void GUIController::updateWidget(WidgetEnum widget)
{
    if (m_viewDispatcher)
        m_viewDispatcher->updateWidget(widget);
}

void GUIController::showQuoteDetailsWidget(ListId list, uint index)
{
    if (m_viewDispatcher)
        m_viewDispatcher->showQuoteDetailsWidget(list, index);
}

void GUIController::updateQuoteDetailsWidget(uint index)
{
    if (m_viewDispatcher)
        m_viewDispatcher->updateQuoteDetailsWidget(index);
}

void GUIController::updateQuoteDetailsWidgetGraph()
{
    if (m_viewDispatcher)
        m_viewDispatcher->updateQuoteDetailsWidgetGraph();
}

void GUIController::showQuoteChartWidget(ListId list, uint index)
{
    if (m_viewDispatcher)
        m_viewDispatcher->showQuoteChartWidget(list, index);
}

void GUIController::updateQuoteChartWidget()
{
    if (m_viewDispatcher)
        m_viewDispatcher->updateQuoteChartWidget();
}

void GUIController::showNewsWidget(const Quote &quote)
{
    if (m_viewDispatcher)
        m_viewDispatcher->showNewsWidget(quote);
}

void GUIController::showNewsContentWidget(const QString &article)
{
    if (m_viewDispatcher)
        m_viewDispatcher->showNewsContentWidget(article);
}

void GUIController::showFeedbackWidget()
{
    if (m_viewDispatcher)
        m_viewDispatcher->showFeedbackWidget();
}

void GUIController::showAlertListWidget()
{
    if (m_viewDispatcher)
        m_viewDispatcher->showAlertListWidget();
}

void GUIController::updateNewsContentWidget()
{
    if (m_viewDispatcher)
        m_viewDispatcher->updateNewsContentWidget();
}

void GUIController::showSelectPageWidget(const QList<Page> &pages)
{
    if (m_viewDispatcher)
        m_viewDispatcher->showSelectPageWidget(pages);
}

bool GUIController::isTabMenuVisible() const
{
    // False without a dispatcher.
    return m_viewDispatcher && m_viewDispatcher->isTabMenuVisible();
}

bool GUIController::isTabMenuShown() const
{
    return m_viewDispatcher && m_viewDispatcher->isTabMenuShown();
}

int GUIController::shownTabMenuHeight() const
{
    // The shown state decides here, not isTabMenuVisible().
    return isTabMenuShown() ? tabMenuHeight() : 0;
}

void GUIController::toggleTabMenu()
{
    if (m_viewDispatcher)
        m_viewDispatcher->toggleTabMenu();
}

void GUIController::refreshStatusWidget()
{
    if (m_viewDispatcher)
        m_viewDispatcher->refreshStatusWidget();
}

void GUIController::setStatusWidgetText(const QString &text)
{
    if (m_viewDispatcher)
        m_viewDispatcher->setStatusWidgetText(text);
}

void GUIController::showVersionMessageWidget(const QString &message, bool kill)
{
    if (m_viewDispatcher)
        m_viewDispatcher->showVersionMessageWidget(message, kill);
}

void GUIController::close()
{
    // The refresh stops before the settings are saved, and the network session closes last.
    NetworkController::instance()->stopRefresh();
    Settings::instance()->saveAll();
    NetworkConfiguration::instance()->closeSession();
    // exit(0) returns here and only ends the event loop when control gets back to it.
    QCoreApplication::exit(0);
}
