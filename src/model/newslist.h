// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "list.h"

#include <QString>

// The article ids of one news list, in the order of the feed.
class NewsList final : public List<QString>
{
};
