// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calventoversion.h"

#include <QString>
#include <QStringList>

class Settings;

// Every server URL and form body, built from the settings and the login state at the moment of the call.
// Typed text is percent-encoded where it enters a URL or a body; values the server sent go back as they
// came.
class EndpointCatalogue final
{
    Q_DISABLE_COPY_MOVE(EndpointCatalogue)

public:
    static constexpr auto Version = CalventoVersion;
    static constexpr auto Mobile = "zivod";

    explicit EndpointCatalogue(Settings *settings);
    static EndpointCatalogue *instance();

    // Language rule: the locale name cut at the first "_"; "en", "fr" and "de" are kept, all else is "en".
    static QString languageCodeFor(const QString &localeName);
    QString languageCode() const;
    QString newsLanguage() const;
    QString newsMarketCode(int market) const;
    QString moversMarketCode(int market) const;
    // SHA-256 of the machine id, hex, first 15 characters; never the raw id.
    static QString deviceId();
    QString mid() const;

    // "http://" + quote host while a key is held, else the public web host.
    QString quoteBase() const;

    QString customListUrl(bool fromRefresh) const; // page, local list or first-start selection
    QString watchListUrl(const QString &folder, const QString &page, bool fromRefresh) const;
    QString localListUrl(const QStringList &keys, bool fromRefresh) const;
    QString searchUrl(const QString &text, bool updateCounter) const;
    QString currenciesUrl(bool fromRefresh) const;
    QString indicesUrl(bool fromRefresh) const;
    QString moversUrl(int market, bool fromRefresh) const;

    // Empty indicators part when indicators are wanted, "none" otherwise.
    QString chartUrl(const QString &key, int width, int height, const QString &frequency,
                     const QString &period, bool indicators) const;
    QString marketNewsUrl(int market) const;
    QString instrumentNewsUrl(const QString &isin) const;
    QString newsArticleUrl(const QString &id) const;
    QString pageListUrl() const;
    QString editPageUrl(bool remove, const QString &folder, const QString &page, const QString &key) const;

    QString big5Url() const;
    QString big5PlainUrl() const;
    QString premiumCheckUrl() const;
    QString confirmPasswordUrl() const;
    QString confirmPasswordBody(const QString &returnUrlId, const QString &password) const;
    QString level3Url() const;
    QString level3Body(const QString &rqu, const QString &tpw, const QString &rec, const QString &rse) const;
    QString logoutUrl() const;
    QString feedbackUrl(bool loggedIn) const;
    QString feedbackBody(const QString &email, const QString &feedback) const;
    QString tradingUrl(const QString &isin, const QString &currency, const QString &exchangeId) const;

    QString versionMessageUrl() const;
    QString mobileStatsUrl() const;
    QString mobileIdUrl() const;

private:
    QString quoteListUrl(const QString &listType, const QString &listParameters, bool fromRefresh) const;
    QString mobileParameters() const;
    static QString encoded(const QString &text);

    Settings *m_settings;
    QStringList m_newsMarkets;
    QStringList m_moversMarkets;
};
