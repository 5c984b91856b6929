#include "settings.h"

#include "credentialholder.h"
#include "keystore.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QMutexLocker>
#include <QSettings>

#include <utility>

namespace {

const QString s_sendSmiRequest = QStringLiteral("General/sendSmiRequest");
const QString s_mobileId = QStringLiteral("General/mobileId");
const QString s_autoRefreshActive = QStringLiteral("General/autoRefreshActive");
const QString s_wifiRefreshFrequence = QStringLiteral("General/wifiRefreshFrequence");
const QString s_g3RefreshFrequence = QStringLiteral("General/g3RefreshFrequence");
const QString s_newsMultilingual = QStringLiteral("News/newsMultilingual");
const QString s_startTab = QStringLiteral("GUI/startTab");
const QString s_lastTab = QStringLiteral("GUI/lastTab");
const QString s_newsMarket = QStringLiteral("Markets/newsMarket");
const QString s_moversMarket = QStringLiteral("Markets/moversMarket");
const QString s_quotesSortAttribute = QStringLiteral("Sorting/quotesSortAttribute");
const QString s_indicesSortAttribute = QStringLiteral("Sorting/indicesSortAttribute");
const QString s_currenciesSortAttribute = QStringLiteral("Sorting/currenciesSortAttribute");
const QString s_searchSortAttribute = QStringLiteral("Sorting/searchSortAttribute");
const QString s_localListQuoteKeys = QStringLiteral("QuoteList/localListQuoteKeys");
const QString s_pageFolder = QStringLiteral("Page/pageFolder");
const QString s_pageName = QStringLiteral("Page/pageName");
const QString s_big5 = QStringLiteral("Login/big5");
const QString s_date = QStringLiteral("Login/date");
const QString s_window = QStringLiteral("Window");
const QString s_windowX = QStringLiteral("Window/x");
const QString s_windowY = QStringLiteral("Window/y");
const QString s_windowWidth = QStringLiteral("Window/width");
const QString s_windowHeight = QStringLiteral("Window/height");
const QString s_windowMaximized = QStringLiteral("Window/maximized");
// Far beyond any screen: a value out here is damage, not a place.
constexpr int s_windowLimit = 100000;

const QString s_publicWebHost = QStringLiteral("Servers/publicWebHost");
const QString s_quoteHost = QStringLiteral("Servers/quoteHost");
const QString s_quoteHostTls = QStringLiteral("Servers/quoteHostTls");
const QString s_secureHost = QStringLiteral("Servers/secureHost");
const QString s_caCertificates = QStringLiteral("Servers/caCertificates");
const QString s_timeoutSeconds = QStringLiteral("Servers/timeoutSeconds");

constexpr int s_keyLifetimeDays = 30;
constexpr int s_defaultTimeoutSeconds = 30;

bool isListTab(int tab)
{
    return tab >= 1 && tab <= 5;
}

} // namespace

Settings::Settings(QObject *parent)
    : QObject(parent),
      m_store(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                          QStringLiteral("Calvento"), QStringLiteral("Calvento")))
{
    init();
}

Settings::Settings(const QString &fileName, QObject *parent)
    : QObject(parent), m_store(std::make_unique<QSettings>(fileName, QSettings::IniFormat))
{
    init();
}

Settings::~Settings()
{
    CredentialHolder::instance()->unsetSettings(this);
}

void Settings::init()
{
    m_keyStore = std::make_unique<KeyStore>(m_store->fileName());
    QMutexLocker locker(&m_lock);
    CredentialHolder::instance()->setSettings(this);
    reset(false);
    load();
}

Settings *Settings::instance()
{
    static Settings *const settings = new Settings();
    return settings;
}

void Settings::load()
{
    QMutexLocker locker(&m_lock);
    const QStringList keys = m_store->allKeys();
    // Copied now rather than at our first write: the data provider writes the same file through a store
    // of its own, and any write drops what did not parse.
    if (m_store->status() == QSettings::FormatError)
        keepDamagedFile();
    const auto present = [&keys](const QString &key) { return keys.contains(key); };

    if (present(s_sendSmiRequest))
        m_sendSmiRequest = m_store->value(s_sendSmiRequest).toBool();
    if (present(s_localListQuoteKeys))
        m_localListQuoteKeys = m_store->value(s_localListQuoteKeys).toStringList();
    if (present(s_pageFolder) && present(s_pageName)) {
        m_pageFolder = m_store->value(s_pageFolder).toString();
        m_pageName = m_store->value(s_pageName).toString();
    }
    m_mobileId = m_store->value(s_mobileId).toString();
    if (present(s_autoRefreshActive)) {
        m_autoRefreshActive = m_store->value(s_autoRefreshActive).toBool();
        m_wifiRefreshFrequence = m_store->value(s_wifiRefreshFrequence).toUInt();
    }
    if (present(s_startTab))
        m_startTab = m_store->value(s_startTab).toInt();
    if (present(s_lastTab)) {
        // The same rule as setLastTab: a garbled value would otherwise start on a tab that does not exist.
        const int lastTab = m_store->value(s_lastTab).toInt();
        if (isListTab(lastTab))
            m_lastTab = lastTab;
    }
    if (present(s_newsMarket)) {
        m_newsMarket = m_store->value(s_newsMarket).toInt();
        m_moversMarket = m_store->value(s_moversMarket).toInt();
    }
    if (present(s_quotesSortAttribute))
        m_quotesSortAttribute = m_store->value(s_quotesSortAttribute).toInt();
    if (present(s_indicesSortAttribute))
        m_indicesSortAttribute = m_store->value(s_indicesSortAttribute).toInt();
    if (present(s_currenciesSortAttribute))
        m_currenciesSortAttribute = m_store->value(s_currenciesSortAttribute).toInt();
    if (present(s_searchSortAttribute))
        m_searchSortAttribute = m_store->value(s_searchSortAttribute).toInt();
    if (present(s_newsMultilingual))
        m_newsMultilingual = m_store->value(s_newsMultilingual).toBool();

    loadWindowGeometry();
    loadServers();
    migrateLoginKey();
    loadLoginKey();
}

void Settings::loadWindowGeometry()
{
    const auto number = [this](const QString &key, int low, bool *ok) {
        const int value = m_store->value(key).toString().toInt(ok);
        *ok = *ok && value >= low && value <= s_windowLimit;
        return value;
    };
    bool ok[4] = {};
    const QRect geometry(number(s_windowX, -s_windowLimit, &ok[0]), number(s_windowY, -s_windowLimit, &ok[1]),
                         number(s_windowWidth, 1, &ok[2]), number(s_windowHeight, 1, &ok[3]));
    const QString maximized = m_store->value(s_windowMaximized).toString();
    const bool flag = maximized == QLatin1String("true");
    if (!(ok[0] && ok[1] && ok[2] && ok[3]) || (!flag && maximized != QLatin1String("false"))) {
        if (m_store->childGroups().contains(s_window))
            qWarning() << "[Settings : loadWindowGeometry] : Damaged window geometry ignored";
        return;
    }
    m_windowGeometry = geometry;
    m_windowMaximized = flag;
}

void Settings::loadServers()
{
    const auto text = [this](const QString &key, const QString &fallback) {
        return m_store->contains(key) ? m_store->value(key).toString().trimmed() : fallback;
    };
    m_publicWebHost = text(s_publicWebHost, QStringLiteral("127.0.0.1:18080"));
    m_quoteHost = text(s_quoteHost, QStringLiteral("127.0.0.1:18081"));
    m_quoteHostTls = text(s_quoteHostTls, QStringLiteral("127.0.0.1:18444"));
    m_secureHost = text(s_secureHost, QStringLiteral("127.0.0.1:18443"));
    m_caCertificates = text(s_caCertificates, QString());
    bool ok = false;
    const int timeout = m_store->value(s_timeoutSeconds).toInt(&ok);
    m_timeoutSeconds = ok && timeout > 0 ? timeout : s_defaultTimeoutSeconds;
}

// Files written before the keyring was used hold the key in clear; it moves to the keyring and leaves the
// file at once, whether or not the keyring takes it (then it stays in memory for this run).
void Settings::migrateLoginKey()
{
    const QString fileKey = m_store->value(s_big5).toString();
    if (fileKey.isEmpty())
        return;
    m_keyStore->writeKey(fileKey);
    m_store->setValue(s_big5, QString());
    m_store->sync();
    m_migratedKey = fileKey;
}

void Settings::loadLoginKey()
{
    QMutexLocker locker(&m_lock);
    const QString migratedKey = std::exchange(m_migratedKey, QString());
    if (!m_store->contains(s_big5) || !m_store->contains(s_date)) {
        qDebug() << "[LoadSettings] : Big5's not found!";
        return;
    }
    const QDateTime date = m_store->value(s_date).toDateTime();
    if (date.isNull())
        return;
    const qint64 days = qAbs(date.secsTo(QDateTime::currentDateTime())) / (24 * 60 * 60);
    if (days >= s_keyLifetimeDays)
        return;
    const QString key = migratedKey.isEmpty() ? m_keyStore->readKey() : migratedKey;
    // A dated entry without a key (keyring gone since the last run) holds nothing to restore.
    if (key.isEmpty())
        return;
    CredentialHolder::instance()->restoreKey(key, date);
    qDebug() << "Loaded Big5";
}

void Settings::keepDamagedFile()
{
    const QString source = m_store->fileName();
    const QString copy = source + QStringLiteral(".damaged-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    if (QFile::copy(source, copy)) {
        m_damagedFileCopy = copy;
        qWarning() << "[Settings : keepDamagedFile] : the settings file does not parse, it was copied to"
                   << copy;
    } else {
        qWarning() << "[Settings : keepDamagedFile] : could not copy the unreadable settings file to" << copy;
    }
}

QString Settings::damagedFileCopy() const
{
    QMutexLocker locker(&m_lock);
    return m_damagedFileCopy;
}

QString Settings::fileName() const
{
    QMutexLocker locker(&m_lock);
    return m_store->fileName();
}

bool Settings::getSendSmiRequest() const
{
    QMutexLocker locker(&m_lock);
    return m_sendSmiRequest;
}

void Settings::setSendSmiRequest(bool value)
{
    QMutexLocker locker(&m_lock);
    m_sendSmiRequest = value;
}

QStringList Settings::getLocalListQuoteKeys() const
{
    QMutexLocker locker(&m_lock);
    return m_localListQuoteKeys;
}

void Settings::setLocalListQuoteKeys(const QStringList &keys)
{
    QMutexLocker locker(&m_lock);
    m_localListQuoteKeys = keys;
}

QString Settings::getMobileId() const
{
    QMutexLocker locker(&m_lock);
    return m_mobileId;
}

void Settings::setMobileId(const QString &id)
{
    QMutexLocker locker(&m_lock);
    m_mobileId = id;
}

QString Settings::getPageFolder() const
{
    QMutexLocker locker(&m_lock);
    return m_pageFolder;
}

QString Settings::getPageName() const
{
    QMutexLocker locker(&m_lock);
    return m_pageName;
}

void Settings::setPage(const QString &folder, const QString &name)
{
    QMutexLocker locker(&m_lock);
    m_pageFolder = folder;
    m_pageName = name;
    savePage();
}

QString Settings::getPageDisplayName() const
{
    QMutexLocker locker(&m_lock);
    if (m_pageFolder != QLatin1String(LocalPageFolder) && CredentialHolder::instance()->status() != 0)
        return m_pageName;
    return tr("local_list");
}

int Settings::getMoversMarket() const
{
    QMutexLocker locker(&m_lock);
    return m_moversMarket;
}

void Settings::setMoversMarket(int market)
{
    QMutexLocker locker(&m_lock);
    m_moversMarket = market;
    m_store->setValue(s_moversMarket, m_moversMarket);
    sync();
}

int Settings::getNewsMarket() const
{
    QMutexLocker locker(&m_lock);
    return m_newsMarket;
}

void Settings::setNewsMarket(int market)
{
    QMutexLocker locker(&m_lock);
    m_newsMarket = market;
    m_store->setValue(s_newsMarket, m_newsMarket);
    sync();
}

bool Settings::getNewsMultilingual(bool defaultValue) const
{
    QMutexLocker locker(&m_lock);
    return defaultValue ? true : m_newsMultilingual;
}

void Settings::setNewsMultilingual(bool value)
{
    QMutexLocker locker(&m_lock);
    m_newsMultilingual = value;
}

int Settings::getStartTab(bool defaultValue) const
{
    QMutexLocker locker(&m_lock);
    return defaultValue ? 0 : m_startTab;
}

void Settings::setStartTab(int tab)
{
    QMutexLocker locker(&m_lock);
    m_startTab = tab;
}

bool Settings::getAutoRefreshActive(bool defaultValue) const
{
    QMutexLocker locker(&m_lock);
    return defaultValue ? false : m_autoRefreshActive;
}

void Settings::setAutoRefreshActive(bool value)
{
    QMutexLocker locker(&m_lock);
    m_autoRefreshActive = value;
}

uint Settings::getWifiRefreshFrequence(bool defaultValue) const
{
    QMutexLocker locker(&m_lock);
    return defaultValue ? 7 : m_wifiRefreshFrequence;
}

void Settings::setWifiRefreshFrequence(uint seconds)
{
    QMutexLocker locker(&m_lock);
    m_wifiRefreshFrequence = seconds;
}

uint Settings::getG3RefreshFrequence(bool defaultValue) const
{
    QMutexLocker locker(&m_lock);
    return defaultValue ? 0 : m_g3RefreshFrequence;
}

void Settings::setG3RefreshFrequence(uint seconds)
{
    QMutexLocker locker(&m_lock);
    m_g3RefreshFrequence = seconds;
}

int Settings::getLastTab() const
{
    QMutexLocker locker(&m_lock);
    return m_lastTab;
}

void Settings::setLastTab(int tab)
{
    QMutexLocker locker(&m_lock);
    if (isListTab(tab))
        m_lastTab = tab;
}

int Settings::getSortAttribute(int tab) const
{
    QMutexLocker locker(&m_lock);
    switch (tab) {
    case 1:
        return m_quotesSortAttribute;
    case 4:
        return m_indicesSortAttribute;
    case 5:
        return m_currenciesSortAttribute;
    case 6:
        return m_searchSortAttribute;
    default:
        qDebug() << "[Settings : getSortAttribute] : Invalid tab!";
        return 0;
    }
}

void Settings::setSortAttribute(int tab, int value)
{
    QMutexLocker locker(&m_lock);
    switch (tab) {
    case 1:
        m_quotesSortAttribute = value;
        break;
    case 4:
        m_indicesSortAttribute = value;
        break;
    case 5:
        m_currenciesSortAttribute = value;
        break;
    case 6:
        m_searchSortAttribute = value;
        break;
    default:
        qDebug() << "[Settings : setSortAttribute] : Invalid tab!";
        return;
    }
    saveSortAttribute(tab);
}

void Settings::saveSortAttribute(int tab)
{
    QMutexLocker locker(&m_lock);
    if (tab != 1 && tab != 4 && tab != 5 && tab != 6) {
        qDebug() << "[Settings : saveSortAttribute] : Invalid tab!";
        return;
    }
    writeSortAttribute(tab);
    sync();
}

void Settings::writeSortAttribute(int tab)
{
    switch (tab) {
    case 1:
        m_store->setValue(s_quotesSortAttribute, m_quotesSortAttribute);
        break;
    case 4:
        m_store->setValue(s_indicesSortAttribute, m_indicesSortAttribute);
        break;
    case 5:
        m_store->setValue(s_currenciesSortAttribute, m_currenciesSortAttribute);
        break;
    case 6:
        m_store->setValue(s_searchSortAttribute, m_searchSortAttribute);
        break;
    default:
        break;
    }
}

QString Settings::publicWebHost() const
{
    QMutexLocker locker(&m_lock);
    return m_publicWebHost;
}

QString Settings::quoteHost() const
{
    QMutexLocker locker(&m_lock);
    return m_quoteHost;
}

QString Settings::quoteHostTls() const
{
    QMutexLocker locker(&m_lock);
    return m_quoteHostTls;
}

QString Settings::secureHost() const
{
    QMutexLocker locker(&m_lock);
    return m_secureHost;
}

QString Settings::caCertificates() const
{
    QMutexLocker locker(&m_lock);
    return m_caCertificates;
}

int Settings::timeoutSeconds() const
{
    QMutexLocker locker(&m_lock);
    return m_timeoutSeconds;
}

QRect Settings::getWindowGeometry() const
{
    QMutexLocker locker(&m_lock);
    return m_windowGeometry;
}

bool Settings::getWindowMaximized() const
{
    QMutexLocker locker(&m_lock);
    return m_windowMaximized;
}

void Settings::setWindowGeometry(const QRect &geometry, bool maximized)
{
    QMutexLocker locker(&m_lock);
    m_windowGeometry = geometry;
    m_windowMaximized = maximized;
}

void Settings::writeWindowGeometry()
{
    if (!m_windowGeometry.isValid()) {
        m_store->remove(s_window);
        return;
    }
    m_store->setValue(s_windowX, m_windowGeometry.x());
    m_store->setValue(s_windowY, m_windowGeometry.y());
    m_store->setValue(s_windowWidth, m_windowGeometry.width());
    m_store->setValue(s_windowHeight, m_windowGeometry.height());
    m_store->setValue(s_windowMaximized, m_windowMaximized);
}

void Settings::writeGeneral()
{
    m_store->setValue(s_autoRefreshActive, m_autoRefreshActive);
    m_store->setValue(s_wifiRefreshFrequence, m_wifiRefreshFrequence);
    m_store->setValue(s_g3RefreshFrequence, m_g3RefreshFrequence);
    m_store->setValue(s_newsMultilingual, m_newsMultilingual);
    m_store->setValue(s_startTab, m_startTab);
}

void Settings::writeLastTab()
{
    m_store->setValue(s_lastTab, m_lastTab);
}

void Settings::writeLocalList()
{
    m_store->setValue(s_localListQuoteKeys, m_localListQuoteKeys);
}

void Settings::writePage()
{
    m_store->setValue(s_pageFolder, m_pageFolder);
    m_store->setValue(s_pageName, m_pageName);
}

// The key itself goes to the keyring; the file keeps an empty "Login/big5" beside the date, so that the
// presence rules of loading still hold.
void Settings::writeLoginKey()
{
    const CredentialHolder *holder = CredentialHolder::instance();
    const QString key = holder->big5();
    const QDateTime date = holder->date();
    // Without a login on file the keyring holds nothing of ours; asking it anyway at every quit can wake a
    // locked keyring's prompt or wait on one that does not answer.
    if (!key.isEmpty() || m_store->value(s_date).toDateTime().isValid())
        m_keyStore->writeKey(key);
    m_store->setValue(s_big5, QString());
    m_store->setValue(s_date, date);
}

void Settings::sync()
{
    m_store->sync();
}

void Settings::saveGeneral()
{
    QMutexLocker locker(&m_lock);
    writeGeneral();
    sync();
}

void Settings::saveLastTab()
{
    QMutexLocker locker(&m_lock);
    // Every start saves the tab it shows, mostly the one already stored; a write would rewrite the whole
    // file, stored lists included, which costs a start several milliseconds.
    if (m_store->status() == QSettings::NoError && m_store->contains(s_lastTab) &&
        m_store->value(s_lastTab).toInt() == m_lastTab)
        return;
    writeLastTab();
    sync();
}

void Settings::saveLocalList()
{
    QMutexLocker locker(&m_lock);
    writeLocalList();
    sync();
}

void Settings::savePage()
{
    QMutexLocker locker(&m_lock);
    writePage();
    sync();
}

void Settings::saveLoginKey()
{
    QMutexLocker locker(&m_lock);
    writeLoginKey();
    sync();
}

void Settings::saveAll()
{
    QMutexLocker locker(&m_lock);
    m_store->setValue(s_sendSmiRequest, m_sendSmiRequest);
    m_store->setValue(s_mobileId, m_mobileId);
    writePage();
    writeLocalList();
    writeGeneral();
    writeLastTab();
    writeLoginKey();
    m_store->setValue(s_newsMarket, m_newsMarket);
    m_store->setValue(s_moversMarket, m_moversMarket);
    for (const int tab : {1, 4, 5, 6})
        writeSortAttribute(tab);
    writeWindowGeometry();
    sync();
    qDebug() << "SAVE ALL SETTINGS, SYNC";
}

void Settings::reset(bool save)
{
    QMutexLocker locker(&m_lock);
    m_localListQuoteKeys.clear();
    m_mobileId.clear();
    m_pageFolder = QLatin1String(LocalPageFolder);
    m_pageName.clear();
    m_moversMarket = 0;
    m_newsMultilingual = true;
    m_newsMarket = 0;
    m_startTab = 0;
    m_lastTab = 1;
    m_autoRefreshActive = false;
    m_wifiRefreshFrequence = 7;
    m_g3RefreshFrequence = 0;
    m_quotesSortAttribute = 0;
    m_indicesSortAttribute = 0;
    m_currenciesSortAttribute = 0;
    m_searchSortAttribute = 0;
    m_windowGeometry = QRect();
    m_windowMaximized = false;
    CredentialHolder *holder = CredentialHolder::instance();
    {
        QMutexLocker holderLocker(&holder->mutex());
        holder->setBig5(QString());
        holder->setDate(QDateTime());
        holder->setStatus(CredentialHolder::NoKey);
    }
    if (save)
        saveAll();
}

void Settings::clearLoginKey()
{
    QMutexLocker locker(&m_lock);
    CredentialHolder::instance()->clearCredentials(true);
    saveLoginKey();
}
