// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "httprequest.h"
#include "page.h"

#include <QList>

// Fetches the list of personal pages and reports it through showSelectPageWidget() once the answer
// is parsed.
class PageListRequest final : public HTTPRequest
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PageListRequest)

public:
    explicit PageListRequest(QObject *parent = nullptr);

    void requestSuccess(const QByteArray &body) override;

Q_SIGNALS:
    // Emitted for each successful answer, with the pages in the order of the answer's lines. The
    // list may be empty.
    void showSelectPageWidget(const QList<Page> &pages);
};
