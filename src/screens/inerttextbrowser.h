// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTextBrowser>

// A text browser for HTML that came from the server: it runs nothing and fetches nothing from outside the
// program. Only compiled-in (qrc:) and inline (data:) resources load; links are only reported.
class InertTextBrowser final : public QTextBrowser
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(InertTextBrowser)

public:
    explicit InertTextBrowser(QWidget *parent = nullptr);
    ~InertTextBrowser() override;

    QVariant loadResource(int type, const QUrl &name) override;

    static bool isAllowedResource(const QUrl &url);
};
