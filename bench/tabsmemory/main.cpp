// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

// Resident memory of the whole client, started by its own start-up path against the demo bank, after every
// tab and its screens were visited with a 100-instrument watch list: where it stands after each step, and
// what the resident pages are (Qt's and the system's libraries against our heap).

#include "bank.h"
#include "clientapplication.h"
#include "cvwidget.h"
#include "dataprovider.h"
#include "demoserver.h"
#include "guicontroller.h"
#include "inerttextbrowser.h"
#include "newscontentwidget.h"
#include "newslistdelegate.h"
#include "newslistwidget.h"
#include "newswidget.h"
#include "procstatus.h"
#include "quotechartwidget.h"
#include "quotedetailswidget.h"
#include "quotelist.h"
#include "quotelistwidget.h"
#include "quotewidget.h"
#include "searchlistwidget.h"
#include "searchwidget.h"
#include "settings.h"
#include "viewdispatcher.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

namespace {

// Size of the watch list written into the settings; the start-up step waits for exactly this many
// rows.
constexpr int Instruments = 100;
// Every wait below gives up after 20 s, and the step then counts as not completed.
constexpr int TimeoutMs = 20000;

// Resident kB per mapped file, anonymous memory under "[anonymous]" (heap, thread stacks, glyph caches).
std::map<QByteArray, long long> residentByMapping()
{
    // /proc/self/smaps gives a header line per mapping followed by its fields, so each "Rss:" line
    // is added to the name of the header read last, and segments of one library end up summed
    // under one key.
    std::map<QByteArray, long long> sizes;
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return sizes;
    QByteArray current;
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        if (line.startsWith("Rss:")) {
            // "Rss:   1234 kB" gives " 1234 kB" after the prefix, then "1234" as the first word
            // after trimming; a malformed line adds 0.
            sizes[current] += line.mid(4).trimmed().split(' ').value(0).toLongLong();
            continue;
        }
        // A mapping's header starts with its address range; every other line with "Name:".
        const QByteArray first = line.left(line.indexOf(' '));
        // A header's first word is an address range such as "7f00-7f10", while field names end
        // with a colon.
        if (first.contains('-') && !first.endsWith(':')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            // The path is the sixth field onward, joined again because it may contain spaces; a
            // mapping without one is anonymous.
            QByteArray name = fields.size() >= 6 ? fields.mid(5).join(' ') : QByteArray();
            if (name.isEmpty() || name == "[heap]" || name.startsWith("[stack") || name.startsWith("[anon"))
                name = "[anonymous]";
            // Only the file name is kept, so "/usr/lib/libfoo.so.6" and its other segments count
            // as "libfoo.so.6"; a name without '/' stays whole, as lastIndexOf gives -1.
            current = name.mid(name.lastIndexOf('/') + 1);
        }
    }
    return sizes;
}

// One visit of the tour: the name labels its memory line, and run returns false to abort the whole
// program.
struct Step
{
    const char *name;
    std::function<bool()> run;
};

QWidget *currentScreen()
{
    return ViewDispatcher::instance()->currentWidget();
}

// Null both when no screen is shown and when the shown screen is of another type.
template <typename T> T *current()
{
    return qobject_cast<T *>(currentScreen());
}

// Done once the list screen can be refreshed again and holds at least one row; false if the tab
// did not bring up a QuoteWidget or the wait timed out.
bool showListTab(Tab tab)
{
    GUIController::instance()->showWidget(tab);
    auto *screen = current<QuoteWidget>();
    return screen && QTest::qWaitFor(
                         [screen] {
                             return screen->refreshButton()->isEnabled() &&
                                    screen->listWidget()->rowCount() > 0;
                         },
                         TimeoutMs);
}

} // namespace

int main(int argc, char *argv[])
{
    // The temporary home, set before the application exists, keeps the run's settings and caches
    // out of the user's own, and is removed when main returns.
    QTemporaryDir home;
    for (const char *folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(folder, (home.path() + QLatin1Char('/') + QLatin1String(folder)).toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.warning=false");

    ClientApplication client(argc, argv);
    // Taken before the demo bank and any screen exist, so it is the floor the later figures are
    // read against.
    const long long baseline = procStatusKilobytes("VmRSS:");
    DemoServer bank;
    if (!bank.isRunning()) {
        std::printf("tabsmemory: demo bank did not start: %s\n", qPrintable(bank.errorString()));
        return 1;
    }
    {
        // Ended by this block, so that its changes are written before the client's Settings object
        // is used.
        QSettings store;
        bank.configureClient(store);
    }
    Settings *settings = Settings::instance();
    settings->setSendSmiRequest(false);
    settings->setLocalListQuoteKeys(BenchBank::instrumentKeys(Instruments));
    // The first step expects start() to open on the watch list, which this last tab arranges.
    settings->setLastTab(Tab::Quotes);

    // Run in this order and each depends on the one before: details and chart use row 0 of the
    // watch list, and the article is picked from the news screen the previous step left showing.
    const std::vector<Step> steps{
        {"start-up, watch list shown",
         [&client] {
             client.start();
             // The off-screen platform's screen is square, which leaves a chart without an orientation;
             // the phone's screen is not.
             CVWidget *window = ViewDispatcher::instance()->mainWindow();
             window->showNormal();
             window->resize(800, 480);
             auto *screen = current<QuoteWidget>();
             return screen && QTest::qWaitFor(
                                  [screen] {
                                      // Here all of the watch list's rows must be present, not
                                      // just one as in showListTab.
                                      return screen->refreshButton()->isEnabled() &&
                                             screen->listWidget()->rowCount() == Instruments;
                                  },
                                  TimeoutMs);
         }},
        {"details of an instrument",
         [] {
             GUIController::instance()->showQuoteDetailsWidget(ListId::Quotes, 0);
             return current<QuoteDetailsWidget>() != nullptr;
         }},
        {"its chart",
         [] {
             GUIController::instance()->showQuoteChartWidget(ListId::Quotes, 0);
             auto *chart = current<QuoteChartWidget>();
             // Either of the chart's two variants being drawn is enough.
             return chart &&
                    QTest::qWaitFor(
                        [chart] { return !chart->chart(true).isNull() || !chart->chart(false).isNull(); },
                        TimeoutMs);
         }},
        {"news list",
         [] {
             GUIController::instance()->showWidget(Tab::News);
             auto *news = current<NewsWidget>();
             return news && QTest::qWaitFor(
                                [news] {
                                    return !news->listWidget()->isLoading() &&
                                           news->listWidget()->rowCount() > 0;
                                },
                                TimeoutMs);
         }},
        {"a news article",
         [] {
             auto *news = current<NewsWidget>();
             // The news screen is not checked for null, so this step needs the news list step to
             // have succeeded just before.
             GUIController::instance()->showNewsContentWidget(news->listWidget()->newsDelegate()->idAt(0));
             auto *article = current<NewsContentWidget>();
             return article &&
                    QTest::qWaitFor([article] { return !article->webView()->toPlainText().isEmpty(); },
                                    TimeoutMs);
         }},
        {"movers", [] { return showListTab(Tab::Movers); }},
        {"indices", [] { return showListTab(Tab::Indices); }},
        {"currencies", [] { return showListTab(Tab::Currencies); }},
        {"search",
         [] {
             GUIController::instance()->showWidget(Tab::Search);
             auto *search = current<SearchWidget>();
             if (!search)
                 return false;
             // A one-letter query, sent by Return as a user would, so that the search list gets
             // rows.
             search->searchEdit()->setText(QStringLiteral("a"));
             QTest::keyClick(search->searchEdit(), Qt::Key_Return);
             return QTest::qWaitFor(
                 [search] {
                     return search->searchButton()->isEnabled() && search->listWidget()->rowCount() > 0;
                 },
                 TimeoutMs);
         }},
        {"settings",
         [] {
             GUIController::instance()->showWidget(Tab::Settings);
             return currentScreen() != nullptr;
         }},
        {"info",
         [] {
             GUIController::instance()->showWidget(Tab::Info);
             return currentScreen() != nullptr;
         }},
        {"login",
         [] {
             GUIController::instance()->showWidget(Tab::Login);
             return currentScreen() != nullptr;
         }},
        {"back to the watch list",
         [] {
             // The tab comes back on the chart it was left on; asking again for the tab shows its list.
             GUIController::instance()->showWidget(Tab::Quotes);
             return showListTab(Tab::Quotes);
         }},
    };

    std::printf("tabsmemory: VmRSS of the client, %d-instrument watch list, against the demo bank\n",
                Instruments);
    std::printf("tabsmemory:   %-34s %8.1f MB\n", "QApplication, translations, style", baseline / 1024.0);
    for (const Step &step : steps) {
        if (!step.run()) {
            std::printf("tabsmemory: step \"%s\" did not complete\n", step.name);
            return 1;
        }
        // Let deferred deletions of replaced screens and finished requests happen.
        QTest::qWait(50);
        // The figure after each step includes what every earlier step left behind.
        std::printf("tabsmemory:   %-34s %8.1f MB\n", step.name, procStatusKilobytes("VmRSS:") / 1024.0);
    }
    const long long rss = procStatusKilobytes("VmRSS:");
    std::printf("tabsmemory: after every tab: VmRSS %.1f MB, VmHWM %.1f MB (target under 80 MB)\n",
                rss / 1024.0, procStatusKilobytes("VmHWM:") / 1024.0);
    // Anonymous, file-backed and shared parts, which together make up VmRSS.
    std::printf("tabsmemory:   of which RssAnon %.1f MB, RssFile %.1f MB, RssShmem %.1f MB\n",
                procStatusKilobytes("RssAnon:") / 1024.0, procStatusKilobytes("RssFile:") / 1024.0,
                procStatusKilobytes("RssShmem:") / 1024.0);

    std::map<QByteArray, long long> mappings = residentByMapping();
    std::vector<std::pair<long long, QByteArray>> largest;
    for (const auto &[name, kilobytes] : mappings)
        largest.emplace_back(kilobytes, name);
    // Reverse iterators sort from largest to smallest kB, ties falling to the name in reverse
    // order.
    std::sort(largest.rbegin(), largest.rend());
    std::printf("tabsmemory:   largest resident mappings:");
    // At most 14 mappings are printed, fewer if the file could not be read.
    for (size_t i = 0; i < std::min<size_t>(largest.size(), 14); ++i)
        std::printf("%s %s %.1f MB", i ? "," : "", largest[i].second.constData(), largest[i].first / 1024.0);
    std::printf("\n");
    int quotes = 0;
    // Counts the quotes held in every list the data provider keeps, not just those shown last.
    for (const ListId screen : ListIds)
        quotes += DataProvider::instance()->getQuoteList(screen)->size();
    std::printf("tabsmemory:   quotes held in the five lists: %d\n", quotes);
    // A VmRSS read as 0 means the status figures were unavailable, and the run counts as failed.
    return rss > 0 ? 0 : 1;
}
