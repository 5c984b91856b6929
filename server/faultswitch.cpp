// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "faultswitch.h"

// A fault counts as set only when something would change the answer; times and match alone never
// make it active, so the state apply() leaves behind, with only match kept, is idle.
bool FaultSettings::isActive() const
{
    return delayMs > 0 || status > 0 || !body.isEmpty() || !redirect.isEmpty() || redirectWithoutLocation ||
           cut || drop || reset;
}

// Missing numeric keys read as 0. A bad or out-of-range value clears ok and names the key in
// *error, and *settings is written only when every check passed, so a rejected query leaves the
// previous settings untouched. Flags turn on only for the exact text "1".
bool FaultSettings::fromQuery(const QUrlQuery &query, FaultSettings *settings, QString *error)
{
    FaultSettings s;
    bool ok = true;
    const auto number = [&](const QString &key, int low, int high) {
        if (!query.hasQueryItem(key)) {
            return 0;
        }
        bool good = false;
        const int value = query.queryItemValue(key).toInt(&good);
        if (!good || value < low || value > high) {
            ok = false;
            *error = QStringLiteral("bad value for ") + key;
        }
        return value;
    };
    // Up to 600000 ms, ten minutes.
    s.delayMs = number(QStringLiteral("delay"), 0, 600000);
    s.status = number(QStringLiteral("status"), 0, 599);
    s.times = number(QStringLiteral("times"), 0, 1000000);
    // Text outside Latin-1 does not survive toLatin1(), so a body can only carry Latin-1
    // characters.
    s.body = query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded).toLatin1();
    s.redirect = query.queryItemValue(QStringLiteral("redirect"), QUrl::FullyDecoded).toUtf8();
    s.redirectWithoutLocation = query.queryItemValue(QStringLiteral("noLocation")) == QLatin1String("1");
    s.cut = query.queryItemValue(QStringLiteral("cut")) == QLatin1String("1");
    s.drop = query.queryItemValue(QStringLiteral("drop")) == QLatin1String("1");
    s.reset = query.queryItemValue(QStringLiteral("reset")) == QLatin1String("1");
    s.match = query.queryItemValue(QStringLiteral("match"), QUrl::FullyDecoded);
    // The range check lets 1 to 99 through; this second check narrows status to 0 or 100 to 599.
    if (s.status != 0 && s.status < 100) {
        ok = false;
        *error = QStringLiteral("bad status");
    }
    if (ok) {
        *settings = s;
    }
    return ok;
}

void FaultSwitch::apply(const HttpRequest &request, HttpResponse *response)
{
    if (!m_settings.isActive()) {
        return;
    }
    // A plain substring test on the whole target, query included.
    if (!m_settings.match.isEmpty() && !QString::fromUtf8(request.target).contains(m_settings.match)) {
        return;
    }
    // Example with times 3: the first two matching requests take the normal path (3 to 2, then 2
    // to 1); the third brings it to 0, which clears the switch while keeping match, and that
    // request is spoiled by a one-off copy of the old settings.
    if (m_settings.times > 0 && --m_settings.times == 0) {
        FaultSettings spent = m_settings;
        m_settings = FaultSettings();
        m_settings.match = spent.match;
        m_settings.times = 0;
        // This request is still the last one to be spoiled.
        FaultSwitch once;
        spent.times = 0;
        once.set(spent);
        once.apply(request, response);
        return;
    }
    // Later steps overwrite earlier ones: a status beats a body, and a redirect beats both.
    if (!m_settings.body.isEmpty()) {
        *response = HttpResponse::text(200, m_settings.body);
    }
    if (m_settings.status > 0) {
        *response = HttpResponse::error(m_settings.status);
    }
    if (!m_settings.redirect.isEmpty()) {
        *response = HttpResponse::html(302, "<html><body>Moved</body></html>\n");
        response->headers.append(qMakePair(QByteArray("Location"), m_settings.redirect));
    } else if (m_settings.redirectWithoutLocation) {
        *response = HttpResponse::html(302, "<html><body>Moved</body></html>\n");
    }
    // These four are copied even when false or zero, so while a fault is active the handler's own
    // values for them give way.
    response->cutMidway = m_settings.cut;
    response->dropConnection = m_settings.drop;
    response->resetConnection = m_settings.reset;
    response->delayMs = m_settings.delayMs;
}
