// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "instrumentdatabase.h"

#include "seededrandom.h"

#include <QRegularExpression>
#include <cmath>

namespace {

// One market's naming material: share names combine a stem and a sector with a legal form, with
// the sector first when sectorFirst is set.
struct MarketSpec
{
    const char *code;
    const char *country;
    const char *exchange;
    const char *exchangeId;
    const char *currency;
    bool sectorFirst;
    QStringList legalForms;
    QStringList stems;
    QStringList sectors;
};

// Latin-1 only: quote answers travel as Latin-1.
const QList<MarketSpec> &marketSpecs()
{
    // A function-local static, built once on first use and shared by every InstrumentDatabase.
    static const QList<MarketSpec> specs = {
        {"ch",
         "CH",
         "SIX Swiss Exchange",
         "4",
         "CHF",
         false,
         {"AG", "Holding AG", "SA"},
         {"Alpen",    QString::fromUtf8("Säntis"),
          "Limmat",   "Pilatus",
          "Engadin",  "Gotthard",
          "Ticino",   QString::fromUtf8("Léman"),
          "Aare",     "Bernina",
          "Jura",     "Rigi",
          "Titlis",   "Furka",
          "Linth",    "Reuss",
          "Emmental", "Glarus",
          "Brienz",   "Davos",
          "Lugano",   "Simplon",
          "Sarine",   "Rotsee"},
         {"Pharma", "Bank", "Versicherungen", "Energie", "Uhren", "Logistik", "Immobilien", "Chemie",
          "Telekom", "Technologie", "Maschinen", "Nahrungsmittel"}},
        {"us",
         "US",
         "New York Stock Exchange",
         "65",
         "USD",
         false,
         {"Inc.", "Corp.", "Holdings Inc."},
         {"Harbor",    "Lakeshore",  "Redwood",   "Summit",      "Prairie",   "Liberty",
          "Granite",   "Silverline", "Pioneer",   "Bayview",     "Cascade",   "Evergreen",
          "Frontier",  "Ironwood",   "Keystone",  "Meridian",    "Northstar", "Pacific Crest",
          "Riverbend", "Sterling",   "Tidewater", "Union Forge", "Westbrook", "Yellowstone"},
         {"Pharmaceuticals", "Financial", "Insurance", "Energy", "Semiconductor", "Logistics", "Realty",
          "Chemicals", "Communications", "Software", "Industries", "Foods"}},
        {"ca",
         "CA",
         "Toronto Stock Exchange",
         "85",
         "CAD",
         false,
         {"Ltd.", "Inc.", "Corp."},
         {"Borealis",  "Maple Ridge", "Fraser",  "Laurentian", "Muskoka", "Okanagan",   "Yukon",
          "Athabasca", "Kootenay",    "Niagara", "Saguenay",   "Tundra",  "Caribou",    "Huron",
          "Klondike",  "Chinook",     "Cabot",   "Gatineau",   "Nipigon", "Assiniboine"},
         {"Mining", "Bank", "Insurance", "Energy", "Pipelines", "Rail", "Realty", "Forest Products",
          "Telecom", "Software", "Industries", "Foods"}},
        {"de",
         "DE",
         "Xetra",
         "13",
         "EUR",
         false,
         {"AG", "SE", "AG"},
         {"Rheinland", "Elbtal",  "Isar",   "Schwarzwald", "Havel",
          "Mosel",     "Harz",    "Spree",  "Weser",       QString::fromUtf8("Allgäu"),
          "Taunus",    "Eifel",   "Neckar", "Lausitz",     "Maintal",
          "Ostsee",    "Ruhrtal", "Saale",  "Donau",       "Alster"},
         {"Pharma", "Bank", "Versicherung", "Energie", "Automobil", "Logistik", "Immobilien", "Chemie",
          "Telekom", "Software", "Maschinenbau", "Lebensmittel"}},
        {"at",
         "AT",
         "Wiener Börse",
         "22",
         "EUR",
         false,
         {"AG", "AG", "Holding AG"},
         {"Wachau", "Tirol", "Salzach", QString::fromUtf8("Kärnten"), "Steyr", "Donautal", "Semmering",
          "Arlberg", "Zillertal", "Burgenland", "Traun", "Murtal", "Inntal", "Enns", "Pinzgau", "Krems",
          "Ybbs", "Gesäuse"},
         {"Pharma", "Bank", "Versicherung", "Energie", "Stahl", "Logistik", "Immobilien", "Chemie", "Telekom",
          "Software", "Maschinenbau", "Brauerei"}},
        {"fr",
         "FR",
         "Euronext Paris",
         "25",
         "EUR",
         true,
         {"SA", "SE", "SA"},
         {"Provence", "Loire", "Garonne", "Bretagne", "Alsace", QString::fromUtf8("Rhône"), "Normandie",
          QString::fromUtf8("Vendôme"), "Gascogne", "Auvergne", "Savoie", "Dordogne", "Camargue", "Picardie",
          "Vosges", "Lorraine", "Touraine", "Anjou"},
         {"Pharma", "Banque", "Assurances", QString::fromUtf8("Énergie"), "Automobiles", "Transports",
          QString::fromUtf8("Foncière"), "Chimie", QString::fromUtf8("Télécom"), "Logiciels", "Industries",
          "Alimentaire"}},
        {"it",
         "IT",
         "Borsa Italiana",
         "31",
         "EUR",
         true,
         {"S.p.A.", "S.p.A.", "S.p.A."},
         {"Toscana", "Lombardia", "Adriatica", "Dolomiti", "Liguria", "Piemonte", "Sicilia", "Veneto",
          "Umbria", "Marche", "Sardegna", "Friuli", "Emilia", "Calabria", "Puglia", "Abruzzo", "Tirreno",
          "Brenta"},
         {"Farmaceutica", "Banca", "Assicurazioni", "Energia", "Automobili", "Logistica", "Immobiliare",
          "Chimica", "Telecomunicazioni", "Software", "Industrie", "Alimentare"}},
        {"gb",
         "GB",
         "London Stock Exchange",
         "40",
         "GBP",
         false,
         {"plc", "plc", "Group plc"},
         {"Thames", "Pennine", "Cotswold", "Severn", "Highland", "Mersey", "Cheviot", "Avon", "Tyne", "Clyde",
          "Exmoor", "Solent", "Cumbria", "Kestrel", "Wessex", "Dover", "Mendip", "Fenland"},
         {"Pharma", "Bank", "Insurance", "Energy", "Motors", "Logistics", "Property", "Chemicals", "Telecom",
          "Software", "Engineering", "Foods"}},
        {"sk",
         "SK",
         "Burza cenných papierov v Bratislave",
         "48",
         "EUR",
         false,
         {"a.s.", "a.s.", "a.s."},
         {"Tatra", QString::fromUtf8("Váh"), "Hron", "Orava", "Nitra", "Poprad", QString::fromUtf8("Zemplín"),
          "Liptov", "Turiec", "Kysuce", "Gemer", QString::fromUtf8("Záhorie"), "Pieniny", "Fatra",
          QString::fromUtf8("Devín"), "Senec"},
         {"Farma", "Banka", "Poistenie", "Energetika", QString::fromUtf8("Strojárne"), "Logistika", "Reality",
          "Chemika", "Telekom", QString::fromUtf8("Softvér"), "Priemysel", "Potraviny"}},
    };
    return specs;
}

// NFD splits an accented letter into its base letter and a combining mark; keeping only letters
// below 128 drops the marks, spaces and anything non-Latin. Example: "Säntis" gives "SANTIS" and
// "Pacific Crest" gives "PACIFICCREST".
QString asciiLetters(const QString &text)
{
    QString out;
    for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.isLetter() && c.unicode() < 128) {
            out += c.toUpper();
        }
    }
    return out;
}

// One fixed index, with its starting level in basePrice units.
struct IndexSpec
{
    const char *symbol;
    const char *name;
    const char *country;
    const char *currency;
    double level;
};

// One fixed currency or metal pair, with its starting rate and the decimals it is quoted with.
struct PairSpec
{
    const char *base;
    const char *quote;
    const char *name;
    double rate;
    int decimals;
};

} // namespace

// Order matters: instruments are numbered as they are appended, and makeIsin and uniqueSymbol only
// avoid the ISINs and symbols already taken, so markets come first, then indices, then pairs.
InstrumentDatabase::InstrumentDatabase(quint64 seed) : m_seed(seed)
{
    for (int i = 0; i < marketSpecs().size(); ++i) {
        addMarket(i);
    }
    addIndices();
    addCurrencyPairs();
}

// The same codes, in the same order, as marketSpecs().
QStringList InstrumentDatabase::moverMarkets()
{
    return {"ch", "us", "ca", "de", "at", "fr", "it", "gb", "sk"};
}

// Letters expand to two digits (A is 10, Z is 35), then the Luhn sum runs from the right, doubling
// the rightmost digit because the check digit will sit to its right. Example: "CH000000000"
// expands to "1217000000000"; the zeros add nothing, 7 stays 7, and the leading 1, 2, 1 give 2, 2,
// 2, so the sum is 13 and the digit is 7.
QChar InstrumentDatabase::isinCheckDigit(const QString &first11)
{
    QString digits;
    for (const QChar c : first11) {
        if (c.isDigit()) {
            digits += c;
        } else {
            digits += QString::number(c.toUpper().unicode() - 'A' + 10);
        }
    }
    int sum = 0;
    bool doubleIt = true; // the check digit will be appended on the right
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        int d = digits[i].digitValue();
        if (doubleIt) {
            d *= 2;
            if (d > 9) {
                d -= 9;
            }
        }
        sum += d;
        doubleIt = !doubleIt;
    }
    // The outer modulo turns a sum that is a multiple of 10 into '0' rather than 10.
    return QChar('0' + (10 - sum % 10) % 10);
}

// The shape check comes first, so isin[11] is read only when twelve characters are present.
bool InstrumentDatabase::isValidIsin(const QString &isin)
{
    static const QRegularExpression shape(QStringLiteral("^[A-Z]{2}[A-Z0-9]{9}[0-9]$"));
    return shape.match(isin).hasMatch() && isinCheckDigit(isin.left(11)) == isin[11];
}

// The body is the country plus the number modulo 10^9, padded to nine digits. If the ISIN is
// taken, the number steps by 7919 until a free one is found. Example: country "CH" and number 1234
// give "CH000001234" plus its check digit.
QString InstrumentDatabase::makeIsin(const QString &country, quint64 number) const
{
    for (;;) {
        const QString body =
            country + QStringLiteral("%1").arg(number % 1000000000ULL, 9, 10, QLatin1Char('0'));
        const QString isin = body + isinCheckDigit(body);
        if (!m_byIsin.contains(isin)) {
            return isin;
        }
        number += 7919;
    }
}

// m_symbols maps every taken symbol to 0 and each wanted base to the last suffix it used, so the
// count carries on. Example: three calls with "ALPH" give "ALPH", then "ALPH1", then "ALPH2".
QString InstrumentDatabase::uniqueSymbol(const QString &wanted)
{
    QString symbol = wanted;
    int n = m_symbols.value(wanted);
    while (m_symbols.contains(symbol)) {
        symbol = wanted + QString::number(++n);
    }
    m_symbols.insert(wanted, n);
    m_symbols.insert(symbol, 0);
    return symbol;
}

// The index is the instrument's position in the list, and both hashes store that index rather than
// a pointer, because appending can move the list's elements. For the same reason the returned
// reference holds only until the next append. The default key is isin_exchangeId_currency.
Instrument &InstrumentDatabase::append(Instrument instrument)
{
    instrument.index = static_cast<int>(m_instruments.size());
    if (instrument.key.isEmpty()) {
        instrument.key = instrument.isin + QLatin1Char('_') + instrument.exchangeId + QLatin1Char('_') +
                         instrument.currency;
    }
    m_byKey.insert(instrument.key, instrument.index);
    m_byIsin.insert(instrument.isin, instrument.index);
    m_instruments.append(instrument);
    return m_instruments.last();
}

// Each market gets 36 instruments in three groups of 12. Slots 0 to 7 are shares; slots 8 to 11
// are a bond, a fund, a call and either an ETF or, in group 1, a tracker certificate, each built
// on a share of the same market. Every random choice draws on hash(seed, code, i).
void InstrumentDatabase::addMarket(int marketIndex)
{
    const MarketSpec &profile = marketSpecs()[marketIndex];
    const QString code = QString::fromLatin1(profile.code);
    QStringList shareNames;
    QStringList shareStems;
    QStringList shareSymbols;
    QList<double> sharePrices;
    for (int i = 0; i < 36; ++i) {
        const quint64 h = SeededRandom::hash(m_seed, code, i);
        Instrument in;
        in.market = code;
        in.exchange = QString::fromUtf8(profile.exchange);
        in.exchangeId = QString::fromLatin1(profile.exchangeId);
        in.currency = QString::fromLatin1(profile.currency);
        const int slot = i % 12;
        const int group = i / 12;
        if (slot < 8) {
            // j counts the shares from 0 to 23 across the groups, so stems are used in order and
            // wrap when a market has fewer than 24. Example: group 1, slot 2 gives j 10 and sector
            // index 51 mod 12, which is 3.
            const int j = group * 8 + slot;
            const QString stem = profile.stems[j % profile.stems.size()];
            const QString sector = profile.sectors[(j * 5 + group) % profile.sectors.size()];
            const QString legal = profile.legalForms[(h >> 8) % profile.legalForms.size()];
            const QString core =
                profile.sectorFirst ? sector + QLatin1Char(' ') + stem : stem + QLatin1Char(' ') + sector;
            in.name = core + QLatin1Char(' ') + legal;
            in.typeId = 0;
            // Share prices spread log-uniformly, 4 to 900 in the local currency.
            in.basePrice = 4.0 * std::exp(SeededRandom::unit(h) * std::log(225.0));
            // Example: a draw of 0.4 gives a daily volatility of 0.012 + 0.010 = 0.022.
            in.dailyVolatility = 0.012 + 0.025 * SeededRandom::unit(h ^ 1);
            in.baseVolume = 20000 + static_cast<qint64>(SeededRandom::unit(h ^ 2) * 4000000);
            // US symbols take three stem letters and one sector letter; the other markets take two
            // of each. Example: "Alpen" with "Pharma" gives "ALPH".
            const QString letters = asciiLetters(stem).left(code == QLatin1String("us") ? 3 : 2) +
                                    asciiLetters(sector).left(code == QLatin1String("us") ? 1 : 2);
            in.symbol = uniqueSymbol(letters);
            // Set when h is divisible by 4.
            in.nbspName = (h % 4) == 0;
            shareNames.append(in.name);
            shareStems.append(stem);
            shareSymbols.append(in.symbol);
            sharePrices.append(in.basePrice);
        } else {
            // Refers back to a share of the current or an earlier group; when a slot from 8 on is
            // reached, (group + 1) times 8 shares exist. Example: in group 0, slots 8 to 11 refer
            // to shares 0, 3, 6 and 9 mod 8, which is 1.
            const int ref = (group * 8 + (slot - 8) * 3) % shareNames.size();
            const QString stem = shareStems[ref];
            switch (slot) {
            case 8: {
                // The coupon is 0.25 plus a number of eighths taken from unit(h) times 36, and the
                // year lies from 2026 on.
                const double coupon = 0.25 + 0.125 * static_cast<int>(SeededRandom::unit(h) * 36);
                const int year = 2026 + static_cast<int>(SeededRandom::unit(h ^ 3) * 12);
                // Drops the last word of the share's name and adds the coupon with trailing zeros
                // removed. Example: "Alpen Pharma AG" with coupon 1.5 ("1.500" becomes "1.5") and
                // year 2031 gives "Alpen Pharma 1.5% 2031".
                in.name = shareNames[ref].section(QLatin1Char(' '), 0, -2) + QLatin1Char(' ') +
                          QString::number(coupon, 'f', 3).remove(QRegularExpression(QStringLiteral("0+$"))) +
                          QStringLiteral("% ") + QString::number(year);
                in.typeId = 1;
                in.basePrice = 94.0 + 12.0 * SeededRandom::unit(h ^ 4);
                in.dailyVolatility = 0.002;
                in.decimals = 3;
                in.baseVolume = 5000;
                // Three stem letters and the two-digit year, for example "ALP31".
                in.symbol = uniqueSymbol(asciiLetters(stem).left(3) + QString::number(year % 100));
                break;
            }
            case 9: {
                static const QStringList styles = {"Dividend", "Growth",     "Income",
                                                   "Balanced", "Small Caps", "Sustainable"};
                in.name =
                    stem + QStringLiteral(" Invest ") + styles[h % styles.size()] + QStringLiteral(" Fund");
                in.typeId = 2;
                in.basePrice = 50.0 + 150.0 * SeededRandom::unit(h ^ 5);
                in.dailyVolatility = 0.007;
                in.baseVolume = 1500;
                in.symbol = uniqueSymbol(asciiLetters(stem).left(3) + QStringLiteral("IF"));
                break;
            }
            case 10: {
                // The strike is the share's base price times 0.9, 1.0 or 1.1 for groups 0, 1 and
                // 2, rounded. Example: a price of 60 in group 2 gives 66, and with month 3 the
                // name reads "Call ALPH 66 03/29".
                const double strike = std::round(sharePrices[ref] * (1.0 + 0.1 * (group - 1)));
                const int month = 1 + static_cast<int>(h % 12);
                in.name = QStringLiteral("Call %1 %2 %3/%4")
                              .arg(shareSymbols[ref])
                              .arg(strike)
                              .arg(month, 2, 10, QLatin1Char('0'))
                              .arg(27 + group);
                in.typeId = 3;
                in.basePrice = 0.15 + 3.5 * SeededRandom::unit(h ^ 6);
                in.dailyVolatility = 0.07;
                in.decimals = 3;
                in.baseVolume = 80000;
                in.symbol = uniqueSymbol(QStringLiteral("C") + asciiLetters(stem).left(3));
                break;
            }
            default: {
                // Group 1 gives the tracker certificate; groups 0 and 2 give the ETF.
                const bool tracker = group == 1;
                in.name =
                    tracker
                        ? QString(QStringLiteral("Tracker Certificate ") + stem + QStringLiteral(" Basket"))
                        : QString(stem + QLatin1Char(' ') + QString::fromLatin1(profile.country) +
                                  QStringLiteral(" Leaders ETF"));
                in.typeId = tracker ? 7 : 6;
                in.basePrice = 20.0 + 120.0 * SeededRandom::unit(h ^ 7);
                in.dailyVolatility = 0.011;
                in.baseVolume = 30000;
                in.symbol = uniqueSymbol(QString(tracker ? QStringLiteral("TR") : QStringLiteral("ETF")) +
                                         asciiLetters(stem).left(2));
                break;
            }
            }
        }
        // Shifting h by 20 gives the ISIN number, of which makeIsin keeps the lowest nine decimal
        // digits. The national number is those nine digits modulo 10^8, so "CH000001234" plus its
        // check digit gives "1234".
        in.isin = makeIsin(QString::fromLatin1(profile.country), h >> 20);
        in.nationalNumber = QString::number(in.isin.mid(2, 9).toULongLong() % 100000000ULL);
        // Traced for i from 0 to 35: instruments 5 and 34 of each market get the first message, 13
        // gets the second, and in "ch" alone 22 gets the third.
        if (i % 29 == 5) {
            in.message = QStringLiteral("Estim. opening price, no trade yet");
        } else if (i % 31 == 13) {
            in.message = QStringLiteral("Stop-trading: news pending");
        } else if (i == 22 && code == QLatin1String("ch")) {
            in.message = QStringLiteral("Stop-trading. Estim. reopening 14:00");
        }
        const Instrument &added = append(in);
        // Shares only, so "smi" holds the first 20 of the 24 Swiss shares in catalogue order.
        if (added.typeId == 0 && code == QLatin1String("ch") &&
            m_selections.value(QStringLiteral("smi")).size() < 20) {
            m_selections[QStringLiteral("smi")].append(added.index);
        }
    }
}

// All 14 indices share exchange id 9, so their default keys read isin_9_currency. Each ISIN comes
// from the seed and the symbol, and every index joins "$indexiphone,any", with SMI also in "$smi".
void InstrumentDatabase::addIndices()
{
    static const IndexSpec indices[] = {
        {"SMI", "Swiss Market Index", "CH", "CHF", 11500},
        {"SPI", "Swiss Performance Index", "CH", "CHF", 15200},
        {"DJI", "Dow Jones Industrial Average", "US", "USD", 38500},
        {"SPX", "S&P 500", "US", "USD", 5100},
        {"COMP", "Nasdaq Composite", "US", "USD", 16000},
        {"TSX", "S&P/TSX Composite", "CA", "CAD", 22000},
        {"DAX", "DAX", "DE", "EUR", 18000},
        {"ATX", "ATX", "AT", "EUR", 3500},
        {"PX1", "CAC 40", "FR", "EUR", 8000},
        {"FTSEMIB", "FTSE MIB", "IT", "EUR", 34000},
        {"UKX", "FTSE 100", "GB", "GBP", 8100},
        {"SAX", "SAX", "SK", "EUR", 340},
        {"SX5E", "Euro Stoxx 50", "EU", "EUR", 4950},
        {"N225", "Nikkei 225", "JP", "JPY", 38000},
    };
    for (const IndexSpec &profile : indices) {
        Instrument in;
        in.symbol = QString::fromLatin1(profile.symbol);
        in.name = QString::fromLatin1(profile.name);
        in.market = QStringLiteral("idx");
        in.exchange = QStringLiteral("Index");
        in.exchangeId = QStringLiteral("9");
        in.currency = QString::fromLatin1(profile.currency);
        in.typeId = 4;
        in.basePrice = profile.level;
        in.dailyVolatility = 0.009;
        in.isin = makeIsin(QString::fromLatin1(profile.country), SeededRandom::hash(m_seed, in.symbol) >> 20);
        in.nationalNumber = QString::number(in.isin.mid(2, 9).toULongLong() % 100000000ULL);
        const Instrument &added = append(in);
        m_selections[QStringLiteral("$indexiphone,any")].append(added.index);
        if (added.symbol == QLatin1String("SMI")) {
            m_selections[QStringLiteral("$smi")].append(added.index);
        }
    }
}

// The symbol reads BASE_QUOTE and the currency is the quote side; symbols starting with 'X' get
// the higher volatility of 0.012.
void InstrumentDatabase::addCurrencyPairs()
{
    static const PairSpec pairs[] = {
        {"EUR", "CHF", "Euro / Swiss Franc", 0.955, 4},
        {"USD", "CHF", "US Dollar / Swiss Franc", 0.884, 4},
        {"GBP", "CHF", "British Pound / Swiss Franc", 1.118, 4},
        {"EUR", "USD", "Euro / US Dollar", 1.081, 4},
        {"GBP", "USD", "British Pound / US Dollar", 1.265, 4},
        {"EUR", "GBP", "Euro / British Pound", 0.855, 4},
        {"USD", "JPY", "US Dollar / Japanese Yen", 151.42, 3},
        {"CHF", "JPY", "Swiss Franc / Japanese Yen", 171.3, 3},
        {"AUD", "USD", "Australian Dollar / US Dollar", 0.6612, 4},
        {"AUD", "CHF", "Australian Dollar / Swiss Franc", 0.5845, 4},
        {"NZD", "USD", "New Zealand Dollar / US Dollar", 0.6087, 4},
        {"USD", "CAD", "US Dollar / Canadian Dollar", 1.3571, 4},
        {"CAD", "CHF", "Canadian Dollar / Swiss Franc", 0.6514, 4},
        {"USD", "ZAR", "US Dollar / South African Rand", 18.62, 4},
        {"XAU", "USD", "Gold / US Dollar", 2331.5, 2},
        {"XAG", "USD", "Silver / US Dollar", 27.48, 3},
        {"XAU", "CHF", "Gold / Swiss Franc", 2061.0, 2},
    };
    for (const PairSpec &profile : pairs) {
        Instrument in;
        in.symbol = QString::fromLatin1(profile.base) + QLatin1Char('_') + QString::fromLatin1(profile.quote);
        in.name = QString::fromLatin1(profile.name);
        in.market = QStringLiteral("cu");
        in.exchange = QStringLiteral("Calvento FX");
        in.exchangeId = QStringLiteral("cu");
        in.currency = QString::fromLatin1(profile.quote);
        in.typeId = 5;
        in.basePrice = profile.rate;
        in.decimals = profile.decimals;
        in.dailyVolatility = in.symbol.startsWith(QLatin1Char('X')) ? 0.012 : 0.005;
        in.isin = makeIsin(QStringLiteral("XC"), SeededRandom::hash(m_seed, in.symbol) >> 20);
        // Set before append() so that the default key is not built. Example: EUR_CHF gets the key
        // "<its ISIN>_cu_EUR_CHF".
        in.key = in.isin + QStringLiteral("_cu_") + in.symbol;
        const Instrument &added = append(in);
        m_selections[QStringLiteral("currency_iphone")].append(added.index);
    }
}

// Gives nullptr for an unknown key; otherwise a pointer into m_instruments, which holds only while
// that list is unchanged.
const Instrument *InstrumentDatabase::byKey(const QString &key) const
{
    const auto it = m_byKey.constFind(key);
    return it == m_byKey.constEnd() ? nullptr : &m_instruments[*it];
}

const Instrument *InstrumentDatabase::byIsin(const QString &isin) const
{
    const auto it = m_byIsin.constFind(isin);
    return it == m_byIsin.constEnd() ? nullptr : &m_instruments[*it];
}

// An unknown name gives an empty list, since value() falls back to an empty index list.
QList<const Instrument *> InstrumentDatabase::selection(const QString &name) const
{
    QList<const Instrument *> out;
    for (const int index : m_selections.value(name)) {
        out.append(&m_instruments[index]);
    }
    return out;
}

// Each entry is tried as an instrument key first and as a selection name otherwise. Order is kept,
// duplicates stay, and names matching neither add nothing.
QList<const Instrument *> InstrumentDatabase::resolve(const QStringList &keys) const
{
    QList<const Instrument *> out;
    for (const QString &key : keys) {
        if (const Instrument *in = byKey(key)) {
            out.append(in);
        } else {
            out += selection(key);
        }
    }
    return out;
}

// Scans in catalogue order, matching the text as a case-insensitive substring of symbol, name,
// ISIN or key, and stops at max results. Blank text, or a max of 0 or less, gives an empty list.
QList<const Instrument *> InstrumentDatabase::search(const QString &text, int max) const
{
    QList<const Instrument *> out;
    const QString needle = text.trimmed();
    if (needle.isEmpty()) {
        return out;
    }
    for (const Instrument &in : m_instruments) {
        if (out.size() >= max) {
            break;
        }
        if (in.symbol.contains(needle, Qt::CaseInsensitive) ||
            in.name.contains(needle, Qt::CaseInsensitive) || in.isin.contains(needle, Qt::CaseInsensitive) ||
            in.key.contains(needle, Qt::CaseInsensitive)) {
            out.append(&in);
        }
    }
    return out;
}

// An exact match on the market code, so "idx" and "cu" give the indices and the pairs.
QList<const Instrument *> InstrumentDatabase::market(const QString &code) const
{
    QList<const Instrument *> out;
    for (const Instrument &in : m_instruments) {
        if (in.market == code) {
            out.append(&in);
        }
    }
    return out;
}
