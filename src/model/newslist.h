#pragma once

#include "list.h"

#include <QString>

// The article ids of one news list, in the order of the feed.
class NewsList final : public List<QString>
{
};
