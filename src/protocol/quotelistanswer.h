// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "listid.h"
#include "tab.h"

#include <QByteArray>

// The common success path of the quote-list requests: parse into the provider's list, which the parser
// sorts and stores as the context says.
namespace QuoteListAnswer {
bool parse(const QByteArray &body, Tab sortTab, ListId listId);
// Into the list the tab shows; false for a tab without one.
bool parse(const QByteArray &body, Tab tab);
} // namespace QuoteListAnswer
