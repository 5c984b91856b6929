// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "page.h"
#include "pipeparser.h"

#include <QList>

// Collects one Page per record from the answer's folderName and pageName columns, in line order.
class PageListParser final : public PipeParser
{
public:
    PageListParser() = default;

    QList<Page> pages() const { return m_pages; }

protected:
    bool checkHeader() override;
    bool parseLine(const QString &line) override;

private:
    // Column positions set by checkHeader(). They stay -1 until then, and the header is rejected
    // unless both are found.
    int m_folderName = -1;
    int m_pageName = -1;
    QList<Page> m_pages;
};
