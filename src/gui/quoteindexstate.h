// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "listid.h"
#include "state.h"

// The instrument of a details screen: the source list and the row in it.
class QuoteIndexState final : public State
{
public:
    QuoteIndexState(ListId listId, uint index) : m_listId(listId), m_index(index) {}

    State *clone() const override { return new QuoteIndexState(*this); }

    ListId listId() const { return m_listId; }
    void setListId(ListId listId) { m_listId = listId; }
    uint index() const { return m_index; }
    void setIndex(uint index) { m_index = index; }

private:
    ListId m_listId;
    uint m_index = 0;
};
