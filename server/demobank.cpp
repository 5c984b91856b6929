// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "demobank.h"

#include "chartpainter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <cstdio>

namespace {

// Upper bound on keys per list: quoteList rejects more than this many "s" values, and pageEdit
// refuses to add a key to a page that already holds this many.
constexpr int MaxKeysPerList = 500;

// Gives the role's label for the request log; any value outside the four listed cases prints as
// "?".
const char *roleName(HostRole role)
{
    switch (role) {
    case HostRole::PublicWeb:
        return "public";
    case HostRole::Quote:
        return "quote";
    case HostRole::QuoteTls:
        return "quote-tls";
    case HostRole::Secure:
        return "secure";
    }
    return "?";
}

// Gives each role its own bit, based on the enum's underlying value, so route masks can allow
// several roles at once. For example, a role with value 2 maps to 4.
constexpr unsigned roleBit(HostRole role)
{
    return 1u << static_cast<unsigned>(role);
}

// Method bits for the route table: methodBit maps "GET" to 1, "POST" to 2 and every other method
// to 0, and route answers 0 with 405.
constexpr unsigned Get = 1;
constexpr unsigned Post = 2;
constexpr unsigned GetOrPost = Get | Post;

unsigned methodBit(const QByteArray &method)
{
    return method == "GET" ? Get : (method == "POST" ? Post : 0);
}

// Fails when the parameter is absent, is not an integer, or falls outside the inclusive range
// [low, high]. *value is written before the range check, so it may hold a rejected number.
// Example: max=0 with range 1..1000 returns false.
bool readInt(const HttpRequest &request, const QString &key, int low, int high, int *value)
{
    if (!request.hasParam(key)) {
        return false;
    }
    bool ok = false;
    *value = request.param(key).toInt(&ok);
    return ok && *value >= low && *value <= high;
}

QString number(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

// One decimal count for every price of a quote line, chosen from the last price. typeId 5 always
// uses the instrument's own decimals. Otherwise, with decimals 2: 0.5 gives 4 decimals, 7.5 gives
// 3, and 25 gives 2.
int priceDecimals(const Instrument &in, double value)
{
    if (in.typeId == 5) {
        return in.decimals;
    }
    if (value < 1.0) {
        return 4;
    }
    return value < 10.0 ? std::max(3, in.decimals) : in.decimals;
}

// The bank's time style: digits only, the hour without a leading zero.
QString timeDigits(int second)
{
    // The hour is unpadded while minutes and seconds are padded to two digits. Second 32707
    // (9:05:07) gives "90507", and second 0 gives "00000".
    return QStringLiteral("%1%2%3")
        .arg(second / 3600)
        .arg(second / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(second % 60, 2, 10, QLatin1Char('0'));
}

// Default contents of zivod_check.dat. It is a header row, then one pipe-separated row per version
// with French, German and English messages and a last column of 1 or 0. The German texts use raw
// single-byte escapes, not UTF-8. It is written only when the file is missing and is served
// unchanged by versionFile.
const QByteArray defaultVersionFile =
    "version|message_fr|message_de|message_en|killSwitch\n"
    "2.0|Cette version n'est plus prise en charge. Veuillez installer la "
    "nouvelle version.|Diese Version wird nicht mehr unterst\xfctzt. Bitte "
    "installieren Sie die neue Version.|This version is no longer supported. "
    "Please install the new version from [url=http://127.0.0.1:18080/]the "
    "Calvento site[/url].|1\n"
    "2.1|Une nouvelle version est disponible.|Eine neue Version ist "
    "verf\xfc"
    "gbar.|A new version is available: [url]http://127.0.0.1:18080/[/url]|0\n"
    "2.1.3||||0\n";

} // namespace

// The one seed from the options feeds the instrument database, prices, news desk and accounts.
// Accounts live in the "accounts" subfolder of the data folder. The two loopback hosts stay in use
// until setHostNames replaces them.
DemoBank::DemoBank(const BankOptions &options)
    : m_options(options), m_database(options.seed), m_prices(options.seed), m_news(m_database, options.seed),
      m_accounts(QDir(options.dataFolder).filePath(QStringLiteral("accounts")), options.seed),
      m_publicWebHost(QStringLiteral("127.0.0.1:18080")), m_quoteHost(QStringLiteral("127.0.0.1:18081"))
{
}

// These names are passed to the news desk, which picks the quote host for Quote-role requests and
// the public web host for all others.
void DemoBank::setHostNames(const QString &publicWebHost, const QString &quoteHost)
{
    m_publicWebHost = publicWebHost;
    m_quoteHost = quoteHost;
}

// Resolves a file name inside the configured data folder; every file this class reads or writes
// goes through it.
QString DemoBank::dataPath(const QString &name) const
{
    return QDir(m_options.dataFolder).filePath(name);
}

// Must run before requests are handled, and stops at the first failure, filling *error. The folder
// comes first because every later step reads or writes inside it. An existing version file is
// never overwritten, so hand edits survive restarts. A missing or unreadable mobile-ids.log is not
// an error.
bool DemoBank::initialise(QString *error)
{
    if (!QDir().mkpath(m_options.dataFolder)) {
        *error = QStringLiteral("cannot create the data folder ") + m_options.dataFolder;
        return false;
    }
    const QString versionPath = dataPath(QStringLiteral("zivod_check.dat"));
    if (!QFile::exists(versionPath)) {
        // QSaveFile writes to a temporary file and renames it only on commit, so a failed write
        // leaves no partial version file.
        QSaveFile file(versionPath);
        if (!file.open(QIODevice::WriteOnly) || file.write(defaultVersionFile) < 0 || !file.commit()) {
            *error = QStringLiteral("cannot write ") + versionPath;
            return false;
        }
    }
    QFile ids(dataPath(QStringLiteral("mobile-ids.log")));
    if (ids.open(QIODevice::ReadOnly)) {
        // Only the first field (the id) of each logged line is kept, so mobileId never issues an
        // id already handed out in an earlier run.
        for (const QByteArray &line : ids.readAll().split('\n')) {
            m_mobileIds.insert(QString::fromLatin1(line.split('|').first()));
        }
    }

    // Everyone starts with the same few pages, each holding real instrument keys.
    const auto keysOf = [](const QList<const Instrument *> &list, int from, int count) {
        QStringList keys;
        for (int i = from; i < list.size() && keys.size() < count; ++i) {
            keys.append(list[i]->key);
        }
        return keys;
    };
    QList<const Instrument *> europe = m_database.market(QStringLiteral("de"));
    europe += m_database.market(QStringLiteral("fr"));
    QList<const Instrument *> america = m_database.market(QStringLiteral("us"));
    america += m_database.market(QStringLiteral("ca"));
    QList<const Instrument *> income;
    for (const Instrument &in : m_database.instruments()) {
        // Only instruments of type 1 or 2 go to the "Bonds and funds" page.
        if (in.typeId == 1 || in.typeId == 2) {
            income.append(&in);
        }
    }
    // Default pages as folder, name and keys. Europe takes items 0 to 5 and 36 to 39 of the German
    // then French markets; America takes items 0 to 4 and 36 to 38 of the US then Canadian
    // markets.
    const QList<PersonalPage> defaults = {
        {QStringLiteral("Shares"), QStringLiteral("Swiss"),
         keysOf(m_database.selection(QStringLiteral("smi")), 0, 8)},
        {QStringLiteral("Shares"), QStringLiteral("Europe"), keysOf(europe, 0, 6) + keysOf(europe, 36, 4)},
        {QStringLiteral("Shares"), QStringLiteral("America"), keysOf(america, 0, 5) + keysOf(america, 36, 3)},
        {QStringLiteral("Income"), QStringLiteral("Bonds and funds"), keysOf(income, 0, 8)},
        {QStringLiteral("Watch"), QStringLiteral("Currencies"),
         keysOf(m_database.selection(QStringLiteral("currency_iphone")), 0, 5)},
    };
    // The accounts store receives the default pages and reports its own success or failure through
    // error.
    return m_accounts.load(defaults, error);
}

// Server time shifted by clockOffsetSeconds. The log, quote times, news feeds and appended records
// all use this value instead of the real clock.
QDateTime DemoBank::now() const
{
    return QDateTime::currentDateTime().addSecs(m_options.clockOffsetSeconds);
}

// Fault control requests skip both routing and fault injection. Every other response is built
// first and then handed to m_faults, so injected faults act on the real answer.
HttpResponse DemoBank::handle(const HttpRequest &request)
{
    QElapsedTimer timer;
    timer.start();
    HttpResponse response;
    const bool isControl = request.path == "/_control/faults";
    if (isControl) {
        response = control(request);
    } else {
        response = route(request);
        m_faults.apply(request, &response);
    }
    // For control requests a fixed path is printed instead of the real one, and other paths are
    // cut to 200 bytes. The timer covers routing and fault injection.
    if (m_options.logRequests) {
        // The path only: queries and bodies may carry ids, passwords or level-3 codes.
        std::fprintf(stderr, "%s %-9s %s %s %d %lld bytes %lld ms\n",
                     qPrintable(now().toString(QStringLiteral("HH:mm:ss"))), roleName(request.role),
                     request.method.constData(),
                     isControl ? "/_control/faults" : request.path.left(200).constData(), response.status,
                     static_cast<long long>(response.body.size()), static_cast<long long>(timer.elapsed()));
    }
    return response;
}

// A missing configured token and a wrong token both give 404, the same answer as an unknown path.
// Valid settings replace the current ones through m_faults.set, and invalid ones return 400 with
// the parser's error text.
HttpResponse DemoBank::control(const HttpRequest &request)
{
    if (m_options.controlToken.isEmpty() ||
        request.param(QStringLiteral("token")) != m_options.controlToken) {
        return HttpResponse::error(404);
    }
    FaultSettings settings;
    QString error;
    if (!FaultSettings::fromQuery(request.query, &settings, &error)) {
        return HttpResponse::text(400, error.toUtf8() + '\n');
    }
    m_faults.set(settings);
    return HttpResponse::text(200, "faults set\n");
}

HttpResponse DemoBank::route(const HttpRequest &request)
{
    using Handler = HttpResponse (DemoBank::*)(const HttpRequest &);
    // One table row: allowed method bits, allowed role bits, the exact path, and the member
    // function that answers.
    struct Route
    {
        unsigned methods;
        unsigned roles;
        const char *path;
        Handler handler;
    };
    constexpr unsigned PublicWeb = roleBit(HostRole::PublicWeb);
    constexpr unsigned Quote = roleBit(HostRole::Quote);
    constexpr unsigned QuoteTls = roleBit(HostRole::QuoteTls);
    constexpr unsigned Secure = roleBit(HostRole::Secure);
    // Plain-HTTP routes accept both the public web host and the quote host; AnyRole adds the TLS
    // quote host and the secure host.
    constexpr unsigned PlainHttp = PublicWeb | Quote;
    constexpr unsigned AnyRole = PlainHttp | QuoteTls | Secure;
    // The first route that matches answers; every endpoint takes GET and POST alike.
    static const Route routes[] = {
        {GetOrPost, AnyRole, "/", &DemoBank::home},
        {GetOrPost, AnyRole, "/index.html", &DemoBank::home},
        {GetOrPost, PlainHttp, "/mobile/zivod/Quote.action", &DemoBank::quoteList},
        {GetOrPost, PlainHttp, "/cv_mi/IntradayChartServlet", &DemoBank::chart},
        {GetOrPost, PlainHttp, "/mobile/rss/zivod/News.action", &DemoBank::news},
        {GetOrPost, PlainHttp, "/mobile/MobileStats.action", &DemoBank::statistics},
        {GetOrPost, PlainHttp, "/mobile/TextEditWatchList.action", &DemoBank::pageEdit},
        {GetOrPost, PublicWeb, "/pda/zivod/zivod_check.dat", &DemoBank::versionFile},
        {GetOrPost, PublicWeb, "/mobile/MobileId.action", &DemoBank::mobileId},
        {GetOrPost, Quote, "/mobile/TextWatchList.action", &DemoBank::pageList},
        {GetOrPost, Quote, "/mobile/Big5.action", &DemoBank::keyCheck},
        {GetOrPost, QuoteTls, "/mobile/Big5.action", &DemoBank::loginAtKeyEndpoint},
        {GetOrPost, Secure, "/cvb_core/PremiumCtrl", &DemoBank::loginAtPremium},
        {GetOrPost, Secure, "/cvb_retail/SecurityCtrl", &DemoBank::confirmPassword},
        {GetOrPost, Secure, "/cgi-bin/CVB/cvt_thirdsecurity/thirdsecurity", &DemoBank::level3},
        {GetOrPost, Secure, "/cgi-bin/cvb_logout/cvb_logout", &DemoBank::logout},
        {GetOrPost, Secure, "/cvb_retail/contact/HelpPublic.action", &DemoBank::feedback},
        {GetOrPost, Secure, "/cvb_retail/contact/HelpProtected.action", &DemoBank::feedback},
        {GetOrPost, Secure, "/cvb_core/DispatchCtrl", &DemoBank::trade},
    };

    // The method is checked before any path, so a PUT to an unknown path gets 405, not 404.
    const unsigned method = methodBit(request.method);
    // No endpoint takes another method, whatever its path.
    if (!(method & GetOrPost)) {
        HttpResponse r = HttpResponse::error(405);
        r.headers.append(qMakePair(QByteArray("Allow"), QByteArray("GET, POST")));
        return r;
    }
    // The path must match exactly, with no prefix or case folding. /mobile/Big5.action maps to
    // keyCheck on the quote host and to loginAtKeyEndpoint on the TLS quote host, chosen by the
    // role bit.
    for (const Route &route : routes) {
        if ((route.methods & method) && (route.roles & roleBit(request.role)) && request.path == route.path) {
            return (this->*route.handler)(request);
        }
    }
    return HttpResponse::error(404);
}

HttpResponse DemoBank::home(const HttpRequest &)
{
    return HttpResponse::html(200,
                              "<html><head><title>Calvento Bank</title></head><body><h1>Calvento Bank"
                              "</h1><p>Demo bank for the Calvento market-data client.</p></body></html>\n");
}

// Sessions exist only on the Quote role: the "big5" cookie is looked up as a key. An empty result
// means no session, and every caller treats it as not logged in.
QString DemoBank::sessionUser(const HttpRequest &request) const
{
    if (request.role != HostRole::Quote) {
        return {};
    }
    return m_accounts.userForKey(QString::fromLatin1(request.cookie("big5")));
}

// Requests without a session see prices DelayMinutes earlier (60 * DelayMinutes seconds). Every
// role other than Quote always gets the delayed time, because sessionUser returns empty there.
QDateTime DemoBank::priceTime(const HttpRequest &request) const
{
    return sessionUser(request).isEmpty() ? now().addSecs(-60 * DelayMinutes) : now();
}

// Column names with type suffixes. The 27 columns must stay in the same order as the 27 fields
// quoteLine joins; the "n|" split across two literals joins into "high,n|low,n".
QByteArray DemoBank::quoteHeader()
{
    return "key,s|symbol,s|name,s|last,n|lastChange,n|lastChangePercent,n|lastTime,t|lastDate,d|currency,s|"
           "exchange,s|exchangeId,s|typeId,i|bid,n|bidSize,i|bidTime,t|ask,n|askSize,i|askTime,t|open,n|high,"
           "n|"
           "low,n|close,n|high52,n|low52,n|volume,i|nationalNumber,s|message,s";
}

// Builds one pipe-joined row for the instrument at the given date and second of day. All prices
// use the decimals chosen from the last price, and the percentage always uses 2. The trade time is
// repeated as the bid and ask times.
QByteArray DemoBank::quoteLine(const Instrument &in, const QDate &date, int second)
{
    const QuoteSnapshot q = m_prices.snapshot(in, date, second);
    const int d = priceDecimals(in, q.last);
    QString name = in.name;
    if (in.nbspName) {
        name.replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
    }
    const QString tradeTime = timeDigits(q.tradeSecond);
    // Instruments with no base volume leave bid size, ask size and volume blank instead of
    // printing zeros.
    const bool traded = in.baseVolume > 0;
    const QStringList fields = {
        in.key,
        in.symbol,
        name,
        number(q.last, d),
        number(q.change(), d),
        number(q.changePercent(), 2),
        tradeTime,
        q.tradeDate.toString(QStringLiteral("dd.MM.yyyy")),
        in.currency,
        in.exchange,
        in.exchangeId,
        QString::number(in.typeId),
        number(q.bid, d),
        traded ? QString::number(q.bidSize) : QString(),
        tradeTime,
        number(q.ask, d),
        traded ? QString::number(q.askSize) : QString(),
        tradeTime,
        number(q.open, d),
        number(q.high, d),
        number(q.low, d),
        number(q.previousClose, d),
        number(q.high52, d),
        number(q.low52, d),
        traded ? QString::number(q.volume) : QString(),
        in.nationalNumber,
        in.message,
    };
    return fields.join(QLatin1Char('|')).toLatin1();
}

// Header line, then one row per instrument in the given order. The time is cut to whole seconds
// since midnight, so 09:05:07.900 gives second 32707.
QByteArray DemoBank::quoteTable(const QList<const Instrument *> &instruments, const QDateTime &at)
{
    QByteArray out = quoteHeader() + '\n';
    const QDate date = at.date();
    const int second = at.time().msecsSinceStartOfDay() / 1000;
    for (const Instrument *in : instruments) {
        out += quoteLine(*in, date, second) + '\n';
    }
    return out;
}

// listType chooses where the instruments come from; every branch then prints at the same
// priceTime, so a session decides between live and delayed values. An unknown listType returns
// 400.
HttpResponse DemoBank::quoteList(const HttpRequest &request)
{
    const QString type = request.param(QStringLiteral("listType"));
    const QDateTime at = priceTime(request);
    QList<const Instrument *> list;
    if (type == QLatin1String("Quotes")) {
        if (request.hasParam(QStringLiteral("watchlist"))) {
            const QString user = sessionUser(request);
            if (user.isEmpty()) {
                return unauthorized();
            }
            const QString watchlist = request.param(QStringLiteral("watchlist"));
            // "Shares/Swiss" splits at the first slash into folder "Shares" and page "Swiss", and
            // "a/b/c" gives page "b/c". A leading or trailing slash, or none at all (indexOf gives
            // -1), returns 400.
            const qsizetype slash = watchlist.indexOf(QLatin1Char('/'));
            if (slash <= 0 || slash == watchlist.size() - 1) {
                return HttpResponse::error(400);
            }
            const PersonalPage *page = m_accounts.page(user, watchlist.left(slash), watchlist.mid(slash + 1));
            if (!page) {
                return HttpResponse::error(404);
            }
            list = m_database.resolve(page->keys);
        } else {
            if (!request.hasParam(QStringLiteral("s"))) {
                return HttpResponse::error(400);
            }
            QStringList keys = request.query.allQueryItemValues(QStringLiteral("s"), QUrl::FullyDecoded);
            // The count is checked before empty values are dropped, so 501 "s" parameters fail
            // even if most are empty.
            if (keys.size() > MaxKeysPerList) {
                return HttpResponse::error(400);
            }
            keys.removeAll(QString());
            list = m_database.resolve(keys);
        }
    } else if (type == QLatin1String("Search")) {
        int max = 0;
        if (!request.hasParam(QStringLiteral("s")) ||
            !readInt(request, QStringLiteral("max"), 1, 1000, &max)) {
            return HttpResponse::error(400);
        }
        list = m_database.search(request.param(QStringLiteral("s")), max);
    } else if (type == QLatin1String("Currencies")) {
        // Both parameters must match exactly; this is the only currency list served.
        if (request.param(QStringLiteral("list")) != QLatin1String("currency_iphone") ||
            request.param(QStringLiteral("market")) != QLatin1String("cu")) {
            return HttpResponse::error(400);
        }
        list = m_database.selection(QStringLiteral("currency_iphone"));
    } else if (type == QLatin1String("Indices")) {
        if (!request.hasParam(QStringLiteral("s"))) {
            return HttpResponse::error(400);
        }
        list = m_database.resolve(request.query.allQueryItemValues(QStringLiteral("s"), QUrl::FullyDecoded));
    } else if (type == QLatin1String("Movers")) {
        // Ranks the market's type-0 instruments by absolute percent change at the same moment the
        // table prints. The stable sort keeps market order among ties, so -3.2% before +3.2% stays
        // that way, then the first max are taken.
        int max = 0;
        const QString market = request.param(QStringLiteral("market"));
        if (request.param(QStringLiteral("list")) != QLatin1String("movers") ||
            !InstrumentDatabase::moverMarkets().contains(market) ||
            !readInt(request, QStringLiteral("max"), 1, 100, &max)) {
            return HttpResponse::error(400);
        }
        QList<QPair<double, const Instrument *>> moves;
        const QDate date = at.date();
        const int second = at.time().msecsSinceStartOfDay() / 1000;
        for (const Instrument *in : m_database.market(market)) {
            if (in->typeId == 0) {
                moves.append({std::abs(m_prices.snapshot(*in, date, second).changePercent()), in});
            }
        }
        std::stable_sort(moves.begin(), moves.end(),
                         [](const auto &a, const auto &b) { return a.first > b.first; });
        for (int i = 0; i < moves.size() && i < max; ++i) {
            list.append(moves[i].second);
        }
    } else {
        return HttpResponse::error(400);
    }
    return HttpResponse::text(200, quoteTable(list, at));
}

// Needs w and h in 16..ChartPainter::MaxSide plus stock, frequence and period. Validation failures
// give 400, and an unknown stock gives 404. The PNG comes from ChartPainter::render.
HttpResponse DemoBank::chart(const HttpRequest &request)
{
    int width = 0;
    int height = 0;
    if (!readInt(request, QStringLiteral("w"), 16, ChartPainter::MaxSide, &width) ||
        !readInt(request, QStringLiteral("h"), 16, ChartPainter::MaxSide, &height) ||
        !request.hasParam(QStringLiteral("stock")) || !request.hasParam(QStringLiteral("frequence")) ||
        !request.hasParam(QStringLiteral("period"))) {
        return HttpResponse::error(400);
    }
    // Keys are frequence + "/" + period. frequence "live" with an empty period gives "live/" (1
    // day), and an empty frequence with period "month" gives "/month" (31 days). Any other pair
    // maps to 0 and is rejected.
    static const QHash<QString, int> periods = {
        {QStringLiteral("live/"), 1},   {QStringLiteral("live/5iday"), 5},
        {QStringLiteral("/month"), 31}, {QStringLiteral("/6months"), 183},
        {QStringLiteral("/year"), 365}, {QStringLiteral("/5years"), 1826},
        {QStringLiteral("/max"), 3652},
    };
    const QString choice = request.param(QStringLiteral("frequence")) + QLatin1Char('/') +
                           request.param(QStringLiteral("period"));
    const int days = periods.value(choice);
    if (days == 0) {
        return HttpResponse::error(400);
    }
    const Instrument *in = m_database.byKey(request.param(QStringLiteral("stock")));
    if (!in) {
        return HttpResponse::error(404);
    }
    QMargins margins(45, 0, 35, 15);
    // Four comma-separated numbers in the order top,right,bottom,left. Non-numbers count as 0. The
    // values replace the defaults only if none is negative and they leave some plot area: with
    // w=200, left 100 and right 100 is refused.
    const QStringList m = request.param(QStringLiteral("margin")).split(QLatin1Char(','));
    if (m.size() == 4) {
        // top,right,bottom,left
        const int top = m[0].toInt();
        const int right = m[1].toInt();
        const int bottom = m[2].toInt();
        const int left = m[3].toInt();
        if (top >= 0 && right >= 0 && bottom >= 0 && left >= 0 && left + right < width &&
            top + bottom < height) {
            margins = QMargins(left, top, right, bottom);
        }
    }
    const QDateTime at = priceTime(request);
    const bool indicators = request.param(QStringLiteral("indicators")) != QLatin1String("none");
    ChartPainter::Series series;
    // One day runs from midnight to the price time; five days reach back five calendar days with
    // 600 instead of 60 as the last argument. Longer periods use daily values, and the last render
    // argument marks the two intraday cases.
    if (days == 1) {
        series = m_prices.intraday(*in, at.date().startOfDay(), at, 60);
    } else if (days == 5) {
        series = m_prices.intraday(*in, at.addDays(-5), at, 600);
    } else {
        series = m_prices.daily(*in, at, days);
    }
    const double previousClose = m_prices.snapshot(*in, at).previousClose;
    HttpResponse r;
    r.contentType = "image/png";
    r.body = ChartPainter::render(*in, series, previousClose, width, height, margins, indicators, days <= 5);
    return r;
}

HttpResponse DemoBank::news(const HttpRequest &request)
{
    // Links in the feed name the host the client used: the quote host for Quote-role requests, the
    // public web host otherwise.
    const QString host = request.role == HostRole::Quote ? m_quoteHost : m_publicWebHost;
    HttpResponse r;
    r.contentType = "application/rss+xml; charset=UTF-8";
    // An id asks for one article and skips all other checks; an unknown id gives 404.
    if (request.hasParam(QStringLiteral("id"))) {
        if (!m_news.article(request.param(QStringLiteral("id")), host, &r.body)) {
            return HttpResponse::error(404);
        }
        return r;
    }
    int maxCount = 0;
    // lang must be present and non-empty, though nothing here reads its value.
    if (!readInt(request, QStringLiteral("maxCount"), 1, 100, &maxCount) ||
        request.param(QStringLiteral("lang")).isEmpty()) {
        return HttpResponse::error(400);
    }
    // An isin parameter takes precedence over c1; only when it is absent must c1 be one of the
    // news desk's market codes.
    if (request.hasParam(QStringLiteral("isin"))) {
        const QString isin = request.param(QStringLiteral("isin"));
        if (!InstrumentDatabase::isValidIsin(isin)) {
            return HttpResponse::error(400);
        }
        r.body = m_news.isinFeed(isin, maxCount, now(), host);
        return r;
    }
    const QString code = request.param(QStringLiteral("c1"));
    if (!NewsDesk::marketCodes().contains(code)) {
        return HttpResponse::error(400);
    }
    r.body = m_news.marketFeed(code, maxCount, now(), host);
    return r;
}

// Needs a Quote-host session. Answers one line per page of the user: folder, name and the number
// of keys it holds.
HttpResponse DemoBank::pageList(const HttpRequest &request)
{
    const QString user = sessionUser(request);
    if (user.isEmpty()) {
        return unauthorized();
    }
    QByteArray out = "folderName|pageName|stockCount\n";
    for (const PersonalPage &page : m_accounts.pages(user)) {
        out += page.folder.toLatin1() + '|' + page.name.toLatin1() + '|' +
               QByteArray::number(page.keys.size()) + '\n';
    }
    return HttpResponse::text(200, out);
}

// Exactly one of addStock and removeStock must be present, and stockKey must name a known
// instrument. Adding a key already on the page, or removing one not on it, changes nothing but
// still saves and answers OK.
HttpResponse DemoBank::pageEdit(const HttpRequest &request)
{
    const QString user = sessionUser(request);
    if (user.isEmpty()) {
        return unauthorized();
    }
    const bool add = request.hasParam(QStringLiteral("addStock"));
    const bool remove = request.hasParam(QStringLiteral("removeStock"));
    const QString key = request.param(QStringLiteral("stockKey"));
    if (add == remove || key.isEmpty() || !m_database.byKey(key)) {
        return HttpResponse::error(400);
    }
    PersonalPage *page = m_accounts.page(user, request.param(QStringLiteral("folderName")),
                                         request.param(QStringLiteral("pageName")));
    if (!page) {
        return HttpResponse::error(404);
    }
    if (add && !page->keys.contains(key)) {
        if (page->keys.size() >= MaxKeysPerList) {
            // A full page answers 200 with a "msg" body, the same shape other handlers use for
            // messages shown to the user, rather than an HTTP error.
            return HttpResponse::text(200, "msg\nThe page is full.\n");
        }
        page->keys.append(key);
    } else if (remove) {
        page->keys.removeAll(key);
    }
    // The change is already in memory, so a failed save returns 500 while the edit stays until the
    // next load.
    if (!m_accounts.savePages()) {
        return HttpResponse::error(500);
    }
    return HttpResponse::text(200, "OK\n");
}

// The file is read on every request, so edits take effect without a restart. At most 1 MiB is
// sent.
HttpResponse DemoBank::versionFile(const HttpRequest &)
{
    QFile file(dataPath(QStringLiteral("zivod_check.dat")));
    if (!file.open(QIODevice::ReadOnly)) {
        return HttpResponse::error(404);
    }
    return HttpResponse::text(200, file.read(1024 * 1024));
}

// Appends "timestamp|line" using the shifted clock. If the file cannot be opened, the record is
// dropped silently and the caller still answers success.
void DemoBank::appendRecord(const QString &name, const QByteArray &line) const
{
    QFile file(dataPath(name));
    if (file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        file.write(now().toString(Qt::ISODate).toLatin1() + '|' + line + '\n');
    }
}

// Needs non-empty deviceId, mobile and version parameters. The id is twelve digits, drawn again
// until it is not in m_mobileIds. bounded excludes its upper limit, so the largest possible id is
// 999999999998.
HttpResponse DemoBank::mobileId(const HttpRequest &request)
{
    const QString device = request.param(QStringLiteral("deviceId"));
    if (device.isEmpty() || request.param(QStringLiteral("mobile")).isEmpty() ||
        request.param(QStringLiteral("version")).isEmpty()) {
        return HttpResponse::error(400);
    }
    QString id;
    do {
        id = QString::number(
            QRandomGenerator::system()->bounded(Q_INT64_C(100000000000), Q_INT64_C(999999999999)));
    } while (m_mobileIds.contains(id));
    // The id is reserved in memory before the log write, so it stays unique for this run even if
    // the log cannot be opened.
    m_mobileIds.insert(id);
    QFile file(dataPath(QStringLiteral("mobile-ids.log")));
    if (file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        // The device id is cut to 64 characters, and anything outside letters, digits, dot,
        // underscore and hyphen becomes "_", so "ab c/d" is logged as "ab_c_d".
        QString cleanDevice = device.left(64);
        cleanDevice.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
        file.write(id.toLatin1() + '|' + cleanDevice.toLatin1() + '|' +
                   now().toString(Qt::ISODate).toLatin1() + '\n');
    }
    // The client keeps the whole body as its id: no line end.
    return HttpResponse::text(200, id.toLatin1());
}

// All four counters must be integers in 0..1000000 and deviceId must be non-empty, or the answer
// is 400. The record reads like "autoRefresh=1 wifi=0 g3=1 memorizePassword=0 mid=...
// version=...", with mid cut to 32 characters and version to 16.
HttpResponse DemoBank::statistics(const HttpRequest &request)
{
    static const QStringList numbers = {QStringLiteral("autoRefresh"), QStringLiteral("wifi"),
                                        QStringLiteral("g3"), QStringLiteral("memorizePassword")};
    QByteArray record;
    for (const QString &key : numbers) {
        int value = 0;
        if (!readInt(request, key, 0, 1000000, &value)) {
            return HttpResponse::error(400);
        }
        record += key.toLatin1() + '=' + QByteArray::number(value) + ' ';
    }
    if (request.param(QStringLiteral("deviceId")).isEmpty()) {
        return HttpResponse::error(400);
    }
    const QString mid = request.param(QStringLiteral("mid")).left(32);
    record +=
        "mid=" + mid.toLatin1() + " version=" + request.param(QStringLiteral("version")).left(16).toLatin1();
    // Newlines become spaces so each record stays on one log line.
    record.replace('\n', ' ');
    appendRecord(QStringLiteral("statistics.log"), record);
    return HttpResponse::text(200, "OK");
}

// Only POST bodies are read. Validation problems come back as status 200 with a plain message, so
// the client shows them as text. The text is cut to 4000 characters, and CR and LF are replaced so
// each entry stays one line of feedback.log.
HttpResponse DemoBank::feedback(const HttpRequest &request)
{
    if (request.method != "POST") {
        return HttpResponse::error(405);
    }
    const QUrlQuery form = parseFormBody(request.body);
    const QString email = form.queryItemValue(QStringLiteral("feedback.email"), QUrl::FullyDecoded).trimmed();
    const QString text = form.queryItemValue(QStringLiteral("feedback.avis"), QUrl::FullyDecoded);
    static const QRegularExpression emailShape(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"));
    if (!emailShape.match(email).hasMatch()) {
        return HttpResponse::text(200, "Invalid e-mail address.");
    }
    if (text.trimmed().isEmpty()) {
        return HttpResponse::text(200, "Please enter your feedback.");
    }
    QByteArray record = email.toUtf8() + '|' + text.left(4000).toUtf8();
    record.replace('\n', ' ');
    record.replace('\r', ' ');
    appendRecord(QStringLiteral("feedback.log"), record);
    return HttpResponse::html(
        200,
        "<html><head><title>Calvento Bank - Contact</title></head><body>\n"
        "<h2>Thank you for your message</h2>\n"
        "<p>Your feedback has been forwarded to our mobile services team. If you asked a question, we will "
        "answer you by e-mail within two working days.</p>\n</body></html>\n");
}

// Needs commandName "trade" and an ISIN that passes isValidIsin and exists in the database (400
// and 404 otherwise). Name, symbol and the echoed currency and exchange parameters are
// HTML-escaped; the instrument's ISIN is inserted as stored.
HttpResponse DemoBank::trade(const HttpRequest &request)
{
    const QString isin = request.param(QStringLiteral("isin"));
    if (request.param(QStringLiteral("commandName")) != QLatin1String("trade") ||
        !InstrumentDatabase::isValidIsin(isin)) {
        return HttpResponse::error(400);
    }
    const Instrument *in = m_database.byIsin(isin);
    if (!in) {
        return HttpResponse::error(404);
    }
    const QString body =
        QStringLiteral("<html><head><title>Calvento Bank - Order</title></head><body>"
                       "<h2>Order entry</h2><p>%1 (%2)<br/>ISIN %3, %4, %5</p>"
                       "<p>Please log in to the trading site to place your order.</p></body></html>\n")
            .arg(in->name.toHtmlEscaped(), in->symbol.toHtmlEscaped(), in->isin,
                 request.param(QStringLiteral("currency")).toHtmlEscaped(),
                 request.param(QStringLiteral("stockExchange")).toHtmlEscaped());
    return HttpResponse::html(200, body.toLatin1());
}

// Answers OK when the big5 cookie maps to a user and 401 otherwise, which lets the client check
// whether its key is still valid.
HttpResponse DemoBank::keyCheck(const HttpRequest &request)
{
    if (sessionUser(request).isEmpty()) {
        return unauthorized();
    }
    return HttpResponse::text(200, "OK\n");
}

// 401 with a Basic challenge for the "Calvento Bank" realm, so a client can retry with
// credentials.
HttpResponse DemoBank::unauthorized()
{
    HttpResponse r =
        HttpResponse::html(401, "<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML 2.0//EN\">\n<html><head>\n"
                                "<title>401 Authorization Required</title>\n</head><body>\n"
                                "<h1>Authorization Required</h1>\n<p>This server could not verify "
                                "that you are authorized to access the document requested.</p>\n"
                                "</body></html>\n");
    r.headers.append(qMakePair(QByteArray("WWW-Authenticate"), QByteArray("Basic realm=\"Calvento Bank\"")));
    return r;
}

// Answers 200 with an apology page; failed challenges and unknown confirmations end here instead
// of returning an HTTP error.
HttpResponse DemoBank::notProcessed()
{
    return HttpResponse::html(200,
                              "<html><head><title>Calvento Bank</title></head><body>\n<p>Sorry, your request "
                              "was not processed. Please try again later.</p>\n</body></html>\n");
}

// Login on the TLS quote host: missing or wrong Basic credentials give 401, and every flow
// continues into loginAnswer.
HttpResponse DemoBank::loginAtKeyEndpoint(const HttpRequest &request)
{
    QString name;
    QString password;
    const DemoUser *user =
        request.basicAuth(&name, &password) ? m_accounts.authenticate(name, password) : nullptr;
    if (!user) {
        return unauthorized();
    }
    return loginAnswer(*user);
}

// Needs commandName "getSLO" (400 otherwise). Users with the KeyEndpoint flow are refused with 401
// here, so they can only log in at Big5 on the TLS quote host.
HttpResponse DemoBank::loginAtPremium(const HttpRequest &request)
{
    if (request.param(QStringLiteral("commandName")) != QLatin1String("getSLO")) {
        return HttpResponse::error(400);
    }
    QString name;
    QString password;
    const DemoUser *user =
        request.basicAuth(&name, &password) ? m_accounts.authenticate(name, password) : nullptr;
    if (!user || user->flow == LoginFlow::KeyEndpoint) {
        return unauthorized();
    }
    return loginAnswer(*user);
}

// The plain-text body is the key from issueKey; sessionUser later looks up the big5 cookie through
// userForKey.
HttpResponse DemoBank::keyAnswer(const QString &user)
{
    return HttpResponse::text(200, m_accounts.issueKey(user).toLatin1());
}

// Each flow decides what a correct password leads to. A key right away, a level-3 card challenge,
// a one-time password confirmation, or a fixed message. Values outside the listed cases fall
// through to notProcessed.
HttpResponse DemoBank::loginAnswer(const DemoUser &user)
{
    switch (user.flow) {
    case LoginFlow::Premium:
    case LoginFlow::KeyEndpoint:
    case LoginFlow::Direct:
        return keyAnswer(user.name);
    case LoginFlow::Level3Html:
    case LoginFlow::Level3Table:
        return challengeAnswer(user, m_accounts.newChallenge(user.name), false);
    case LoginFlow::ConfirmOnce:
        // ConfirmOnce users see the confirmation page until confirmPassword marks them confirmed;
        // after that they get a key directly.
        return m_accounts.hasConfirmed(user.name) ? keyAnswer(user.name) : confirmationPage(user.name);
    case LoginFlow::Locked:
        return HttpResponse::text(200, "msg\nYour access has been locked.\nPlease call our help desk on "
                                       "+41 44 000 00 00.\n");
    case LoginFlow::HoldersOnly:
        return HttpResponse::html(200,
                                  "<html><head><title>Calvento Bank</title></head><body>\n<p><b>You have "
                                  "selected a service accessible only to holders of a Calvento Bank trading "
                                  "account.</b></p>\n<p>Open an account at www.calvento.example.</p>\n"
                                  "</body></html>\n");
    case LoginFlow::RedError:
        return HttpResponse::html(200,
                                  "<html><head><title>Calvento Bank</title></head><body>\n<p><b "
                                  "style=\"color:red\">Your password has expired. Please choose a new one on "
                                  "the web site.</b></p>\n</body></html>\n");
    }
    return notProcessed();
}

// Level3Table users get a two-line pipe table; everyone else gets an HTML form. Both carry cell,
// rec, rqu with "&lang=en" and rse. With retry set, an error line links back using the bare rqu.
HttpResponse DemoBank::challengeAnswer(const DemoUser &user, const Level3Challenge &c, bool retry)
{
    // The bank appends a language to rqu; the client keeps only the part before the "&".
    const QString rqu = c.rqu + QStringLiteral("&lang=en");
    if (user.flow == LoginFlow::Level3Table) {
        return HttpResponse::text(
            200, QStringLiteral("code|rec|rqu|rse\n%1|%2|%3|%4\n").arg(c.cell, c.rec, rqu, c.rse).toLatin1());
    }
    QString page = QStringLiteral("<html><head><title>Calvento Bank - Security check</title></head><body>\n"
                                  "<h2>Additional security check</h2>\n");
    if (retry) {
        page +=
            QStringLiteral("<p class=\"error\">The code was wrong. <a href=\"/cgi-bin/CVB/cvt_thirdsecurity/"
                           "thirdsecurity?rqu=%1&tpw=\">Try again</a> with the new cell.</p>\n")
                .arg(c.rqu);
    }
    // The cell appears twice: once in the visible text and once right after the "code" marker
    // comment.
    page +=
        QStringLiteral("<p>Please enter the code of cell <b>%1</b> of your security card.</p>\n"
                       "<form name=\"thirdlevel\" action=\"/cgi-bin/CVB/cvt_thirdsecurity/thirdsecurity\" "
                       "method=\"post\">\n"
                       "<!-- code -->%1 \n"
                       "<input type=\"hidden\" name=\"rec\" value=\"%2\"/>\n"
                       "<input type=\"hidden\" name=\"rqu\" value=\"%3\"/>\n"
                       "<input type=\"hidden\" name=\"rse\" value=\"%4\"/>\n"
                       "<input type=\"password\" name=\"tpw\" size=\"4\"/>\n"
                       "<input type=\"submit\" value=\"OK\"/>\n</form>\n</body></html>\n")
            .arg(c.cell, c.rec, rqu, c.rse);
    return HttpResponse::html(200, page.toLatin1());
}

// Each call makes a new confirmation id through newConfirmation, so a page shown again after a
// wrong password carries a fresh returnUrlId.
HttpResponse DemoBank::confirmationPage(const QString &user)
{
    const QString id = m_accounts.newConfirmation(user);
    const QString page =
        QStringLiteral("<html><head><title>Calvento Bank - Confirm password</title></head><body>\n"
                       "<!-- confirm_password -->\n<h2>Please confirm your password</h2>\n"
                       "<form name=\"confirm\" action=\"/cvb_retail/SecurityCtrl?commandName="
                       "confirmPasswd\" method=\"post\">\n"
                       "<input type=\"hidden\" name=\"returnUrlId\" value=\"%1\"/>\n"
                       "<input type=\"hidden\" name=\"phase\" value=\"send\"/>\n"
                       "<input type=\"password\" name=\"password\"/>\n"
                       "<input type=\"submit\" value=\"Confirm\"/>\n</form>\n</body></html>\n")
            .arg(id);
    return HttpResponse::html(200, page.toLatin1());
}

// commandName is checked before the method, so a wrong command gives 400 even for GET. Both
// returnUrlId and password must be in the form body. The returnUrlId goes to takeConfirmation, and
// when no account is found for the result, the answer is notProcessed.
HttpResponse DemoBank::confirmPassword(const HttpRequest &request)
{
    if (request.param(QStringLiteral("commandName")) != QLatin1String("confirmPasswd")) {
        return HttpResponse::error(400);
    }
    if (request.method != "POST") {
        return HttpResponse::error(405);
    }
    const QUrlQuery form = parseFormBody(request.body);
    if (!form.hasQueryItem(QStringLiteral("returnUrlId")) || !form.hasQueryItem(QStringLiteral("password"))) {
        return HttpResponse::error(400);
    }
    const QString user = m_accounts.takeConfirmation(form.queryItemValue(QStringLiteral("returnUrlId")));
    const DemoUser *account = m_accounts.user(user);
    if (!account) {
        return notProcessed();
    }
    // A wrong password shows the confirmation page again; a correct one marks the user confirmed
    // and issues a key.
    if (form.queryItemValue(QStringLiteral("password"), QUrl::FullyDecoded) != account->password) {
        return confirmationPage(user);
    }
    m_accounts.markConfirmed(user);
    return keyAnswer(user);
}

// POST only. rqu identifies the challenge, and rec and rse must equal the stored values or the
// answer is notProcessed. A correct card code for the challenge's cell returns a key. Codes are
// compared after trimming, so " 1234 " counts as "1234".
HttpResponse DemoBank::level3(const HttpRequest &request)
{
    if (request.method != "POST") {
        return HttpResponse::error(405);
    }
    // The body starts with the bare rqu value, without a key of its own.
    const qsizetype amp = request.body.indexOf('&');
    QByteArray rquPart = amp < 0 ? request.body : request.body.left(amp);
    if (rquPart.startsWith("rqu=")) {
        rquPart = rquPart.mid(4);
    }
    const QUrlQuery form = parseFormBody(amp < 0 ? QByteArray() : request.body.mid(amp + 1));
    const QString rqu = QUrl::fromPercentEncoding(rquPart);
    if (rqu.isEmpty() || !form.hasQueryItem(QStringLiteral("tpw"))) {
        return HttpResponse::error(400);
    }
    Level3Challenge challenge;
    // The challenge is looked up and fetched first; a non-matching rec or rse then also ends in
    // notProcessed.
    if (!m_accounts.takeChallenge(rqu, &challenge) ||
        form.queryItemValue(QStringLiteral("rec"), QUrl::FullyDecoded) != challenge.rec ||
        form.queryItemValue(QStringLiteral("rse"), QUrl::FullyDecoded) != challenge.rse) {
        return notProcessed();
    }
    const DemoUser *user = m_accounts.user(challenge.user);
    if (!user) {
        return notProcessed();
    }
    const QString code = form.queryItemValue(QStringLiteral("tpw"), QUrl::FullyDecoded).trimmed();
    if (code == m_accounts.cardCode(user->name, challenge.cell)) {
        // A correct code resets the user's wrong-code count, so earlier mistakes do not carry over
        // to the next login.
        m_accounts.clearWrongCodes(user->name);
        return keyAnswer(user->name);
    }
    // Counted per user, so that three wrong codes end here also for a client that logs in anew after each.
    if (m_accounts.countWrongCode(user->name) >= 3) {
        m_accounts.clearWrongCodes(user->name);
        return HttpResponse::text(200, "msg\nThree wrong codes in a row.\nPlease log in again.\n");
    }
    return challengeAnswer(*user, m_accounts.newChallenge(user->name), true);
}

// Keys are revoked only when the Basic credentials are valid. The same logged-out page is returned
// either way, so the answer does not show whether the credentials were valid.
HttpResponse DemoBank::logout(const HttpRequest &request)
{
    QString name;
    QString password;
    if (request.basicAuth(&name, &password) && m_accounts.authenticate(name, password)) {
        m_accounts.revokeKeys(name);
    }
    return HttpResponse::html(
        200, "<html><head><title>Calvento Bank</title></head><body>\n<p>You have been logged "
             "out. Thank you for banking with Calvento.</p>\n</body></html>\n");
}
