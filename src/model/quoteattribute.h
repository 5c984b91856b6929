// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string_view>

// Column ids of a quote-list answer; the number is also the key of Quote::setAttribute().
enum class QuoteAttribute : int {
    Ask = 0,
    AskSize = 1,
    AskTime = 2,
    Bid = 3,
    BidSize = 4,
    BidTime = 5,
    Close = 6,
    Currency = 7,
    ExchangeId = 8,
    High = 9,
    High52 = 10,
    Last = 11,
    LastChange = 12,
    LastChangePercent = 13,
    LastDate = 14,
    LastTime = 15,
    Low = 16,
    Low52 = 17,
    NationalNumber = 18,
    Open = 19,
    Symbol = 20,
    Volume = 21,
    Exchange = 22,
    Name = 23,
    TypeId = 24,
    Message = 25,
    Key = 26,
    Unrecognized = 27, // this and every higher number
};

constexpr int QuoteAttributeCount = 27;

// The names the server sends in the header, indexed by id.
constexpr std::array<std::string_view, QuoteAttributeCount> QuoteAttributeNames = {
    "ask",      "askSize",    "askTime", "bid",    "bidSize",        "bidTime",    "close",
    "currency", "exchangeId", "high",    "high52", "last",           "lastChange", "lastChangePercent",
    "lastDate", "lastTime",   "low",     "low52",  "nationalNumber", "open",       "symbol",
    "volume",   "exchange",   "name",    "typeId", "message",        "key",
};
