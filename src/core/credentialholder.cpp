// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "credentialholder.h"

#include "settings.h"

#include <QDebug>
#include <QMutexLocker>
#include <QRegularExpression>

namespace {

// Returns capture group 1 of pattern, or a null QString when the pattern does not match. Callers
// can then tell a missing value (isNull) from an empty capture. The dot also matches newlines, so
// a pattern may span lines of the page.
QString firstCapture(const QString &text, const QString &pattern)
{
    const QRegularExpression expression(pattern, QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = expression.match(text);
    return match.hasMatch() ? match.captured(1) : QString();
}

// Cuts value at its first '&', so "abc&x=1" gives "abc". A value without '&', including an empty
// or null one, comes back unchanged.
QString beforeAmpersand(const QString &value)
{
    const qsizetype index = value.indexOf(QLatin1Char('&'));
    return index < 0 ? value : value.left(index);
}

// The login objects hold on to the holder from their own static initialisers.
[[maybe_unused]] CredentialHolder *const s_createdBeforeMain = CredentialHolder::instance();

} // namespace

CredentialHolder::CredentialHolder() = default;

// A function-local static, built on the first call and shared by every caller after it. The
// namespace-scope pointer above makes that first call during static initialisation.
CredentialHolder *CredentialHolder::instance()
{
    static CredentialHolder holder;
    return &holder;
}

int CredentialHolder::status() const
{
    QMutexLocker locker(&m_mutex);
    return m_status;
}

void CredentialHolder::setStatus(int status)
{
    QMutexLocker locker(&m_mutex);
    m_status = status;
}

QString CredentialHolder::big5() const
{
    QMutexLocker locker(&m_mutex);
    return m_big5;
}

void CredentialHolder::setBig5(const QString &key)
{
    QMutexLocker locker(&m_mutex);
    m_big5 = key;
}

QDateTime CredentialHolder::date() const
{
    QMutexLocker locker(&m_mutex);
    return m_date;
}

void CredentialHolder::setDate(const QDateTime &date)
{
    QMutexLocker locker(&m_mutex);
    m_date = date;
}

// Key, date and status change under one lock, so no reader sees the new key with an old date or
// status.
void CredentialHolder::restoreKey(const QString &key, const QDateTime &date)
{
    QMutexLocker locker(&m_mutex);
    m_big5 = key;
    m_date = date;
    m_status = KeyFromKeyEndpoint;
}

QString CredentialHolder::user() const
{
    QMutexLocker locker(&m_mutex);
    return m_user;
}

QString CredentialHolder::password() const
{
    QMutexLocker locker(&m_mutex);
    return m_password;
}

void CredentialHolder::setCredentials(const QString &user, const QString &password)
{
    QMutexLocker locker(&m_mutex);
    m_user = user;
    m_password = password;
}

void CredentialHolder::clearCredentials(bool all)
{
    Settings *settings = nullptr;
    {
        QMutexLocker locker(&m_mutex);
        m_user.clear();
        m_password.clear();
        m_tpw.clear();
        // Whether a key is held is judged by the key text, not by m_status. Example: with all
        // false and key "k" held, user, password and tpw go, "k" and its date stay, and the status
        // becomes 2 even if it was 1.
        if (all || m_big5.isEmpty()) {
            m_big5.clear();
            m_date = QDateTime();
            m_status = NoKey;
        } else {
            m_status = KeyFromKeyEndpoint;
        }
        // Copied under the lock, so the save below goes to the store registered at this moment
        // without this lock being held during it.
        settings = m_settings;
    }
    // Released first: the settings take their own lock and then this one, never the other way round.
    (settings ? settings : Settings::instance())->saveLoginKey();
}

// Only the date changes; the status stays as the login code set it.
void CredentialHolder::markLoginSuccess()
{
    QMutexLocker locker(&m_mutex);
    m_date = QDateTime::currentDateTime();
    qDebug() << "Login success on " << m_date.toString();
}

QString CredentialHolder::code() const
{
    QMutexLocker locker(&m_mutex);
    return m_code;
}

void CredentialHolder::setCode(const QString &code)
{
    QMutexLocker locker(&m_mutex);
    m_code = code;
}

QString CredentialHolder::tpw() const
{
    QMutexLocker locker(&m_mutex);
    return m_tpw;
}

void CredentialHolder::setTpw(const QString &tpw)
{
    QMutexLocker locker(&m_mutex);
    m_tpw = tpw;
}

QString CredentialHolder::rec() const
{
    QMutexLocker locker(&m_mutex);
    return m_rec;
}

void CredentialHolder::setRec(const QString &rec)
{
    QMutexLocker locker(&m_mutex);
    m_rec = rec;
}

QString CredentialHolder::rqu() const
{
    QMutexLocker locker(&m_mutex);
    return m_rqu;
}

void CredentialHolder::setRqu(const QString &rqu)
{
    QMutexLocker locker(&m_mutex);
    m_rqu = rqu;
}

QString CredentialHolder::rse() const
{
    QMutexLocker locker(&m_mutex);
    return m_rse;
}

void CredentialHolder::setRse(const QString &rse)
{
    QMutexLocker locker(&m_mutex);
    m_rse = rse;
}

// The whole scrape runs under the lock, so readers see the four values of one page together.
// Without the code marker nothing changes and the earlier values stay. With it, a hidden field
// missing from the page leaves its member a null string. Example: a page holding the marker, then
// "a12 " and no "rse" input, sets m_code to "a12" and empties m_rse.
void CredentialHolder::parseLevel3Html(const QString &html)
{
    QMutexLocker locker(&m_mutex);
    const QString code = firstCapture(html, QStringLiteral(R"re(<!-- code -->([abcdefghij]\d{1,2})\s)re"));
    if (code.isNull())
        return;
    m_code = code;
    const auto hidden = [&html](const QString &name) {
        return firstCapture(
            html, QStringLiteral(R"re(<input type="hidden" name="%1" value="(\S+)"/>)re").arg(name));
    };
    m_rec = hidden(QStringLiteral("rec"));
    // The server appends further parameters to rqu; only its first part goes back.
    m_rqu = beforeAmpersand(hidden(QStringLiteral("rqu")));
    m_rse = hidden(QStringLiteral("rse"));
}

// Parsing touches no member, so it runs before the lock is taken. Only the last complete row
// counts, and with no row all four values become empty. Unlike the HTML scraper, every call
// overwrites all four.
void CredentialHolder::parseLevel3Table(const QString &text)
{
    const QList<QHash<QString, QString>> rows = dictionariesFromPipeSeparatedString(text);
    const QHash<QString, QString> last = rows.isEmpty() ? QHash<QString, QString>() : rows.last();
    QMutexLocker locker(&m_mutex);
    m_code = last.value(QStringLiteral("code"));
    m_rec = last.value(QStringLiteral("rec"));
    m_rqu = beforeAmpersand(last.value(QStringLiteral("rqu")));
    m_rse = last.value(QStringLiteral("rse"));
}

// The first line names the columns, each name cut at its first comma. Each later line is split on
// '|' and kept only with exactly that many fields. Example: header "code,x|rec" gives columns code
// and rec; "a1|r9" becomes {code: a1, rec: r9}, while "a1" is dropped. A repeated column name
// keeps the later field.
QList<QHash<QString, QString>> CredentialHolder::dictionariesFromPipeSeparatedString(const QString &text)
{
    QList<QHash<QString, QString>> result;
    const QStringList lines = text.trimmed().split(QLatin1Char('\n'));
    if (lines.isEmpty())
        return result;
    const QStringList header = lines.first().split(QLatin1Char('|'));
    if (header.isEmpty()) {
        qCritical() << "ERROR [CredentialHolder.dictionariesFromPipeSeparatedString] No header";
        return result;
    }
    QStringList columns;
    columns.reserve(header.size());
    for (const QString &name : header)
        columns.append(name.section(QLatin1Char(','), 0, 0));

    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList fields = lines.at(i).split(QLatin1Char('|'));
        // A line with a single field, such as a blank line or one without '|', is skipped
        // silently. Other mismatches are logged by their 1-based line number and length only.
        if (fields.size() != columns.size()) {
            // The lines are login answers and carry level-3 values: where, and how long, never what.
            if (fields.size() > 1)
                qCritical().noquote()
                    << "ERROR [CredentialHolder.dictionariesFromPipeSeparatedString] Parse error for line:"
                    << i + 1 << "of" << lines.at(i).size() << "characters";
            continue;
        }
        QHash<QString, QString> row;
        for (qsizetype column = 0; column < columns.size(); ++column)
            row.insert(columns.at(column), fields.at(column));
        result.append(row);
    }
    return result;
}

void CredentialHolder::setSettings(Settings *settings)
{
    QMutexLocker locker(&m_mutex);
    m_settings = settings;
}

// The registration is cleared only while it still points at this store. If a second Settings has
// registered since, destroying the first leaves the second in place.
void CredentialHolder::unsetSettings(Settings *settings)
{
    QMutexLocker locker(&m_mutex);
    if (m_settings == settings)
        m_settings = nullptr;
}
