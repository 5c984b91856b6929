// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "accountstore.h"
#include "faultswitch.h"
#include "httpmessage.h"
#include "instrumentdatabase.h"
#include "newsdesk.h"
#include "pricemodel.h"

#include <QDateTime>
#include <QSet>
#include <QString>

// Settings the bank is built from; m_options holds the bank's own copy of them, taken by value
// from the constructor's argument.
struct BankOptions
{
    QString dataFolder;
    // A fixed default; InstrumentDatabase takes a quint64 seed of the same type and derives names,
    // prices and ISINs from it through SeededRandom.
    quint64 seed = 20100512;
    qint64 clockOffsetSeconds = 0; // the bank's clock runs this far from the machine's
    QString controlToken;          // empty: no control endpoint
    bool logRequests = false;
};

// The demo bank's services: every endpoint the client calls, routed by host role and path.
class DemoBank final
{
public:
    static constexpr int DelayMinutes = 15;

    // Explicit, so a BankOptions value is never turned into a DemoBank by accident.
    explicit DemoBank(const BankOptions &options);

    bool initialise(QString *error);
    // Has the signature of HttpConnection::Handler, so the bank can be the one handler that
    // HttpServer hands to every connection of every host role.
    HttpResponse handle(const HttpRequest &request);
    // Returned by reference so that its settings can be changed in place; there is a single
    // switch, so one set fault reaches requests on every host role until it is cleared or its
    // count runs out.
    FaultSwitch &faults() { return m_faults; }
    void setHostNames(const QString &publicWebHost, const QString &quoteHost);
    QDateTime now() const;

    static QByteArray quoteHeader();

private:
    // By a table of method, host role and path.
    HttpResponse route(const HttpRequest &request);
    HttpResponse control(const HttpRequest &request);

    HttpResponse home(const HttpRequest &request);
    HttpResponse quoteList(const HttpRequest &request);
    QByteArray quoteTable(const QList<const Instrument *> &instruments, const QDateTime &at);
    QByteArray quoteLine(const Instrument &instrument, const QDate &date, int second);
    HttpResponse chart(const HttpRequest &request);
    HttpResponse news(const HttpRequest &request);
    HttpResponse pageList(const HttpRequest &request);
    HttpResponse pageEdit(const HttpRequest &request);
    HttpResponse versionFile(const HttpRequest &request);
    HttpResponse mobileId(const HttpRequest &request);
    HttpResponse statistics(const HttpRequest &request);
    HttpResponse feedback(const HttpRequest &request);
    HttpResponse trade(const HttpRequest &request);
    HttpResponse keyCheck(const HttpRequest &request);

    HttpResponse loginAtKeyEndpoint(const HttpRequest &request);
    HttpResponse loginAtPremium(const HttpRequest &request);
    HttpResponse confirmPassword(const HttpRequest &request);
    HttpResponse level3(const HttpRequest &request);
    HttpResponse logout(const HttpRequest &request);
    HttpResponse loginAnswer(const DemoUser &user);
    HttpResponse keyAnswer(const QString &user);
    HttpResponse challengeAnswer(const DemoUser &user, const Level3Challenge &challenge, bool retry);
    HttpResponse confirmationPage(const QString &user);
    static HttpResponse unauthorized();
    static HttpResponse notProcessed();

    // Returns a user name as a QString; the declaration does not show what stands for "no
    // session".
    QString sessionUser(const HttpRequest &request) const; // user of a valid big5 cookie on the quote host
    QDateTime priceTime(const HttpRequest &request) const;
    QString dataPath(const QString &name) const;
    void appendRecord(const QString &file, const QByteArray &line) const;

    BankOptions m_options;
    InstrumentDatabase m_database;
    PriceModel m_prices;
    NewsDesk m_news;
    AccountStore m_accounts;
    // The switch whose apply() can replace, delay, cut or drop an answer; FaultSwitch keeps its
    // settings between calls.
    FaultSwitch m_faults;
    // A set, so an id added twice is held only once.
    QSet<QString> m_mobileIds;
    QString m_publicWebHost;
    QString m_quoteHost;
};
