// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A saved view state of a screen, kept in the back histories.
class State
{
public:
    State() = default;
    State(const State &) = default;
    State &operator=(const State &) = default;
    virtual ~State() = default;

    // A new copy, owned by the caller.
    virtual State *clone() const = 0;
};
