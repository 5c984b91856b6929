// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

// Process start to the first painted quote row from the stored lists, against process start to the first
// paint of a minimal Qt Widgets program (and of the same with one line of text). All are children started the
// same way on the same platform, many times each, interleaved; the parent reads the clock before spawning,
// the child at its first paint.
//
// "bench_startup --platform NAME" runs every program on that Qt platform (xcb under Xvfb, say) instead of
// offscreen.
//
// "bench_startup --prepare DIR" only writes the profile under DIR (XDG_CONFIG_HOME=DIR/XDG_CONFIG_HOME and so
// on), so that bench_startup_client can be run under perf or callgrind against it.

#include "bank.h"
#include "clientapplication.h"
#include "dataprovider.h"
#include "demoserver.h"
#include "networkcontroller.h"
#include "quotelist.h"
#include "settings.h"

#include <QApplication>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

constexpr int Instruments = 100;
constexpr int WarmUpRuns = 3;
constexpr int Runs = 40;
const char *const Phases[] = {"main", "application", "started", "painted"};

using Report = std::map<std::string, long long>;

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Phase times relative to the spawn, in ns, and the memory lines as they came; empty when the child failed.
Report runChild(const char *program, const char *argument)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char *argv[] = {const_cast<char *>(program), const_cast<char *>(argument), nullptr};
    pid_t pid = 0;
    const long long spawned = monotonicNs();
    const int failed = posix_spawn(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    std::string output;
    char buffer[4096];
    for (ssize_t n; !failed && (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, size_t(n));
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    if (failed || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    Report report;
    size_t start = 0;
    while (start < output.size()) {
        const size_t end = std::min(output.find('\n', start), output.size());
        const std::string line = output.substr(start, end - start);
        const size_t space = line.find(' ');
        if (space != std::string::npos)
            report[line.substr(0, space)] = std::stoll(line.substr(space + 1));
        start = end + 1;
    }
    for (const char *phase : Phases) {
        if (report.count(phase))
            report[phase] -= spawned;
    }
    // The child ends at its first paint, so all the processor time it used went into getting there.
    const auto nanoseconds = [](const timeval &time) {
        return time.tv_sec * 1000000000LL + time.tv_usec * 1000LL;
    };
    report["cpu"] = nanoseconds(usage.ru_utime) + nanoseconds(usage.ru_stime);
    return report.count("painted") ? report : Report();
}

double median(std::vector<long long> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? double(values[middle]) : (values[middle - 1] + values[middle]) / 2.0;
}

std::vector<long long> column(const std::vector<Report> &reports, const char *name)
{
    std::vector<long long> values;
    for (const Report &report : reports)
        values.push_back(report.at(name));
    return values;
}

// The settings file a returning user has: a 100-instrument watch list and the last answers of the market
// lists, stored by the client itself from the demo bank's answers. Afterwards the Servers settings name a
// port where nothing listens, so that the children's requests fail at once instead of reaching a bank.
bool prepareProfile()
{
    DemoServer bank;
    if (!bank.isRunning()) {
        std::printf("startup: demo bank did not start: %s\n", qPrintable(bank.errorString()));
        return false;
    }
    {
        QSettings store;
        bank.configureClient(store);
    }
    Settings *settings = Settings::instance();
    ClientApplication::connectScreens();
    settings->setSendSmiRequest(false);
    settings->setLocalListQuoteKeys(BenchBank::instrumentKeys(Instruments));
    auto *network = NetworkController::instance();
    const bool answered =
        BenchBank::waitForEnd(network->sendCustomListRequest(false)) &&
        BenchBank::waitForEnd(network->sendMoversRequest(settings->getMoversMarket(), false)) &&
        BenchBank::waitForEnd(network->sendIndicesRequest(false)) &&
        BenchBank::waitForEnd(network->sendCurrenciesRequest(false));
    settings->setLastTab(Tab::Quotes);
    settings->saveAll();

    std::printf("startup: stored lists: watch list %d, movers %d, indices %d, currencies %d instruments\n",
                DataProvider::instance()->getQuoteList(ListId::Quotes)->size(),
                DataProvider::instance()->getQuoteList(ListId::Movers)->size(),
                DataProvider::instance()->getQuoteList(ListId::Indices)->size(),
                DataProvider::instance()->getQuoteList(ListId::Currencies)->size());
    if (!answered || DataProvider::instance()->getQuoteList(ListId::Quotes)->size() != Instruments)
        return false;

    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost))
        return false;
    const QString nowhere = QStringLiteral("127.0.0.1:%1").arg(probe.serverPort());
    probe.close();
    QSettings store(settings->fileName(), QSettings::IniFormat);
    store.remove(QStringLiteral("Servers"));
    for (const char *key : {"publicWebHost", "quoteHost", "quoteHostTls", "secureHost"})
        store.setValue(QStringLiteral("Servers/") + QLatin1String(key), nowhere);
    store.sync();
    return store.status() == QSettings::NoError;
}

} // namespace

int main(int argc, char *argv[])
{
    const bool prepareOnly = argc == 3 && qstrcmp(argv[1], "--prepare") == 0;
    const QByteArray platform = argc == 3 && qstrcmp(argv[1], "--platform") == 0 ? argv[2] : "offscreen";
    QTemporaryDir temporaryHome;
    const QString home = prepareOnly ? QString::fromLocal8Bit(argv[2]) : temporaryHome.path();
    for (const char *folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(folder, (home + QLatin1Char('/') + QLatin1String(folder)).toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", platform);
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.warning=false");
    QCoreApplication::setOrganizationName(QStringLiteral("Calvento"));
    QCoreApplication::setApplicationName(QStringLiteral("Calvento"));
    QApplication application(argc, argv);
    if (!prepareProfile())
        return 1;
    if (prepareOnly)
        return 0;

    struct Child
    {
        const char *program;
        const char *argument;
    };
    const Child children[] = {
        {BENCH_STARTUP_CLIENT, nullptr}, {BENCH_STARTUP_MINIMAL, nullptr}, {BENCH_STARTUP_MINIMAL, "text"}};
    constexpr int Count = 3;
    std::vector<Report> reports[Count];
    for (int run = -WarmUpRuns; run < Runs; ++run) {
        // Rotating the order, so that no program always runs right after the same other one.
        for (int i = 0; i < Count; ++i) {
            const int which = (run + WarmUpRuns + i) % Count;
            Report report = runChild(children[which].program, children[which].argument);
            if (report.empty()) {
                std::printf("startup: %s did not reach its first paint\n", children[which].program);
                return 1;
            }
            if (run >= 0)
                reports[which].push_back(report);
        }
    }

    std::printf("startup: process start to first paint, %s, median of %d runs each, interleaved\n",
                platform.constData(), Runs);
    std::printf("startup:   %-36s %11s %11s %11s\n", "", "client", "minimal Qt", "+ one text");
    const char *labels[] = {"main() entered (loading, linking)", "QApplication ready (client: texts)",
                            "window shown (client: start tab)", "first paint (client: a quote row)"};
    for (int i = 0; i < 4; ++i) {
        std::printf("startup:   %-36s", labels[i]);
        for (const std::vector<Report> &runs : reports)
            std::printf(" %8.1f ms", median(column(runs, Phases[i])) / 1e6);
        std::printf("\n");
    }
    std::printf("startup:   %-36s", "processor time to first paint");
    for (const std::vector<Report> &runs : reports)
        std::printf(" %8.1f ms", median(column(runs, "cpu")) / 1e6);
    std::printf("\n");
    std::printf("startup:   %-36s", "resident memory at first paint");
    for (const std::vector<Report> &runs : reports)
        std::printf(" %8.1f MB", median(column(runs, "rss")) / 1024.0);
    std::printf("\n");
    const double client = median(column(reports[0], "painted"));
    const double minimal = median(column(reports[1], "painted"));
    const double text = median(column(reports[2], "painted"));
    std::printf("startup: ratio client/minimal: %.2f (target 1.5); client/minimal with text: %.2f\n",
                minimal > 0 ? client / minimal : 0.0, text > 0 ? client / text : 0.0);
    // Processor time depends less on what else runs on the machine than the clock does.
    const double clientCpu = median(column(reports[0], "cpu"));
    const double minimalCpu = median(column(reports[1], "cpu"));
    const double textCpu = median(column(reports[2], "cpu"));
    std::printf("startup: ratio in processor time: client/minimal %.2f, client/minimal with text %.2f\n",
                minimalCpu > 0 ? clientCpu / minimalCpu : 0.0, textCpu > 0 ? clientCpu / textCpu : 0.0);
    return 0;
}
