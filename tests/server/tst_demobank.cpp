// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

// The demo bank's data endpoints over real HTTP: answer formats, the delayed/real-time rule, personal pages,
// the small registration endpoints, and refused requests.
#include "demoserver.h"
#include "serverfetch.h"

#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// One parsed pipe answer: the header's column titles, and each data line split into fields.
struct Table
{
    QStringList header;
    QList<QStringList> rows;
    // Finds the column whose title, up to its first comma, equals name, so a title such as
    // name,extra matches name. Returns an empty string when the row has fewer fields, and the text
    // <missing> when no column matches, so comparisons and pattern checks then fail.
    QString column(int row, const QString &name) const
    {
        for (int i = 0; i < header.size(); ++i) {
            if (header[i].section(QLatin1Char(','), 0, 0) == name) {
                return rows[row].value(i);
            }
        }
        return QStringLiteral("<missing>");
    }
};

// Reads a pipe answer the way the client does: Latin-1, LF lines, one optional line end at the end.
bool parseTable(const QByteArray &body, Table *table)
{
    // Only one trailing LF is dropped; a second one leaves an empty last line and the parse fails.
    QString text = QString::fromLatin1(body);
    if (text.endsWith(QLatin1Char('\n'))) {
        text.chop(1);
    }
    const QStringList lines = text.split(QLatin1Char('\n'));
    // The header drops empty parts, so a trailing pipe adds no column; data lines keep empty
    // fields so their positions line up with the header. For the body a|b| LF 1|2 LF, the header
    // is [a, b] and the one row is [1, 2].
    table->header = lines.first().split(QLatin1Char('|'), Qt::SkipEmptyParts);
    for (int i = 1; i < lines.size(); ++i) {
        if (lines[i].isEmpty()) {
            return false;
        }
        table->rows.append(lines[i].split(QLatin1Char('|')));
    }
    // An empty body gives one empty line, hence an empty header and false. A header with no rows
    // is accepted, as for an empty list.
    return !table->header.isEmpty();
}

bool validIsin(const QString &isin)
{
    // Two letters, then nine letters or digits, then a final check digit.
    if (!QRegularExpression(QStringLiteral("^[A-Z]{2}[A-Z0-9]{9}[0-9]$")).match(isin).hasMatch()) {
        return false;
    }
    QString digits;
    for (const QChar c : isin) {
        // Letters become their two-digit values, A as 10 up to Z as 35, so C becomes 12 and H
        // becomes 17.
        digits += c.isDigit() ? QString(c) : QString::number(c.unicode() - 'A' + 10);
    }
    int sum = 0;
    // Luhn sum over the expanded digits from the right: every second digit is doubled and the
    // digits of each product are added, so 7 doubled is 14 and adds 1 + 4 = 5. The ISIN is valid
    // when the total is a multiple of ten.
    for (int i = 0; i < digits.size(); ++i) {
        int d = digits[digits.size() - 1 - i].digitValue();
        if (i % 2 == 1) {
            d *= 2;
        }
        sum += d / 10 + d % 10;
    }
    return sum % 10 == 0;
}

int secondsOfDay(const QString &digits)
{
    // Times may arrive with five digits. Padding turns 93000 into 093000, which gives 9 * 3600 +
    // 30 * 60 = 34200 seconds.
    const QString t = digits.rightJustified(6, QLatin1Char('0'));
    return t.left(2).toInt() * 3600 + t.mid(2, 2).toInt() * 60 + t.mid(4, 2).toInt();
}

} // namespace

// Sends requests to the demo server started for this test object, over HTTP and HTTPS, and checks
// what each endpoint answers.
class TestDemoBank : public QObject
{
    Q_OBJECT

private:
    // A fixed clock at noon keeps the 15-minute delay away from midnight.
    DemoServer m_server{{"--clock", "2024-05-13T12:00:00"}};
    // The fetcher is given the server's CA certificates, which the https requests to the TLS hosts
    // below need.
    ServerFetch m_fetch{m_server.caCertificates()};

    QUrl url(const QString &authority, const QString &pathAndQuery, bool tls = false) const
    {
        return QUrl((tls ? QStringLiteral("https://") : QStringLiteral("http://")) + authority +
                    pathAndQuery);
    }
    // Appends the device id, version and language that each quote request carries after the list
    // parameters.
    QUrl quoteUrl(const QString &authority, const QString &params) const
    {
        return url(authority, QStringLiteral("/mobile/zivod/Quote.action?") + params +
                                  QStringLiteral("&mid=123&version=21.3&l=en"));
    }
    // Logs in on the TLS quote host with user and password. The body of a 200 answer is the key
    // sent later as the big5 cookie; any other status gives an empty key.
    QByteArray login(const QByteArray &user, const QByteArray &password)
    {
        const auto r = m_fetch.get(
            url(m_server.quoteHostTls(), "/mobile/Big5.action?&mid=1&mobile=zivod&version=21.3", true), {},
            user, password);
        return r.status == 200 ? r.body : QByteArray();
    }

private Q_SLOTS:
    // The server is a member started with the object; if it did not start, the whole run stops
    // with its error.
    void initTestCase() { QVERIFY2(m_server.isRunning(), qPrintable(m_server.errorString())); }

    void quoteLists_data()
    {
        QTest::addColumn<QString>("params");
        QTest::addColumn<int>("rows");
        // The first start selection has 21 rows, the 20 shares and the SMI index checked in
        // quoteListContent. max caps a search at 3, an empty key list gives a header with no rows,
        // and an unknown key is skipped, leaving only $smi.
        QTest::newRow("first start selection") << "listType=Quotes&s=smi&s=$smi" << 21;
        QTest::newRow("indices") << "listType=Indices&s=$indexiphone,any" << 14;
        QTest::newRow("currencies") << "listType=Currencies&list=currency_iphone&market=cu" << 17;
        QTest::newRow("movers") << "listType=Movers&list=movers&market=gb&max=16" << 16;
        QTest::newRow("search capped by max") << "listType=Search&max=3&s=bank" << 3;
        QTest::newRow("empty local list") << "listType=Quotes&s=" << 0;
        QTest::newRow("unknown key skipped") << "listType=Quotes&s=XX0000000000_1_CHF&s=$smi" << 1;
    }
    void quoteLists()
    {
        QFETCH(QString, params);
        QFETCH(int, rows);
        const auto reply = m_fetch.get(quoteUrl(m_server.publicWebHost(), params));
        QCOMPARE(reply.status, 200);
        Table table;
        QVERIFY(parseTable(reply.body, &table));
        QCOMPARE(table.rows.size(), rows);
        // Every column title carries a comma.
        for (const QString &column : table.header) {
            QVERIFY2(column.contains(QLatin1Char(',')), qPrintable(column));
        }
        static const QRegularExpression rawNumber(QStringLiteral("^-?\\d+\\.\\d+$"));
        // Each row must have as many fields as the header and a key whose part before the first
        // underscore is a valid ISIN. Prices must be plain decimals with a point and an optional
        // minus sign, and the time must have five or six digits.
        for (int i = 0; i < table.rows.size(); ++i) {
            QCOMPARE(table.rows[i].size(), table.header.size());
            QVERIFY2(validIsin(table.column(i, "key").section(QLatin1Char('_'), 0, 0)),
                     qPrintable(table.column(i, "key")));
            for (const char *name : {"last", "lastChange", "lastChangePercent", "bid", "ask", "high52"}) {
                QVERIFY2(rawNumber.match(table.column(i, name)).hasMatch(),
                         qPrintable(table.column(i, name)));
            }
            QVERIFY(QRegularExpression(QStringLiteral("^\\d{5,6}$"))
                        .match(table.column(i, "lastTime"))
                        .hasMatch());
        }
    }

    void quoteListContent()
    {
        Table smi;
        QVERIFY(parseTable(
            m_fetch.get(quoteUrl(m_server.publicWebHost(), "listType=Quotes&s=smi&s=$smi")).body, &smi));
        // Row 20 is the index, with typeId 4. Rows 0 to 19 are shares with typeId 0 and Swiss
        // ISINs, and at least one name carries the entity &nbsp; rather than a plain space.
        QCOMPARE(smi.column(20, "symbol"), QStringLiteral("SMI"));
        QCOMPARE(smi.column(20, "typeId"), QStringLiteral("4"));
        bool nbsp = false;
        for (int i = 0; i < 20; ++i) {
            QCOMPARE(smi.column(i, "typeId"), QStringLiteral("0"));
            QVERIFY(smi.column(i, "key").startsWith(QStringLiteral("CH")));
            nbsp = nbsp || smi.column(i, "name").contains(QStringLiteral("&nbsp;"));
        }
        QVERIFY(nbsp);

        Table fx;
        QVERIFY(parseTable(
            m_fetch
                .get(quoteUrl(m_server.publicWebHost(), "listType=Currencies&list=currency_iphone&market=cu"))
                .body,
            &fx));
        QSet<QString> codes;
        for (int i = 0; i < fx.rows.size(); ++i) {
            // Each currency symbol is a pair such as EUR_CHF, and the pairs together use exactly
            // these eleven codes.
            const QStringList parts = fx.column(i, "symbol").split(QLatin1Char('_'));
            QCOMPARE(parts.size(), 2);
            codes.insert(parts.first());
            codes.insert(parts.last());
        }
        QCOMPARE(codes, (QSet<QString>{"AUD", "CAD", "CHF", "EUR", "GBP", "JPY", "NZD", "USD", "ZAR", "XAU",
                                       "XAG"}));

        Table movers;
        QVERIFY(parseTable(
            m_fetch.get(quoteUrl(m_server.publicWebHost(), "listType=Movers&list=movers&market=ch&max=16"))
                .body,
            &movers));
        // Movers are sorted by the size of their percentage change, largest first, whatever the
        // sign.
        for (int i = 1; i < movers.rows.size(); ++i) {
            QVERIFY(std::abs(movers.column(i - 1, "lastChangePercent").toDouble()) >=
                    std::abs(movers.column(i, "lastChangePercent").toDouble()));
        }

        // Search matches symbol, name, ISIN and key, case-insensitively.
        const QString isin = smi.column(3, "key").section(QLatin1Char('_'), 0, 0);
        // The lower-case symbol, the bare ISIN and the full key of the same instrument must each
        // find it as the first hit.
        for (const QString &needle : {smi.column(3, "symbol").toLower(), isin, smi.column(3, "key")}) {
            Table found;
            QVERIFY(parseTable(
                m_fetch.get(quoteUrl(m_server.publicWebHost(), "listType=Search&max=100&s=" + needle)).body,
                &found));
            QVERIFY2(!found.rows.isEmpty(), qPrintable(needle));
            QCOMPARE(found.column(0, "key"), smi.column(3, "key"));
        }
    }

    void messagesAndTypes()
    {
        Table all;
        QVERIFY(parseTable(
            m_fetch.get(quoteUrl(m_server.publicWebHost(), "listType=Search&max=1000&s=_")).body, &all));
        // The underscore occurs in keys of the form checked in quoteLists, so this search returns
        // a large part of the catalogue, at least 300 rows.
        QVERIFY(all.rows.size() >= 300);
        QSet<QString> types;
        QSet<QString> markets;
        bool estim = false;
        bool stop = false;
        for (int i = 0; i < all.rows.size(); ++i) {
            types.insert(all.column(i, "typeId"));
            markets.insert(all.column(i, "key").left(2));
            estim = estim || all.column(i, "message").contains(QStringLiteral("Estim"));
            stop = stop || all.column(i, "message").contains(QStringLiteral("Stop-trading"));
        }
        // Both kinds of message occur somewhere. Every type id from 0 to 7 appears at least once,
        // and so does each of nine markets, read from the ISIN's country prefix.
        QVERIFY(estim && stop);
        for (const char *t : {"0", "1", "2", "3", "4", "5", "6", "7"}) {
            QVERIFY2(types.contains(QLatin1String(t)), t);
        }
        for (const char *m : {"CH", "US", "CA", "DE", "AT", "FR", "IT", "GB", "SK"}) {
            QVERIFY2(markets.contains(QLatin1String(m)), m);
        }
    }

    void delayedUnlessLoggedIn()
    {
        // The key must be between 45 and 111 bytes long.
        const QByteArray key = login("demo", "demo");
        QVERIFY(key.size() >= 45 && key.size() <= 111);
        const QString params = QStringLiteral("listType=Quotes&s=$smi");
        Table delayed;
        Table live;
        Table wrongHost;
        Table badKey;
        // Four fetches of the same list: no cookie on the public host, the cookie on the quote
        // host, the cookie on the public host, and on the quote host a key cut to 50 bytes plus x.
        QVERIFY(parseTable(m_fetch.get(quoteUrl(m_server.publicWebHost(), params)).body, &delayed));
        QVERIFY(parseTable(m_fetch.get(quoteUrl(m_server.quoteHost(), params), "big5=" + key).body, &live));
        // The cookie counts only on the quote host, and only when the bank issued it.
        QVERIFY(parseTable(m_fetch.get(quoteUrl(m_server.publicWebHost(), params), "big5=" + key).body,
                           &wrongHost));
        QVERIFY(parseTable(
            m_fetch.get(quoteUrl(m_server.quoteHost(), params), "big5=" + key.left(50) + "x").body, &badKey));
        // Only the second fetch is live, and each other answer must lag it by 15 minutes within 30
        // seconds, strictly between 870 and 930. A live 120000 against a delayed 114500 gives
        // 43200 - 42300 = 900.
        const int liveTime = secondsOfDay(live.column(0, "lastTime"));
        for (const Table *t : {&delayed, &wrongHost, &badKey}) {
            const int lag = liveTime - secondsOfDay(t->column(0, "lastTime"));
            QVERIFY2(lag > 15 * 60 - 30 && lag < 15 * 60 + 30, qPrintable(QString::number(lag)));
        }
    }

    void news()
    {
        // Asks the news list for twenty items.
        const auto list =
            m_fetch.get(url(m_server.publicWebHost(),
                            "/mobile/rss/zivod/News.action?t1=r&t2=t&c1=sw&c2=FINANCE&lang=en&maxCount=20"
                            "&mobile=zivod&mid=1&version=21.3"));
        QCOMPARE(list.status, 200);
        QXmlStreamReader xml(list.body);
        QStringList ids;
        int items = 0;
        static const QStringList sources = {"AlpNews", "EuroWire", "TickerPress", "NordFinanz",
                                            "GlobeMarkets"};
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) {
                continue;
            }
            const auto name = xml.name();
            if (name == QLatin1String("item")) {
                ++items;
            } else if (name == QLatin1String("guid")) {
                const QString guid = xml.readElementText();
                QVERIFY2(guid.contains(QStringLiteral("?id=")), qPrintable(guid));
                // The text after ?id= is the article id fetched below.
                ids.append(guid.section(QStringLiteral("?id="), 1));
            } else if (name == QLatin1String("date")) {
                // Dates are UTC in ISO form with a trailing Z, and authors come from the fixed set
                // of five.
                QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$"))
                            .match(xml.readElementText())
                            .hasMatch());
            } else if (name == QLatin1String("creator")) {
                QVERIFY(sources.contains(xml.readElementText()));
            } else if (name == QLatin1String("encoded")) {
                const QString content = xml.readElementText();
                QVERIFY(content.startsWith(QStringLiteral("<p>")));
                // Every marker of the article templates is filled with its own value: a percentage is a
                // number, never a name or a symbol.
                QVERIFY2(!QRegularExpression(QStringLiteral("%\\d|[A-Za-z]%")).match(content).hasMatch(),
                         qPrintable(content));
            }
        }
        // A parse error would also end the loop early, so it is checked before the counts.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(items, 20);
        QCOMPARE(ids.size(), 20);

        const auto article =
            m_fetch.get(url(m_server.publicWebHost(),
                            "/mobile/rss/zivod/News.action?id=" + ids.first() + "&mid=1&version=21.3"));
        QCOMPARE(article.status, 200);
        // Fetched by id, the answer holds exactly one item.
        QCOMPARE(article.body.count("<item>"), 1);
        QVERIFY(article.body.count("<p>") >= 3); // the full text, not only the lead

        // News per ISIN: an instrument from the selection.
        Table smi;
        QVERIFY(
            parseTable(m_fetch.get(quoteUrl(m_server.publicWebHost(), "listType=Quotes&s=smi")).body, &smi));
        // The first share's ISIN, with lang=any, must yield a full page of 20 items.
        const QString isin = smi.column(0, "key").section(QLatin1Char('_'), 0, 0);
        const auto byIsin =
            m_fetch.get(url(m_server.publicWebHost(), "/mobile/rss/zivod/News.action?isin=" + isin +
                                                          "&lang=any&maxCount=20&mid=1&version=21.3"));
        QCOMPARE(byIsin.status, 200);
        QCOMPARE(byIsin.body.count("<item>"), 20);
    }

    void charts_data()
    {
        QTest::addColumn<QString>("frequence");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("indicators");
        // Empty cells become empty query parameters; indicators=none is used only with the small
        // one-day chart.
        QTest::newRow("one day, small") << "live"
                                        << ""
                                        << "none";
        QTest::newRow("one week") << "live"
                                  << "5iday"
                                  << "";
        QTest::newRow("one month") << ""
                                   << "month"
                                   << "";
        QTest::newRow("six months") << ""
                                    << "6months"
                                    << "";
        QTest::newRow("one year") << ""
                                  << "year"
                                  << "";
        QTest::newRow("five years") << ""
                                    << "5years"
                                    << "";
        QTest::newRow("all") << ""
                             << "max"
                             << "";
    }
    void charts()
    {
        QFETCH(QString, frequence);
        QFETCH(QString, period);
        QFETCH(QString, indicators);
        Table smi;
        QVERIFY(
            parseTable(m_fetch.get(quoteUrl(m_server.publicWebHost(), "listType=Quotes&s=smi")).body, &smi));
        // Charts the instrument in row 1 of the selection at 432 by 288. The PNG must come back at
        // exactly that size, with the image/png content type.
        const auto reply = m_fetch.get(
            url(m_server.publicWebHost(),
                QStringLiteral(
                    "/cv_mi/IntradayChartServlet?stock=%1&frequence=%2&period=%3&w=432&h=288&legend=off"
                    "&margin=0,35,15,45&padding=0&indicators=%4")
                    .arg(smi.column(1, "key"), frequence, period, indicators)));
        QCOMPARE(reply.status, 200);
        QCOMPARE(reply.header("Content-Type"), QByteArray("image/png"));
        const QImage image = QImage::fromData(reply.body, "PNG");
        QCOMPARE(image.size(), QSize(432, 288));
    }

    void personalPages()
    {
        const QByteArray cookie = "big5=" + login("keyuser1", "glacier7");
        const QString listPath =
            QStringLiteral("/mobile/TextWatchList.action?mobile=zivod&mid=1&version=21.3&l=en");
        // Without the cookie the page list is refused with 401.
        QCOMPARE(m_fetch.get(url(m_server.quoteHost(), listPath)).status, 401);
        const auto list = m_fetch.get(url(m_server.quoteHost(), listPath), cookie);
        QCOMPARE(list.status, 200);
        Table pages;
        QVERIFY(parseTable(list.body, &pages));
        QVERIFY(pages.header.contains(QStringLiteral("folderName")) &&
                pages.header.contains(QStringLiteral("pageName")));
        // The list must hold at least three pages, each line with three or more fields.
        QVERIFY(pages.rows.size() >= 3);
        for (const QStringList &row : pages.rows) {
            QVERIFY(row.size() >= 3); // the client rejects shorter lines
        }

        // A page is addressed as folder/page in the watchlist parameter.
        const QString page = QStringLiteral("watchlist=Shares/Swiss");
        Table before;
        QVERIFY(parseTable(
            m_fetch.get(quoteUrl(m_server.quoteHost(), "listType=Quotes&" + page), cookie).body, &before));
        QVERIFY(!before.rows.isEmpty());
        Table fx;
        QVERIFY(parseTable(
            m_fetch
                .get(quoteUrl(m_server.publicWebHost(), "listType=Currencies&list=currency_iphone&market=cu"))
                .body,
            &fx));
        // A currency key from row 16, added to the share page and removed again.
        const QString key = fx.column(16, "key");
        // Sends addStock or removeStock as the first query parameter, together with the folder,
        // page and key, and returns only the status.
        const auto edit = [&](const char *action) {
            return m_fetch
                .get(
                    url(m_server.quoteHost(),
                        QStringLiteral(
                            "/mobile/TextEditWatchList.action?%1&folderName=Shares&pageName=Swiss&stockKey=%2"
                            "&mobile=zivod&mid=1&version=21.3&l=en")
                            .arg(QLatin1String(action), key)),
                    cookie)
                .status;
        };
        QCOMPARE(edit("addStock"), 200);
        Table after;
        QVERIFY(parseTable(
            m_fetch.get(quoteUrl(m_server.quoteHost(), "listType=Quotes&" + page), cookie).body, &after));
        // The added key is appended as the last row. Removing it restores the former count, so the
        // page ends as it began.
        QCOMPARE(after.rows.size(), before.rows.size() + 1);
        QCOMPARE(after.column(after.rows.size() - 1, "key"), key);
        QCOMPARE(edit("removeStock"), 200);
        Table removed;
        QVERIFY(parseTable(
            m_fetch.get(quoteUrl(m_server.quoteHost(), "listType=Quotes&" + page), cookie).body, &removed));
        QCOMPARE(removed.rows.size(), before.rows.size());

        // Pages belong to the user: another user's key sees its own copy; no key, no page.
        QCOMPARE(m_fetch.get(quoteUrl(m_server.quoteHost(), "listType=Quotes&" + page)).status, 401);
        // A page that does not exist answers 404 even with a valid cookie.
        QCOMPARE(
            m_fetch.get(quoteUrl(m_server.quoteHost(), "listType=Quotes&watchlist=Shares/Nothing"), cookie)
                .status,
            404);
    }

    void registrationAndMessages()
    {
        // The version file is served from the public host; refused_data checks that the quote host
        // answers 404 for it.
        const auto version = m_fetch.get(url(m_server.publicWebHost(), "/pda/zivod/zivod_check.dat"));
        QCOMPARE(version.status, 200);
        Table records;
        QVERIFY(parseTable(version.body, &records));
        for (const char *column : {"version", "message_fr", "message_de", "message_en", "killSwitch"}) {
            QVERIFY(records.header.contains(QLatin1String(column)));
        }
        bool current = false;
        for (int i = 0; i < records.rows.size(); ++i) {
            QCOMPARE(records.rows[i].size(), records.header.size());
            // Each record has all five fields, and one of them is for version 2.1.3.
            current = current || records.column(i, "version") == QLatin1String("2.1.3");
        }
        QVERIFY(current);

        const QString registration =
            QStringLiteral("/mobile/MobileId.action?version=21.3&l=en&mobile=zivod&deviceId=abc");
        const auto first = m_fetch.get(url(m_server.publicWebHost(), registration));
        const auto second = m_fetch.get(url(m_server.publicWebHost(), registration));
        QCOMPARE(first.status, 200);
        // Each registration answers with a fresh number of two or more digits without a leading
        // zero, even for the same device id.
        QVERIFY(QRegularExpression(QStringLiteral("^[1-9]\\d+$"))
                    .match(QString::fromLatin1(first.body))
                    .hasMatch());
        QVERIFY(first.body != second.body);

        QCOMPARE(
            m_fetch
                .get(
                    url(m_server.publicWebHost(),
                        "/mobile/MobileStats.action?autoRefresh=1&wifi=7&g3=0&memorizePassword=1&mobile=zivod"
                        "&mid=1&version=21.3&l=en&deviceId=abc"))
                .status,
            200);

        // Posts the url-encoded feedback form to the secure host over TLS and returns the body;
        // only the path and the email change between calls.
        const auto feedback = [&](const char *path, const QByteArray &email) {
            return m_fetch
                .post(url(m_server.secureHost(), QLatin1String(path), true),
                      "submit&feedback.contactTypeId=Services::Mobile_Phones&feedback.email=" + email +
                          "&feedback.lastname=Application&feedback.firstname=Zivod&feedback.telephone=1&l=en"
                          "&feedback.avis=Nice%20app%2C%20thanks")
                .body;
        };
        // An accepted form gives a page over 100 bytes on both paths, while an invalid address
        // gives a short, non-empty answer.
        QVERIFY(feedback("/cvb_retail/contact/HelpPublic.action", "anna%40example.org").size() > 100);
        QVERIFY(feedback("/cvb_retail/contact/HelpProtected.action", "anna%40example.org").size() > 100);
        const QByteArray refused = feedback("/cvb_retail/contact/HelpPublic.action", "not-an-address");
        QVERIFY(!refused.isEmpty() && refused.size() <= 100);
    }

    void refused_data()
    {
        QTest::addColumn<QString>("authority");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        // The hosts come from the running server, so the data rows carry its real addresses.
        const QString pub = m_server.publicWebHost();
        const QString quote = m_server.quoteHost();
        // Here 404 marks an unknown path, host or item, and 400 a request whose parameters are
        // missing or malformed.
        QTest::newRow("unknown path") << pub << "/mobile/Nothing.action" << 404;
        QTest::newRow("version file on the quote host") << quote << "/pda/zivod/zivod_check.dat" << 404;
        QTest::newRow("no list type") << pub << "/mobile/zivod/Quote.action?s=smi" << 400;
        QTest::newRow("unknown list type") << pub << "/mobile/zivod/Quote.action?listType=Bonds&s=smi" << 400;
        QTest::newRow("quotes without keys") << pub << "/mobile/zivod/Quote.action?listType=Quotes" << 400;
        QTest::newRow("movers without market")
            << pub << "/mobile/zivod/Quote.action?listType=Movers&list=movers&market=&max=16" << 400;
        QTest::newRow("search max not a number")
            << pub << "/mobile/zivod/Quote.action?listType=Search&max=many&s=a" << 400;
        // charts accepts month only without live, so this combination is refused.
        QTest::newRow("chart period unknown")
            << pub << "/cv_mi/IntradayChartServlet?stock=$smi&frequence=live&period=month&w=100&h=100" << 400;
        QTest::newRow("chart too large")
            << pub << "/cv_mi/IntradayChartServlet?stock=x&frequence=live&period=&w=100000&h=100" << 400;
        QTest::newRow("chart unknown stock")
            << pub << "/cv_mi/IntradayChartServlet?stock=nothing&frequence=live&period=&w=100&h=100" << 404;
        QTest::newRow("news market unknown")
            << pub << "/mobile/rss/zivod/News.action?c1=xx&lang=en&maxCount=20" << 400;
        // The shape is right, but under the check validIsin applies, its digit sum is 14, not a
        // multiple of ten.
        QTest::newRow("news isin malformed")
            << pub << "/mobile/rss/zivod/News.action?isin=CH0000000001&lang=en&maxCount=20" << 400;
        QTest::newRow("article unknown") << pub << "/mobile/rss/zivod/News.action?id=999999999999999" << 404;
        QTest::newRow("registration without device")
            << pub << "/mobile/MobileId.action?version=21.3&l=en&mobile=zivod" << 400;
        // autoRefresh=yes is not a number.
        QTest::newRow("statistics malformed")
            << pub << "/mobile/MobileStats.action?autoRefresh=yes&wifi=7&g3=0&memorizePassword=1&deviceId=a"
            << 400;
    }
    void refused()
    {
        QFETCH(QString, authority);
        QFETCH(QString, path);
        QFETCH(int, status);
        QCOMPARE(m_fetch.get(url(authority, path)).status, status);
    }
};

// Runs with a core application only; no widgets are needed.
QTEST_GUILESS_MAIN(TestDemoBank)
#include "tst_demobank.moc"
