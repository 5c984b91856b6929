// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings.h"

#include "credentialholder.h"
#include "isettingsgroup.h"
#include "loginkeystorage.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QMutexLocker>
#include <QSettings>

#include <algorithm>

namespace {

// The keys of the settings file, as "Group/name". load, the write helpers and saveLastTab all
// share these constants.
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
// In the order of SortedTabs.
const QString s_sortAttributeKeys[] = {
    QStringLiteral("Sorting/quotesSortAttribute"),
    QStringLiteral("Sorting/indicesSortAttribute"),
    QStringLiteral("Sorting/currenciesSortAttribute"),
    QStringLiteral("Sorting/searchSortAttribute"),
};
// Slot n from sortSlotOf indexes this array and m_sortAttributes alike. A tab added to SortedTabs
// without a key here fails to build.
static_assert(std::size(s_sortAttributeKeys) == std::size(SortedTabs));
const QString s_localListQuoteKeys = QStringLiteral("QuoteList/localListQuoteKeys");
const QString s_pageFolder = QStringLiteral("Page/pageFolder");
const QString s_pageName = QStringLiteral("Page/pageName");

const QString s_publicWebHost = QStringLiteral("Servers/publicWebHost");
const QString s_quoteHost = QStringLiteral("Servers/quoteHost");
const QString s_quoteHostTls = QStringLiteral("Servers/quoteHostTls");
const QString s_secureHost = QStringLiteral("Servers/secureHost");
const QString s_caCertificates = QStringLiteral("Servers/caCertificates");
const QString s_timeoutSeconds = QStringLiteral("Servers/timeoutSeconds");

// Used when the file has no timeout, a non-numeric one, or one of zero or less.
constexpr int s_defaultTimeoutSeconds = 30;

} // namespace

// The platform's native store for this user, under organisation and application "Calvento".
Settings::Settings(QObject *parent)
    : QObject(parent),
      m_store(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                          QStringLiteral("Calvento"), QStringLiteral("Calvento")))
{
    init();
}

// An INI file at the given path. Its file name also names the keyring entry of the login key.
Settings::Settings(const QString &fileName, QObject *parent)
    : QObject(parent), m_store(std::make_unique<QSettings>(fileName, QSettings::IniFormat))
{
    init();
}

// Drops this store from the credential holder only if it is still the one registered there.
Settings::~Settings()
{
    CredentialHolder::instance()->unsetSettings(this);
}

// The key storage is built first, named after the file, so each file gets its own keyring entry.
// Under the lock, this store registers with the credential holder. reset(false) then puts defaults
// in memory and clears the holder's key without writing. load then overrides the defaults with
// what the file holds and may restore the key. No groups are added yet, so reset resets none.
void Settings::init()
{
    m_loginKey = std::make_unique<LoginKeyStorage>(m_store->fileName());
    // m_lock is taken again inside reset, load and loadLoginKey. This nesting, like that in
    // setPage, setSortAttribute and clearLoginKey, needs m_lock to be re-entrant.
    QMutexLocker locker(&m_lock);
    CredentialHolder::instance()->setSettings(this);
    reset(false);
    load();
}

Settings *Settings::instance()
{
    // Built on the first call, with the native store. clearCredentials falls back to it when no
    // store is registered.
    static Settings *const settings = new Settings();
    return settings;
}

void Settings::load()
{
    QMutexLocker locker(&m_lock);
    // One snapshot of the keys drives every presence test below. A field whose key is missing
    // keeps the default that reset gave it.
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
    // Both parts must be on file; otherwise folder and name keep their defaults, the local folder
    // and an empty name.
    if (present(s_pageFolder) && present(s_pageName)) {
        m_pageFolder = m_store->value(s_pageFolder).toString();
        m_pageName = m_store->value(s_pageName).toString();
    }
    // Read without a presence test, so a missing key gives an empty id.
    m_mobileId = m_store->value(s_mobileId).toString();
    // The frequency is read whenever the active flag is on file. Without its own key it becomes 0,
    // not DefaultWifiRefreshFrequence.
    if (present(s_autoRefreshActive)) {
        m_autoRefreshActive = m_store->value(s_autoRefreshActive).toBool();
        m_wifiRefreshFrequence = m_store->value(s_wifiRefreshFrequence).toUInt();
    }
    // Unlike the last tab, the start tab is taken as stored, without a check.
    if (present(s_startTab))
        m_startTab = Tab(m_store->value(s_startTab).toInt());
    if (present(s_lastTab)) {
        // The same rule as setLastTab: a garbled value would otherwise start on a tab that does not exist.
        const Tab lastTab = Tab(m_store->value(s_lastTab).toInt());
        if (isListTab(lastTab))
            m_lastTab = lastTab;
    }
    // The movers market follows the news market's key the same way and becomes 0 when only its own
    // key is missing.
    if (present(s_newsMarket)) {
        m_newsMarket = m_store->value(s_newsMarket).toInt();
        m_moversMarket = m_store->value(s_moversMarket).toInt();
    }
    for (qsizetype slot = 0; slot < qsizetype(m_sortAttributes.size()); ++slot) {
        if (present(s_sortAttributeKeys[slot]))
            m_sortAttributes[slot] = SortAttribute(m_store->value(s_sortAttributeKeys[slot]).toInt());
    }
    if (present(s_newsMultilingual))
        m_newsMultilingual = m_store->value(s_newsMultilingual).toBool();

    // The order matters. migrate may move a key still held in the file to the keyring and remember
    // it. The load that follows then restores that remembered key instead of asking the keyring.
    loadServers();
    m_loginKey->migrate(*m_store);
    loadLoginKey();
}

void Settings::loadServers()
{
    // Values are trimmed. The fallback applies only when the key is absent, so a key that is
    // present but empty gives an empty host or certificate list.
    const auto text = [this](const QString &key, const QString &fallback) {
        return m_store->contains(key) ? m_store->value(key).toString().trimmed() : fallback;
    };
    m_publicWebHost = text(s_publicWebHost, QStringLiteral("127.0.0.1:18080"));
    m_quoteHost = text(s_quoteHost, QStringLiteral("127.0.0.1:18081"));
    m_quoteHostTls = text(s_quoteHostTls, QStringLiteral("127.0.0.1:18444"));
    m_secureHost = text(s_secureHost, QStringLiteral("127.0.0.1:18443"));
    m_caCertificates = text(s_caCertificates, QString());
    bool ok = false;
    // Example: "45" gives 45, while "0", "-5", "abc" or no key at all give 30.
    const int timeout = m_store->value(s_timeoutSeconds).toInt(&ok);
    m_timeoutSeconds = ok && timeout > 0 ? timeout : s_defaultTimeoutSeconds;
}

void Settings::loadLoginKey()
{
    QMutexLocker locker(&m_lock);
    m_loginKey->load(*m_store);
}

void Settings::keepDamagedFile()
{
    const QString source = m_store->fileName();
    // The copy gets a ".damaged-" suffix with the current time to the second. QFile::copy does not
    // overwrite, so a second damaged load within the same second fails, is only logged, and
    // m_damagedFileCopy keeps its earlier value.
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
    // A key counts as held for any status other than NoKey (0). Without one, or on the local
    // folder, the translated "local_list" text is shown instead of the page name.
    if (m_pageFolder != QLatin1String(LocalPageFolder) && CredentialHolder::instance()->status() != 0)
        return m_pageName;
    return tr("local_list");
}

int Settings::getMoversMarket() const
{
    QMutexLocker locker(&m_lock);
    return m_moversMarket;
}

// Unlike most setters, which change memory only until a save, the two market setters write the
// file and sync at once.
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
    // A true argument asks for the default, here true, whatever is stored. getStartTab,
    // getAutoRefreshActive and the two frequency getters follow the same pattern.
    return defaultValue ? true : m_newsMultilingual;
}

void Settings::setNewsMultilingual(bool value)
{
    QMutexLocker locker(&m_lock);
    m_newsMultilingual = value;
}

Tab Settings::getStartTab(bool defaultValue) const
{
    QMutexLocker locker(&m_lock);
    return defaultValue ? Tab::None : m_startTab;
}

void Settings::setStartTab(Tab tab)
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
    return defaultValue ? DefaultWifiRefreshFrequence : m_wifiRefreshFrequence;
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

Tab Settings::getLastTab() const
{
    QMutexLocker locker(&m_lock);
    return m_lastTab;
}

void Settings::setLastTab(Tab tab)
{
    QMutexLocker locker(&m_lock);
    // A tab that is not a list tab is ignored and the previous one kept. load applies the same
    // rule.
    if (isListTab(tab))
        m_lastTab = tab;
}

SortAttribute Settings::getSortAttribute(Tab tab) const
{
    QMutexLocker locker(&m_lock);
    // sortSlotOf gives a negative slot for a tab without sorting. Reading then yields the default,
    // and writing or saving does nothing.
    const qsizetype slot = sortSlotOf(tab);
    if (slot < 0) {
        qDebug() << "[Settings : getSortAttribute] : Invalid tab!";
        return DefaultSortAttribute;
    }
    return m_sortAttributes[slot];
}

void Settings::setSortAttribute(Tab tab, SortAttribute value)
{
    QMutexLocker locker(&m_lock);
    const qsizetype slot = sortSlotOf(tab);
    if (slot < 0) {
        qDebug() << "[Settings : setSortAttribute] : Invalid tab!";
        return;
    }
    m_sortAttributes[slot] = value;
    // saveSortAttribute takes the lock again and looks up the slot again, then writes just that
    // key and syncs.
    saveSortAttribute(tab);
}

void Settings::saveSortAttribute(Tab tab)
{
    QMutexLocker locker(&m_lock);
    const qsizetype slot = sortSlotOf(tab);
    if (slot < 0) {
        qDebug() << "[Settings : saveSortAttribute] : Invalid tab!";
        return;
    }
    writeSortAttribute(slot);
    sync();
}

void Settings::writeSortAttribute(qsizetype slot)
{
    // Takes no lock. Callers hold m_lock, as they do for the other write helpers and sync.
    m_store->setValue(s_sortAttributeKeys[slot], qToUnderlying(m_sortAttributes[slot]));
}

void Settings::addGroup(ISettingsGroup *group)
{
    QMutexLocker locker(&m_lock);
    m_groups.append(group);
    // The group reads its values at once, from the file as it stands now and under the settings
    // lock.
    group->load(*m_store);
}

void Settings::removeGroup(ISettingsGroup *group)
{
    QMutexLocker locker(&m_lock);
    // removeOne drops the first match only, so a group added twice stays registered once.
    m_groups.removeOne(group);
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

void Settings::writeGeneral()
{
    m_store->setValue(s_autoRefreshActive, m_autoRefreshActive);
    m_store->setValue(s_wifiRefreshFrequence, m_wifiRefreshFrequence);
    m_store->setValue(s_g3RefreshFrequence, m_g3RefreshFrequence);
    m_store->setValue(s_newsMultilingual, m_newsMultilingual);
    m_store->setValue(s_startTab, qToUnderlying(m_startTab));
}

void Settings::writeLastTab()
{
    m_store->setValue(s_lastTab, qToUnderlying(m_lastTab));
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

void Settings::writeLoginKey()
{
    m_loginKey->write(*m_store);
}

void Settings::sync()
{
    // QSettings::sync writes pending changes to the file and reloads changes that other stores on
    // the same file made meanwhile.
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
        Tab(m_store->value(s_lastTab).toInt()) == m_lastTab)
        return;
    // When the store reports an error status, the unchanged-value check above is skipped and the
    // tab is written anyway.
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
    // Every field and every group is written under one lock, then synced once. writeLoginKey can
    // block until the keyring answers while this lock is held.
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
    for (qsizetype slot = 0; slot < qsizetype(m_sortAttributes.size()); ++slot)
        writeSortAttribute(slot);
    for (const ISettingsGroup *group : std::as_const(m_groups))
        group->write(*m_store);
    sync();
    qDebug() << "SAVE ALL SETTINGS, SYNC";
}

void Settings::reset(bool save)
{
    // The send flag, the server settings, user and password are left as they are; each registered
    // group resets its own fields.
    QMutexLocker locker(&m_lock);
    m_localListQuoteKeys.clear();
    m_mobileId.clear();
    m_pageFolder = QLatin1String(LocalPageFolder);
    m_pageName.clear();
    m_moversMarket = 0;
    m_newsMultilingual = true;
    m_newsMarket = 0;
    m_startTab = Tab::None;
    m_lastTab = DefaultLastTab;
    m_autoRefreshActive = false;
    m_wifiRefreshFrequence = DefaultWifiRefreshFrequence;
    m_g3RefreshFrequence = 0;
    m_sortAttributes.fill(DefaultSortAttribute);
    for (ISettingsGroup *group : std::as_const(m_groups))
        group->reset();
    CredentialHolder *holder = CredentialHolder::instance();
    {
        // The holder's lock comes after m_lock, the same order clearCredentials keeps. It is held
        // across the three setters, which take the same recursive mutex again, so no reader sees
        // the key cleared but the status unchanged.
        QMutexLocker holderLocker(&holder->mutex());
        holder->setBig5(QString());
        holder->setDate(QDateTime());
        holder->setStatus(CredentialHolder::NoKey);
    }
    // With save, saveAll writes the defaults. An empty key while a valid date is still on file
    // makes the key storage delete the keyring entry.
    if (save)
        saveAll();
}

void Settings::clearLoginKey()
{
    // clearCredentials(true) drops the key, date and credentials, then has the registered store
    // write the key. The second save writes through this store too, even when another store is
    // registered. m_lock is taken before the holder's lock, as everywhere else.
    QMutexLocker locker(&m_lock);
    CredentialHolder::instance()->clearCredentials(true);
    saveLoginKey();
}
