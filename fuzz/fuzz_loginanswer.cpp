// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

// A login answer through the classifier and the dispatch, reaching the login object's callbacks as in the
// client: the first byte says which request completed and how, the rest is the body it brought.
#include "fuzzsupport.h"

#include "credentialholder.h"
#include "cvserver.h"
#include "cvserverlogin.h"
#include "level3controller.h"
#include "level3controllerdelegate.h"
#include "loginanswer.h"
#include "logincontrollerdelegate.h"
#include "loginlevel3request.h"
#include "loginrequest.h"

namespace {

class IgnoringLoginDelegate final : public LoginControllerDelegate
{
public:
    void loginControllerDidLoginWithSuccess(CVServerLogin *) override {}
    void loginControllerDidAskForLevel3(CVServerLogin *, const QString &) override {}
    void loginControllerDidMissLoginOrPassword(CVServerLogin *) override {}
    void loginControllerDidReceiveHTTP401Unauthorized(CVServerLogin *) override {}
    void loginControllerDidFailWithMessage(CVServerLogin *, const QString &) override {}
};

// Passes a level-3 answer on to the dispatch, as the login controller does.
class ForwardingLevel3Delegate final : public Level3ControllerDelegate
{
public:
    ForwardingLevel3Delegate(CVServer *server, CVServerLogin *login) : m_server(server), m_login(login) {}
    void level3ControllerDidReceiveWrongCode(const QString &) override {}
    void level3ControllerDidReceiveAnswer(const QString &text) override
    {
        m_server->handleAnswer(text, m_login);
    }

private:
    CVServer *m_server;
    CVServerLogin *m_login;
};

} // namespace

CALVENTO_FUZZ_INITIALIZE

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const uint8_t how = data[0];
    const QByteArray body = FuzzSupport::body(data + 1, size - 1);

    // A fresh attempt for every input: an 8-character user, so that a 401 also takes the retry path.
    CredentialHolder holder;
    CVServer server(&holder);
    CVServerLogin login(&holder, &server);
    IgnoringLoginDelegate loginDelegate;
    login.login(QStringLiteral("fuzzuser"), QStringLiteral("secret"), &loginDelegate, (how & 0x10) != 0);

    switch (how & 0x3) {
    case 0: {
        LoginRequest request(QString(), HTTPRequest::Get, QString(), &server, &login);
        request.requestSuccess(body);
        break;
    }
    case 1: {
        Level3Controller controller(&holder, &server, &login);
        ForwardingLevel3Delegate level3Delegate(&server, &login);
        controller.submitCode(QStringLiteral("a1"), &level3Delegate);
        LoginLevel3Request request(QString(), QString(), &controller);
        request.requestSuccess(body);
        break;
    }
    default: {
        // A failed transfer: the body's first byte stands for the transport's error code.
        LoginRequest request(QString(), HTTPRequest::Get, QString(), &server, &login);
        const int error =
            (how & 0x1) ? LoginAnswer::AuthenticationRequiredError : (body.isEmpty() ? 1 : body.at(0));
        request.requestFail(error, QString::fromLatin1(body), 401);
        break;
    }
    }
    FuzzSupport::flushDeferredDeletes();
    return 0;
}
