// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "level3controller.h"

#include "credentialholder.h"
#include "cvserver.h"
#include "cvserverlogin.h"
#include "endpointcatalogue.h"
#include "httprequesthandler.h"
#include "level3controllerdelegate.h"
#include "loginanswer.h"
#include "loginlevel3request.h"

#include <QMutexLocker>

Level3Controller::Level3Controller(CredentialHolder *holder, CVServer *server, CVServerLogin *login)
    : m_holder(holder ? holder : CredentialHolder::instance()),
      m_server(server ? server : CVServer::instance()), m_login(login ? login : CVServerLogin::instance())
{
}

Level3Controller *Level3Controller::instance()
{
    static Level3Controller controller;
    return &controller;
}

void Level3Controller::submitCode(const QString &code, Level3ControllerDelegate *delegate)
{
    m_delegate = delegate;
    QString rqu, rec, rse;
    {
        QMutexLocker locker(&m_holder->mutex());
        m_holder->setTpw(code);
        rqu = m_holder->rqu();
        rec = m_holder->rec();
        rse = m_holder->rse();
    }
    // Built outside the holder's lock: the catalogue reads the settings, whose lock comes first.
    const EndpointCatalogue *catalogue = EndpointCatalogue::instance();
    auto *request =
        new LoginLevel3Request(catalogue->level3Url(), catalogue->level3Body(rqu, code, rec, rse), this);
    HTTPRequestHandler::instance()->sendRequest(request);
}

void Level3Controller::handleAnswer(const QString &text)
{
    if (text.contains(QLatin1String("<!-- code -->")) || text.contains(QLatin1String("&tpw="))) {
        m_holder->parseLevel3Html(text);
        if (m_delegate)
            m_delegate->level3ControllerDidReceiveWrongCode(QString());
    } else if (text.startsWith(LoginAnswer::Level3TableHeader)) {
        m_holder->parseLevel3Table(text);
        if (m_delegate)
            m_delegate->level3ControllerDidReceiveWrongCode(QString());
    } else if (m_delegate) {
        m_delegate->level3ControllerDidReceiveAnswer(text);
    }
}

// Without a report here the login screen would wait for ever; a failure ends the attempt like any other
// transport failure of the login.
void Level3Controller::handleFailure()
{
    m_server->handleFailure(m_login);
}
