// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sortattribute.h"
#include "tab.h"
#include "threadsanitizer.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <array>
#include <iterator>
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
    // Tab::None: the tab shown last.
    Tab getStartTab(bool defaultValue = false) const;
    void setStartTab(Tab tab);
    bool getAutoRefreshActive(bool defaultValue = false) const;
    void setAutoRefreshActive(bool value);
    uint getWifiRefreshFrequence(bool defaultValue = false) const;
    void setWifiRefreshFrequence(uint seconds);
    uint getG3RefreshFrequence(bool defaultValue = false) const;
    void setG3RefreshFrequence(uint seconds);

    Tab getLastTab() const;
    void setLastTab(Tab tab); // only the list tabs are remembered

    // For a tab without a sort attribute these log and change nothing; the getter returns Manual.
    SortAttribute getSortAttribute(Tab tab) const;
    void setSortAttribute(Tab tab, SortAttribute value); // saves that tab's key
    void saveSortAttribute(Tab tab);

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
    static constexpr uint DefaultWifiRefreshFrequence = 7;

    void init();
    void load();
    void loadServers();
    void writeGeneral();
    void writeLastTab();
    void writeLocalList();
    void writePage();
    void writeLoginKey();
    void writeSortAttribute(qsizetype slot);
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
    Tab m_startTab = Tab::None;
    Tab m_lastTab = DefaultLastTab;
    bool m_autoRefreshActive = false;
    uint m_wifiRefreshFrequence = DefaultWifiRefreshFrequence;
    uint m_g3RefreshFrequence = 0;
    // One for each of SortedTabs, in that order.
    std::array<SortAttribute, std::size(SortedTabs)> m_sortAttributes{}; // all DefaultSortAttribute

    QString m_publicWebHost;
    QString m_quoteHost;
    QString m_quoteHostTls;
    QString m_secureHost;
    QString m_caCertificates;
    int m_timeoutSeconds = 30;
    QString m_damagedFileCopy;
};
