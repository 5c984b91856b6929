// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pagelistwidget.h"

#include "guicontroller.h"
#include "settings.h"
#include "textlistdelegate.h"

namespace {

// One label per page, in the same order, so a row number is also an index into pages. The first
// label is always the "local" text, the rest are paths. For example, three pages give local, path
// of page 1, path of page 2. An empty list gives no labels.
QStringList labelsFor(const QList<Page> &pages)
{
    QStringList labels;
    for (qsizetype i = 0; i < pages.size(); ++i)
        labels << (i == 0 ? PageListWidget::tr("local") : pages.at(i).path());
    return labels;
}

} // namespace

PageListWidget::PageListWidget(const QList<Page> &pages, QWidget *parent)
    : FlickableListWidget(parent), m_pages(pages),
      m_textDelegate(new TextListDelegate(labelsFor(pages), this))
{
    setObjectName(QStringLiteral("PageListWidget"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setDelegate(m_textDelegate);
    connect(this, qOverload<uint>(&FlickableListWidget::simpleClicked), this, &PageListWidget::handleClick);
}

PageListWidget::~PageListWidget()
{
    // Detaches the text delegate, a child of this widget, while it still exists.
    setDelegate(nullptr);
}

void PageListWidget::handleClick(uint row)
{
    // A row beyond the pages, for example a click below the last entry, does nothing.
    if (row >= uint(m_pages.size()))
        return;
    const Page page = m_pages.at(int(row));
    // The chosen page is stored in the settings, then the quotes tab is shown.
    Settings::instance()->setPage(page.folder(), page.name());
    GUIController::instance()->showWidget(Tab::Quotes);
}
