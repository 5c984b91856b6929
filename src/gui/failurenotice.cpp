// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "failurenotice.h"

#include "flickablelistwidget.h"

FailureNotice::FailureNotice(QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("FailureNotice"));
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
    // The rules are scoped by the object name set above.
    setStyleSheet(QStringLiteral("QLabel#FailureNotice { color: #8b0000; background-color: #fdebd0;"
                                 " border-top: 1px solid #fdcb8b; padding: 2px; }"));
    // Hidden until showFor() finds both a failure and rows to keep.
    hide();
}

FailureNotice::~FailureNotice() = default;

// The list always gets the words, an empty text for no failure; this line shows only for a failure
// over rows, e.g. a timeout over 12 old rows shows here, over an empty list only in the list. The
// list pointer is not checked.
void FailureNotice::showFor(FlickableListWidget *list, HTTPRequestForGUIObject::Failure failure)
{
    const QString words = message(failure);
    list->setFailureText(words);
    setText(words);
    setVisible(!words.isEmpty() && list->rowCount() > 0);
}

QString FailureNotice::message(HTTPRequestForGUIObject::Failure failure)
{
    using Failure = HTTPRequestForGUIObject::Failure;
    QString reason;
    switch (failure) {
    case Failure::None:
        return {};
    case Failure::NoConnection:
        reason = tr("no_connection");
        break;
    case Failure::TimedOut:
        reason = tr("timed_out");
        break;
    case Failure::ServerError:
        reason = tr("server_error");
        break;
    case Failure::Unreadable:
        reason = tr("unreadable");
        break;
    }
    // The reason and the way to try again are joined with one space, both in the current language.
    return reason + QLatin1Char(' ') + tr("try_again");
}
