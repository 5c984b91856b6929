// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "state.h"

// Holds a flickable list's scroll offset along its axis; clone copies it, so a kept state is
// independent of the list's own object.
class FlickableListState : public State
{
public:
    explicit FlickableListState(int offset = 0) : m_offset(offset) {}

    State *clone() const override { return new FlickableListState(*this); }

    int offset() const { return m_offset; }
    void setOffset(int offset) { m_offset = offset; }

private:
    int m_offset = 0;
};
