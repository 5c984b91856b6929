#pragma once

#include <QByteArray>

// The common success path of the quote-list requests: parse into the provider's list, which the parser
// sorts and stores as the context says.
namespace QuoteListAnswer {
bool parse(const QByteArray &body, int sortTab, int listId);
}
