// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "loginrequest.h"

#include "cvserver.h"
#include "loginanswer.h"

#include <QDebug>

LoginRequest::LoginRequest(const QString &url, int method, const QString &data, CVServer *server,
                           CVServerDelegate *delegate, QObject *parent)
    : HTTPRequest(url, method, data, parent), m_server(server), m_delegate(delegate)
{
}

// The answer is deliberately not logged: it may be the access key or a page with the user's data.
void LoginRequest::requestSuccess(const QByteArray &body)
{
    m_server->handleAnswer(LoginAnswer::text(body), m_delegate);
}

void LoginRequest::requestFail(int error, const QString &errorString, int statusCode)
{
    qDebug() << "LoginRequest::requestFail:" << error << errorString << statusCode;
    if (error == LoginAnswer::AuthenticationRequiredError)
        m_server->handleAnswer(LoginAnswer::Unauthorized, m_delegate);
    else
        m_server->handleFailure(m_delegate);
}
