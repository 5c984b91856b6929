// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "state.h"

#include <QString>

// State holding one news item's id string, empty by default. clone copies the id into a new
// NewsContentState.
class NewsContentState final : public State
{
public:
    explicit NewsContentState(const QString &id = QString()) : m_id(id) {}

    State *clone() const override { return new NewsContentState(*this); }

    QString id() const { return m_id; }
    void setId(const QString &id) { m_id = id; }

private:
    QString m_id;
};
