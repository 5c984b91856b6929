// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

// The client's own start-up path, watched for the first paint of the start screen's list with rows in it.

#include "clientapplication.h"
#include "firstpaint.h"
#include "quotelistwidget.h"
#include "viewdispatcher.h"

#include <QWidget>

#include <cstdio>

int main(int argc, char *argv[])
{
    StartupProbe::mark("main");
    ClientApplication client(argc, argv);
    StartupProbe::mark("application");
    client.start();
    StartupProbe::mark("started");
    QWidget *screen = ViewDispatcher::instance()->currentWidget();
    auto *list = screen ? screen->findChild<QuoteListWidget *>() : nullptr;
    if (!list) {
        std::fprintf(stderr, "the start screen has no quote list\n");
        return 1;
    }
    StartupProbe::FirstPaint probe([list] { return list->rowCount() > 0 && !list->isLoading(); });
    list->installEventFilter(&probe);
    return client.exec();
}
