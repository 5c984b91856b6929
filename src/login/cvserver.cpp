// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cvserver.h"

#include "credentialholder.h"
#include "cvserverdelegate.h"
#include "endpointcatalogue.h"
#include "httprequesthandler.h"
#include "localization.h"
#include "loginanswer.h"
#include "loginrequest.h"

#include <QDebug>
#include <QRegularExpression>

namespace {

// Gives capture group 1 of the first match, or a null QString when nothing matches;
// handleConfirmPassword tests that with isNull.
QString firstCapture(const QString &text, const QRegularExpression &pattern)
{
    const QRegularExpressionMatch match = pattern.match(text);
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace

// A null holder falls back to CredentialHolder::instance().
CVServer::CVServer(CredentialHolder *holder) : m_holder(holder ? holder : CredentialHolder::instance())
{
}

CVServer *CVServer::instance()
{
    // Function-local static, built on the first call and shared by every caller.
    static CVServer server;
    return &server;
}

CVServer::ResponseType CVServer::responseTypeFor(const QString &text)
{
    static const QRegularExpression errorHtml(QStringLiteral("<b style=\"color:red\">(.*)</b>"),
                                              QRegularExpression::DotMatchesEverythingOption);

    // Only a null string is unknown here; an empty, non-null string matches no marker and ends as
    // ResponseTypeOther.
    if (text.isNull())
        return ResponseTypeUnknown;
    if (text.startsWith(QLatin1String("msg")))
        return ResponseTypeMessagePipeSeparated;
    // The "msg" prefix and the pipe-table header are only recognised at the very start and are
    // tested before any page markers.
    if (text.startsWith(LoginAnswer::Level3TableHeader))
        return ResponseTypeLevel3PipeSeparated;
    // LoginRequest passes LoginAnswer::Unauthorized for a transport 401, so it matches here just
    // like a 401 page.
    if (text.contains(QLatin1String("401 Authorization Required"), Qt::CaseInsensitive))
        return ResponseTypeUnauthorized;
    if (text.contains(QLatin1String("Sorry, your request was not processed"), Qt::CaseInsensitive))
        return ResponseTypeUnknown;
    if (text.contains(QLatin1String("<!-- confirm_password -->"), Qt::CaseInsensitive))
        return ResponseTypeConfirmPassword;
    // Either the level-3 form or the code marker makes a level-3 page; "&tpw=" in it means a code
    // was already sent, so it counts as a retry.
    if (text.contains(
            QLatin1String("<form name=\"thirdlevel\" "
                          "action=\"/cgi-bin/CVB/cvt_thirdsecurity/thirdsecurity\" method=\"post\">")) ||
        text.contains(QLatin1String("<!-- code -->"))) {
        return text.contains(QLatin1String("&tpw="), Qt::CaseInsensitive) ? ResponseTypeLevel3HtmlRetry
                                                                          : ResponseTypeLevel3Html;
    }
    // Tested after the level-3 markers, so a level-3 page that also has red bold text still counts
    // as level 3.
    if (errorHtml.match(text).hasMatch())
        return ResponseTypeErrorHtml;
    if (text.contains(QLatin1String("<b>You have selected a service accessible only to holders of a "
                                    "Calvento Bank trading account.</b>"),
                      Qt::CaseInsensitive))
        return ResponseTypeAccountHoldersOnly;
    // Anything unrecognised goes to the delegate as a possible answer, and the delegate decides
    // whether it is a key.
    return ResponseTypeOther;
}

CVServer::ResponseType CVServer::handleAnswer(const QString &text, CVServerDelegate *delegate)
{
    // Both are kept in members because the handlers called below read them rather than take
    // parameters.
    m_answer = text;
    m_delegate = delegate;
    const ResponseType type = responseTypeFor(text);
    switch (type) {
    case ResponseTypeUnknown:
        if (m_delegate)
            m_delegate->serverDidFailWithMessage(this, Localization::tr("Generic Message"));
        break;
    case ResponseTypeMessagePipeSeparated:
        handleResponseTypeMessagePipeSeparated();
        break;
    case ResponseTypeErrorHtml:
    case ResponseTypeUnauthorized:
        // An error page and a 401 both drop the stored credentials before the delegate hears of
        // it.
        m_holder->clearCredentials(false);
        if (m_delegate)
            m_delegate->serverDidReceive401(this);
        break;
    case ResponseTypeLevel3PipeSeparated:
        m_holder->parseLevel3Table(text);
        if (m_delegate)
            m_delegate->serverDidAskForLevel3(this, QString());
        break;
    case ResponseTypeLevel3Html:
        m_holder->parseLevel3Html(text);
        // Passes m_message as it stands, which is empty after reset() unless a retry or a message
        // answer set it earlier.
        if (m_delegate)
            m_delegate->serverDidAskForLevel3(this, m_message);
        break;
    case ResponseTypeLevel3HtmlRetry:
        m_holder->parseLevel3Html(text);
        // The wrong-code text stays in m_message, so it is also shown for later Level3Html answers
        // until reset() or another message replaces it.
        m_message = QStringLiteral("%1 : %2").arg(Localization::tr("Authentication"),
                                                  Localization::tr("Wrong Level 3"));
        if (m_delegate)
            m_delegate->serverDidAskForLevel3(this, m_message);
        break;
    case ResponseTypeConfirmPassword:
        handleConfirmPassword();
        break;
    case ResponseTypeAccountHoldersOnly:
        // Otherwise the login screen would wait for ever: nothing more will come for this attempt.
        if (m_delegate) {
            m_delegate->serverDidFailWithMessage(
                this, Localization::tr(
                          "This service is only available to holders of a Calvento Bank trading account."));
        }
        break;
    case ResponseTypeOther:
        if (m_delegate)
            m_delegate->serverDidReceiveAnswer(this, text);
        break;
    }
    // The type is returned even after the delegate has been told, so that callers can check which
    // branch ran.
    return type;
}

void CVServer::handleResponseTypeMessagePipeSeparated()
{
    // Fewer than three lines counts as malformed. Example: "msg\nA\nB" gives three parts, and
    // mid(4) skips "msg" and its newline, giving "A B".
    const QStringList parts = m_answer.split(QLatin1Char('\n'));
    if (parts.size() < 3) {
        qCritical("ERROR AT Login.CVServer.handleResponseTypeMessagePipeSeparated");
        m_message =
            QStringLiteral("%1 : %2").arg(Localization::tr("Error"), Localization::tr("Generic Message"));
    } else {
        m_message = m_answer.mid(4).replace(QLatin1Char('\n'), QLatin1Char(' ')).trimmed();
    }
    if (m_delegate)
        m_delegate->serverDidFailWithMessage(this, m_message);
}

void CVServer::handleFailure(CVServerDelegate *delegate)
{
    // A transport failure clears the flag, so a later confirm page may post the confirmation
    // again.
    m_confirmationSent = false;
    m_delegate = delegate;
    if (m_delegate)
        m_delegate->serverDidFailWithMessage(this, Localization::tr("Generic Message"));
}

void CVServer::handleConfirmPassword()
{
    // The confirmation is posted at most once per attempt; a second confirm page sends the user to
    // the web site instead.
    if (m_confirmationSent) {
        if (m_delegate)
            m_delegate->serverDidAskForPasswordConfirmationAgain(this);
        return;
    }

    static const QRegularExpression returnUrlIdPattern(
        QStringLiteral("name=\"returnUrlId\" value=\"(\\S+)\""),
        QRegularExpression::DotMatchesEverythingOption);
    // Takes the quoted run of non-space characters after the returnUrlId field name.
    const QString returnUrlId = firstCapture(m_answer, returnUrlIdPattern);
    if (returnUrlId.isNull()) {
        // The page is a login answer: its length may be logged, never its text.
        qDebug() << "-- can't find returnUrlId in html of" << m_answer.size() << "characters";
        // The confirmation can then only be done on the web site; say so rather than leave the attempt
        // hanging.
        if (m_delegate)
            m_delegate->serverDidAskForPasswordConfirmationAgain(this);
        return;
    }

    const EndpointCatalogue *catalogue = EndpointCatalogue::instance();
    // The request carries this server and the current delegate, so its answer comes back through
    // handleAnswer to the same delegate.
    auto *request =
        new LoginRequest(catalogue->confirmPasswordUrl(), HTTPRequest::Post,
                         catalogue->confirmPasswordBody(returnUrlId, m_holder->password()), this, m_delegate);
    // Set before sending, so that a confirm page arriving in reply to this post is reported
    // instead of being posted again.
    m_confirmationSent = true;
    HTTPRequestHandler::instance()->sendRequest(request);
}

void CVServer::reset()
{
    // m_delegate is left as it is; the next handleAnswer or handleFailure sets it again.
    m_answer.clear();
    m_message.clear();
    m_confirmationSent = false;
}
