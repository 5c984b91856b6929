// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "iitemdelegate.h"

// A row painter of a popup list, which also tells how wide the popup must be for its longest entry.
class PopupListDelegate : public IItemDelegate
{
public:
    virtual int preferredWidth() const = 0;
};
