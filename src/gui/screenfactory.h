#pragma once

#include "widgetenum.h"

#include <QList>
#include <QString>

class CentralWidget;
class Page;
class QWidget;

// One creation point per screen. A screen class is used as soon as its header is in the source tree, with
// these constructors:
//   QuoteWidget(QWidget *parent)                      MoversWidget(QWidget *parent)
//   IndicesWidget(QWidget *parent)                    CurrenciesWidget(QWidget *parent)
//   QuoteDetailsWidget(uint list, uint index, QWidget *parent)
//   QuoteChartWidget(uint list, uint index, QWidget *parent)
//   NewsWidget(bool marketMode, QWidget *parent)      NewsContentWidget(const QString &id, QWidget *parent)
//   SearchWidget(QWidget *parent)                     SettingsWidget(QWidget *parent)
//   LoginWidget(QWidget *parent)                      LogoutWidget(QWidget *parent)
//   InfoWidget(QWidget *parent)                       FeedbackWidget(QWidget *parent)
//   VersionMessageWidget(QWidget *parent, const QString &message, bool kill)
//   SelectPageWidget(const QList<Page> &pages, QWidget *parent)
// Until then an empty screen stands in, and the log says so.
namespace ScreenFactory {

// The root screen of a list or tab screen without arguments (2, 7 to 13); null for other identifiers.
CentralWidget *createRootWidget(WidgetEnum id, QWidget *parent);
CentralWidget *createQuoteDetailsWidget(uint list, uint index, QWidget *parent);
CentralWidget *createQuoteChartWidget(uint list, uint index, QWidget *parent);
CentralWidget *createNewsWidget(bool marketMode, QWidget *parent);
// Switches an instrument news screen to its instrument and asks for its news.
void setNewsIsin(CentralWidget *newsWidget, const QString &isin);
CentralWidget *createNewsContentWidget(const QString &id, QWidget *parent);
CentralWidget *createVersionMessageWidget(const QString &message, bool kill, QWidget *parent);
CentralWidget *createFeedbackWidget(QWidget *parent);
CentralWidget *createSelectPageWidget(const QList<Page> &pages, QWidget *parent);

} // namespace ScreenFactory
