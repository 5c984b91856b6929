// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "feedbackrequest.h"

#include "endpointcatalogue.h"
#include "pipeparser.h"

// The catalogue builds both the URL and the posted body at construction, and they are handed to
// the base directly.
FeedbackRequest::FeedbackRequest(bool loggedIn, const QString &email, const QString &feedback,
                                 QObject *parent)
    : HTTPRequest(EndpointCatalogue::instance()->feedbackUrl(loggedIn), Post,
                  EndpointCatalogue::instance()->feedbackBody(email, feedback), parent)
{
}

void FeedbackRequest::requestSuccess(const QByteArray &body)
{
    const QString text = PipeParser::textFromBody(body);
    // Length counts the characters of the text. For example, a 40-character reply is passed on as
    // the failure message, while a 101-character page counts as success.
    if (text.size() > 100)
        Q_EMIT sendFeedbackSuccess();
    else
        Q_EMIT sendFeedbackFail(text);
}

void FeedbackRequest::requestFail(int error, const QString &errorString, int statusCode)
{
    // The base handling runs first; the form then gets the error string as its message.
    HTTPRequest::requestFail(error, errorString, statusCode);
    Q_EMIT sendFeedbackFail(errorString);
}
