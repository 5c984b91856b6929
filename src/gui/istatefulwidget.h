// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class State;

// A screen or list that can hand out and take back its view state for the back histories.
class IStatefulWidget
{
public:
    virtual ~IStatefulWidget() = default;

    // The widget's own state object, refreshed with the current values; the widget keeps ownership.
    virtual State *getState() = 0;
    // Applies a state; the caller keeps ownership.
    virtual void setState(State *state) = 0;
};
