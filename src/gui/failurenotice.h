// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "httprequestforguiobject.h"

#include <QLabel>

class FlickableListWidget;

// Tells why a list could not be refreshed: in the list itself while it is empty, else in this line under it,
// so that rows from an earlier answer stay readable.
class FailureNotice final : public QLabel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FailureNotice)

public:
    explicit FailureNotice(QWidget *parent = nullptr);
    ~FailureNotice() override;

    void showFor(FlickableListWidget *list, HTTPRequestForGUIObject::Failure failure);

    // What the customer reads, with the way to try again; empty for no failure.
    static QString message(HTTPRequestForGUIObject::Failure failure);
};
