// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "widgetenum.h"

#include <QList>
#include <QString>

class CentralWidget;
class Page;
class QWidget;

// One creation point per screen, so that the dispatcher knows the screens only by identifier.
namespace ScreenFactory {

// The root screen of a list or tab screen without arguments (2, 7 to 13); null for other identifiers.
CentralWidget *createRootWidget(WidgetEnum id, QWidget *parent);
CentralWidget *createQuoteDetailsWidget(ListId list, uint index, QWidget *parent);
CentralWidget *createQuoteChartWidget(ListId list, uint index, QWidget *parent);
CentralWidget *createNewsWidget(bool marketMode, QWidget *parent);
// Switches an instrument news screen to its instrument and asks for its news.
void setNewsIsin(CentralWidget *newsWidget, const QString &isin);
CentralWidget *createNewsContentWidget(const QString &id, QWidget *parent);
CentralWidget *createVersionMessageWidget(const QString &message, bool kill, QWidget *parent);
CentralWidget *createFeedbackWidget(QWidget *parent);
CentralWidget *createSelectPageWidget(const QList<Page> &pages, QWidget *parent);
CentralWidget *createAlertListWidget(QWidget *parent);

} // namespace ScreenFactory
