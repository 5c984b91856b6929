// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "threadsanitizer.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <memory>

class ISettingsGroup;
class LoginKeyStorage;
class QSettings;

// The user's preferences and a little device state, held in memory and written back to the INI file
// group by group. Every operation takes the settings lock; the credential holder's lock may be taken
// inside it, never the other way round.
class Settings final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Settings)

public:
    static constexpr auto LocalPageFolder = "##local##";

    // Tests construct their own; the program uses instance().
    explicit Settings(QObject *parent = nullptr);
    // A store on another INI file, for tests and tools.
    explicit Settings(const QString &fileName, QObject *parent = nullptr);
    ~Settings() override;

    static Settings *instance();

    bool getSendSmiRequest() const;
    void setSendSmiRequest(bool value);
    QStringList getLocalListQuoteKeys() const;
    void setLocalListQuoteKeys(const QStringList &keys);
    QString getMobileId() const;
    void setMobileId(const QString &id);

    QString getPageFolder() const;
    QString getPageName() const;
    void setPage(const QString &folder, const QString &name); // saves the Page group
    QString getPageDisplayName() const;

    int getMoversMarket() const;
    void setMoversMarket(int market); // saves "Markets/moversMarket"
    int getNewsMarket() const;
    void setNewsMarket(int market); // saves "Markets/newsMarket"

    // With defaultValue true these return the reset default instead of the stored value.
    bool getNewsMultilingual(bool defaultValue = false) const;
    void setNewsMultilingual(bool value);
    int getStartTab(bool defaultValue = false) const;
    void setStartTab(int tab);
    bool getAutoRefreshActive(bool defaultValue = false) const;
    void setAutoRefreshActive(bool value);
    uint getWifiRefreshFrequence(bool defaultValue = false) const;
    void setWifiRefreshFrequence(uint seconds);
    uint getG3RefreshFrequence(bool defaultValue = false) const;
    void setG3RefreshFrequence(uint seconds);

    int getLastTab() const;
    void setLastTab(int tab); // only the list tabs 1 to 5 are remembered

    int getSortAttribute(int tab) const;
    void setSortAttribute(int tab, int value); // saves that tab's key
    void saveSortAttribute(int tab);

    int getMemorizePassword() const { return 30; }

    // A group kept by a layer above: loaded from the file at once, then reset and saved with the others.
    void addGroup(ISettingsGroup *group);
    void removeGroup(ISettingsGroup *group);

    // The bank's hosts ("host" or "host:port") and the transport settings of the Servers group.
    QString publicWebHost() const;
    QString quoteHost() const;
    QString quoteHostTls() const;
    QString secureHost() const;
    QString caCertificates() const;
    int timeoutSeconds() const;

    void saveGeneral();
    void saveLastTab();
    void saveLocalList();
    void savePage();
    void saveLoginKey();
    void saveAll();

    void reset(bool save);
    void clearLoginKey();

    // The file behind the store, for the data provider's "Data" group and for tests.
    QString fileName() const;
    // Where a file that did not parse was copied when it was loaded; empty when none was.
    QString damagedFileCopy() const;

private:
    void init();
    void load();
    void loadServers();
    void writeGeneral();
    void writeLastTab();
    void writeLocalList();
    void writePage();
    void writeLoginKey();
    void writeSortAttribute(int tab);
    void sync();
    void loadLoginKey();
    void keepDamagedFile();

    mutable RecursiveMutex m_lock;
    std::unique_ptr<QSettings> m_store;
    std::unique_ptr<LoginKeyStorage> m_loginKey;
    QList<ISettingsGroup *> m_groups;

    bool m_sendSmiRequest = true;
    QStringList m_localListQuoteKeys;
    QString m_mobileId;
    QString m_pageFolder;
    QString m_pageName;
    int m_moversMarket = 0;
    bool m_newsMultilingual = true;
    int m_newsMarket = 0;
    int m_startTab = 0;
    int m_lastTab = 1;
    bool m_autoRefreshActive = false;
    uint m_wifiRefreshFrequence = 7;
    uint m_g3RefreshFrequence = 0;
    int m_quotesSortAttribute = 0;
    int m_indicesSortAttribute = 0;
    int m_currenciesSortAttribute = 0;
    int m_searchSortAttribute = 0;

    QString m_publicWebHost;
    QString m_quoteHost;
    QString m_quoteHostTls;
    QString m_secureHost;
    QString m_caCertificates;
    int m_timeoutSeconds = 30;
    QString m_damagedFileCopy;
};
