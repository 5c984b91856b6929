// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "widgetenum.h"

#include <QPixmap>
#include <QWidget>

class ClickableLabel;
class QLabel;

// The bar along the bottom: real-time or delayed prices with the last refresh of the tab, the market or page
// the tab shows, and an info icon that explains the local restriction.
class StatusWidget final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StatusWidget)

public:
    explicit StatusWidget(QWidget *parent = nullptr);
    ~StatusWidget() override;

    void setWidgetType(WidgetEnum widget);
    WidgetEnum widgetType() const { return m_widgetType; }
    void setTab(Tab tab);
    Tab tab() const { return m_tab; }
    void refresh();
    void setText(const QString &text);
    void setMarketText(const QString &text);
    QString text() const;
    QString marketText() const;
    QString delayText() const;

public Q_SLOTS:
    void showLocalRestriction();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void refreshMarketText();

    QWidget *m_form = nullptr;
    QLabel *m_delayTextLabel = nullptr;
    QLabel *m_marketTextLabel = nullptr;
    ClickableLabel *m_infoLabel = nullptr;
    Tab m_tab = Tab::None;
    WidgetEnum m_widgetType = INITIAL_WIDGET;
    QPixmap m_background;
};
