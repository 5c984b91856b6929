// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "iviewdispatcher.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QVector>

#include <memory>

class CVWidget;
class MainWidget;
class QWidget;
class State;

// Creates every screen, places it into the frame and keeps one back history per tab.
class ViewDispatcher final : public QObject, public IViewDispatcher
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ViewDispatcher)

public:
    // One step of a tab's back history: the screen to return to, identified by its WidgetEnum,
    // together with the state it is rebuilt from.
    struct HistoryEntry
    {
        WidgetEnum id = NO_WIDGET;
        std::shared_ptr<State> state; // may be null
    };
    using History = QVector<HistoryEntry>;

    // Tests construct their own; the program uses instance().
    explicit ViewDispatcher(QObject *parent = nullptr);
    ~ViewDispatcher() override;

    static ViewDispatcher *instance();

    void showMainWindow() override;
    int headerHeight() const override;
    int tabMenuHeight() const override;
    void showTab(Tab tab) override;
    void goBack() override;
    void showQuoteDetailsWidget(ListId list, uint index) override;
    void showQuoteChartWidget(ListId list, uint index) override;
    void showNewsWidget(const Quote &quote) override;
    void showNewsContentWidget(const QString &article) override;
    void showVersionMessageWidget(const QString &message, bool kill) override;
    void showSelectPageWidget(const QList<Page> &pages) override;
    bool isTabMenuVisible() const override;
    bool isTabMenuShown() const override;
    void toggleTabMenu() override;
    void refreshStatusWidget() override;
    void setStatusWidgetText(const QString &text) override;
    void showFeedbackWidget() override;
    void showAlertListWidget() override;

    CVWidget *mainWindow() const { return m_mainWindow; }
    MainWidget *mainWidget() const { return m_mainWidget; }
    // Held through a QPointer, so this returns null rather than a dangling pointer once the
    // current screen has been destroyed.
    QWidget *currentWidget() const { return m_currentWidget; }
    WidgetEnum currentWidgetType() const { return m_currentWidgetType; }
    Tab currentTab() const;
    // Returns a copy; a tab that never had an entry yields an empty History, since QMap::value()
    // default-constructs a missing value without inserting it.
    const History history(Tab tab) const { return m_histories.value(tab); }

public Q_SLOTS:
    void updateWidget();
    void updateWidget(WidgetEnum widget) override;
    void updateNewsContentWidget() override;
    void updateQuoteChartWidget() override;
    void updateQuoteDetailsWidgetGraph() override;
    void updateQuoteDetailsWidget(uint index) override;

private:
    void saveCurrentWidget();
    void showWidget(WidgetEnum id, State *state);
    void setCurrent(QWidget *screen, WidgetEnum id, bool fullScreen);

    CVWidget *m_mainWindow = nullptr;
    MainWidget *m_mainWidget = nullptr;
    QPointer<QWidget> m_currentWidget;
    // Starts as INITIAL_WIDGET until the first screen is placed, while a HistoryEntry's id
    // defaults to NO_WIDGET.
    WidgetEnum m_currentWidgetType = INITIAL_WIDGET;
    // Keyed by tab, so each tab keeps its own back path apart from the others.
    QMap<Tab, History> m_histories;
};
