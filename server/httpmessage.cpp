// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "httpmessage.h"

// Linear scan that returns the first match. An absent header and an empty one both give an empty
// array.
QByteArray HttpRequest::header(const QByteArray &lowerName) const
{
    for (const auto &h : headers) {
        if (h.first == lowerName) {
            return h.second;
        }
    }
    return {};
}

// Every Cookie header is searched, and the first item whose name matches exactly, case included,
// wins. Example: "a=1; sid=x=y" with name "sid" gives "x=y", since only the first '=' splits.
QByteArray HttpRequest::cookie(const QByteArray &name) const
{
    for (const auto &h : headers) {
        if (h.first != "cookie") {
            continue;
        }
        for (const QByteArray &part : h.second.split(';')) {
            const QByteArray item = part.trimmed();
            const int eq = item.indexOf('=');
            if (eq > 0 && item.left(eq) == name) {
                return item.mid(eq + 1);
            }
        }
    }
    return {};
}

bool HttpRequest::basicAuth(QString *user, QString *password) const
{
    const QByteArray value = header("authorization").trimmed();
    // Only these two spellings of the scheme are accepted; mid(6) skips the scheme word and its
    // space.
    if (!value.startsWith("Basic ") && !value.startsWith("basic ")) {
        return false;
    }
    // Decoding stops at any invalid character instead of skipping it, so a malformed value fails
    // as a whole.
    const auto decoded =
        QByteArray::fromBase64Encoding(value.mid(6).trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        return false;
    }
    // Splits at the first colon, so a password may contain colons while a user name cannot.
    const int colon = decoded.decoded.indexOf(':');
    if (colon < 0) {
        return false;
    }
    // Latin-1, as the bank's clients send them.
    *user = QString::fromLatin1(decoded.decoded.left(colon));
    *password = QString::fromLatin1(decoded.decoded.mid(colon + 1));
    return true;
}

HttpResponse HttpResponse::text(int status, const QByteArray &body)
{
    HttpResponse r;
    r.status = status;
    r.body = body;
    return r;
}

HttpResponse HttpResponse::html(int status, const QByteArray &body)
{
    HttpResponse r;
    r.status = status;
    r.contentType = "text/html; charset=ISO-8859-1";
    r.body = body;
    return r;
}

// Example: error(404) gives an HTML page whose title and heading read "404 Not Found".
HttpResponse HttpResponse::error(int status)
{
    const QByteArray reason = reasonPhrase(status);
    const QByteArray code = QByteArray::number(status);
    return html(status, "<html><head><title>" + code + " " + reason + "</title></head><body><h1>" + code +
                            " " + reason + "</h1></body></html>\n");
}

// Codes not listed get the generic "Status"; for example 418 goes out as "HTTP/1.1 418 Status".
QByteArray HttpResponse::reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 303:
        return "See Other";
    case 307:
        return "Temporary Redirect";
    case 400:
        return "Bad Request";
    case 401:
        return "Authorization Required";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 408:
        return "Request Timeout";
    case 411:
        return "Length Required";
    case 413:
        return "Payload Too Large";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    case 501:
        return "Not Implemented";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    case 505:
        return "HTTP Version Not Supported";
    default:
        return "Status";
    }
}

// Turning '+' into "%20" before parsing makes decoded values show a space, while a literal plus
// sent as "%2B" is decoded only afterwards and so stays a plus.
QUrlQuery parseFormBody(const QByteArray &body)
{
    QByteArray plus = body;
    plus.replace('+', "%20");
    return QUrlQuery(QString::fromUtf8(plus));
}
