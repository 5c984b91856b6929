// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "inerttextbrowser.h"

#include "inerttextbrowseraccessible.h"

#include <QDebug>
#include <QFile>

InertTextBrowser::InertTextBrowser(QWidget *parent) : QTextBrowser(parent)
{
    // The accessible interface's factory is registered once, however many browsers are built.
    InertTextBrowserAccessible::install();
    // A clicked link opens nothing; only the anchorClicked signal reports it.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setUndoRedoEnabled(false);
}

InertTextBrowser::~InertTextBrowser() = default;

bool InertTextBrowser::isAllowedResource(const QUrl &url)
{
    // The scheme is lowercased first, so "QRC:" and "Data:" pass as well.
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("qrc") || scheme == QLatin1String("data");
}

QVariant InertTextBrowser::loadResource(int type, const QUrl &name)
{
    Q_UNUSED(type)
    if (!isAllowedResource(name)) {
        qWarning() << "[InertTextBrowser] : resource not loaded, scheme" << name.scheme();
        return {};
    }
    if (name.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) == 0) {
        // data:[<type>][;base64],<payload>
        const QByteArray encoded = name.toEncoded(QUrl::RemoveScheme);
        const int comma = encoded.indexOf(',');
        // Without a comma there is no payload, so nothing loads.
        if (comma < 0)
            return {};
        const QByteArray header = encoded.left(comma);
        const QByteArray payload = QByteArray::fromPercentEncoding(encoded.mid(comma + 1));
        // The payload is percent-decoded first and then base64-decoded if the header asks for it:
        // "text/plain,hi%20there" gives "hi there".
        return header.endsWith(";base64") ? QByteArray::fromBase64(payload) : payload;
    }
    // A "qrc:/images/a.png" address has the path "/images/a.png", which is read from
    // ":/images/a.png".
    QFile file(QLatin1Char(':') + name.path());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}
