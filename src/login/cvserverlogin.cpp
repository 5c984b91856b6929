// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cvserverlogin.h"

#include "credentialholder.h"
#include "cvserver.h"
#include "endpointcatalogue.h"
#include "httprequesthandler.h"
#include "localization.h"
#include "logincontrollerdelegate.h"
#include "loginrequest.h"
#include "logoutrequest.h"
#include "settings.h"

#include <QMutexLocker>
#include <QUrl>

namespace {

void send(HTTPRequest *request)
{
    HTTPRequestHandler::instance()->sendRequest(request);
}

} // namespace

// Null collaborators fall back to the shared CredentialHolder and CVServer.
CVServerLogin::CVServerLogin(CredentialHolder *holder, CVServer *server)
    : m_holder(holder ? holder : CredentialHolder::instance()),
      m_server(server ? server : CVServer::instance())
{
}

CVServerLogin *CVServerLogin::instance()
{
    static CVServerLogin login;
    return &login;
}

void CVServerLogin::login(const QString &user, const QString &password, LoginControllerDelegate *delegate,
                          bool forceKeyEndpoint)
{
    // Stored before the empty check, so even an empty pair replaces the holder's credentials.
    m_holder->setCredentials(user, password);
    m_user = user;
    m_password = password;
    m_delegate = delegate;
    // Clears the dispatcher's message and confirmation flag so nothing carries over from the
    // previous attempt.
    m_server->reset();

    if (user.isEmpty() || password.isEmpty()) {
        if (m_delegate)
            m_delegate->loginControllerDidMissLoginOrPassword(this);
        return;
    }

    const EndpointCatalogue *catalogue = EndpointCatalogue::instance();
    QString url;
    // Example: an 8-character user tries the getSLO endpoint first; a 401 there calls login again
    // with forceKeyEndpoint true, which takes the key endpoint.
    if (user.size() == 8 && !forceKeyEndpoint) {
        m_loginType = LoginTypeSlo;
        url = catalogue->premiumCheckUrl();
    } else {
        m_loginType = LoginTypeKey;
        url = catalogue->big5Url();
    }
    // The server classifies the answer and calls this object back as its delegate.
    send(new LoginRequest(url, HTTPRequest::Get, QString(), m_server, this));
}

void CVServerLogin::logout()
{
    send(new LogoutRequest(EndpointCatalogue::instance()->logoutUrl(), m_holder));
    // The logout request is created and sent before the credentials are cleared.
    m_holder->clearCredentials(true);
}

bool CVServerLogin::isAccessKey(const QString &answer)
{
    // Example: answers of 45 to 111 characters qualify; 44 or 112 characters, or anything starting
    // with "msg", do not.
    return answer.size() >= 45 && answer.size() < 112 && !answer.startsWith(QLatin1String("msg"));
}

void CVServerLogin::serverDidReceiveAnswer(CVServer *, const QString &text)
{
    // Kept even when the answer is rejected.
    m_lastAnswer = text;
    if (!isAccessKey(text)) {
        if (m_delegate)
            m_delegate->loginControllerDidFailWithMessage(this, Localization::tr("Generic Message"));
        return;
    }

    {
        // One step for readers in the refresh thread: never a status without its key.
        QMutexLocker locker(&m_holder->mutex());
        m_holder->setCredentials(m_user, m_password);
        m_holder->setBig5(text);
        m_holder->markLoginSuccess();
        m_holder->setStatus(m_loginType);
    }
    // Written at once rather than at the next full save, so that a crash does not lose the key.
    Settings::instance()->saveLoginKey();
    if (m_delegate)
        m_delegate->loginControllerDidLoginWithSuccess(this);
}

void CVServerLogin::serverDidFailWithMessage(CVServer *, const QString &message)
{
    if (m_delegate)
        m_delegate->loginControllerDidFailWithMessage(this, message);
}

void CVServerLogin::serverDidAskForLevel3(CVServer *, const QString &message)
{
    // Puts this attempt's user and password back into the holder while the level-3 step runs.
    m_holder->setCredentials(m_user, m_password);
    if (m_delegate)
        m_delegate->loginControllerDidAskForLevel3(this, message);
}

void CVServerLogin::serverDidReceive401(CVServer *)
{
    // Only a getSLO attempt retries, and the retry forces the key endpoint, so a second 401
    // reaches the delegate instead of looping.
    if (m_loginType == LoginTypeSlo) {
        login(m_user, m_password, m_delegate, true);
        return;
    }
    if (m_delegate)
        m_delegate->loginControllerDidReceiveHTTP401Unauthorized(this);
}

void CVServerLogin::serverDidAskForPasswordConfirmationAgain(CVServer *)
{
    // Parsing the configured host as an http URL keeps only the host part, so any port or path in
    // the setting is dropped.
    const QString domain = QUrl(QStringLiteral("http://") + Settings::instance()->publicWebHost()).host();
    if (m_delegate) {
        m_delegate->loginControllerDidFailWithMessage(
            this, Localization::tr("Please confirm your password on ") + domain + QLatin1Char('.'));
    }
}
