// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "flickableliststate.h"

#include <QString>

// Saved search screen: the typed query and, through FlickableListState, the list offset. Both
// default to empty and zero, so default construction gives a fresh search.
class SearchState final : public FlickableListState
{
public:
    explicit SearchState(const QString &text = QString(), int offset = 0)
        : FlickableListState(offset), m_text(text)
    {
    }

    // The copy includes the text and the offset.
    State *clone() const override { return new SearchState(*this); }

    QString text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }

private:
    QString m_text;
};
