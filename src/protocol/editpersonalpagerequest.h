// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "httprequest.h"

// Sends one change to a personal page. The class has no signals, so the caller is not told how the
// change turned out.
class EditPersonalPageRequest final : public HTTPRequest
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EditPersonalPageRequest)

public:
    EditPersonalPageRequest(bool remove, const QString &folder, const QString &page, const QString &key,
                            QObject *parent = nullptr);

    QString getUrl() const override;
    void requestSuccess(const QByteArray &body) override;

private:
    // Passed to the catalogue to choose the removal form of the URL.
    bool m_remove;
    QString m_folder;
    QString m_page;
    QString m_key;
};
