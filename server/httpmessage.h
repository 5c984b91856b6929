// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrlQuery>

// Which of the bank's hosts a listener stands in for; routes are bound to roles.
enum class HostRole { PublicWeb, Quote, QuoteTls, Secure };

using HeaderList = QList<QPair<QByteArray, QByteArray>>;

struct HttpRequest
{
    HostRole role = HostRole::PublicWeb;
    QByteArray method;
    QByteArray target;
    QByteArray path;
    QByteArray rawQuery;
    HeaderList headers; // names lower-cased
    QByteArray body;
    QUrlQuery query;

    QByteArray header(const QByteArray &lowerName) const;
    QByteArray cookie(const QByteArray &name) const;
    // Decoded value of a form or query parameter; '+' is a space in form bodies only.
    QString param(const QString &key) const { return query.queryItemValue(key, QUrl::FullyDecoded); }
    bool hasParam(const QString &key) const { return query.hasQueryItem(key); }
    // Basic-auth user and password, or false when the header is absent or malformed.
    bool basicAuth(QString *user, QString *password) const;
};

struct HttpResponse
{
    int status = 200;
    QByteArray contentType = "text/plain; charset=ISO-8859-1";
    QByteArray body;
    HeaderList headers;
    int delayMs = 0;
    bool cutMidway = false;
    bool dropConnection = false;  // close the connection without answering
    bool resetConnection = false; // abort the connection with a TCP reset, without answering

    static HttpResponse text(int status, const QByteArray &body);
    static HttpResponse html(int status, const QByteArray &body);
    static HttpResponse error(int status);
    static QByteArray reasonPhrase(int status);
};

// Parses an application/x-www-form-urlencoded body, where '+' stands for a space.
QUrlQuery parseFormBody(const QByteArray &body);
