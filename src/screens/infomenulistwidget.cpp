// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "infomenulistwidget.h"

#include "widgetenum.h"

#include <QCoreApplication>

InfoMenuListWidget::InfoMenuListWidget(CentralWidget *screen, QWidget *parent)
    : MenuListWidget(screen, Tab::Info, parent)
{
    setObjectName(QStringLiteral("InfoMenuListWidget"));
    // Translated in the MenuListWidget context, not this class's, so the entry is looked up among
    // the base menu's translations.
    addEntry(Reset, QCoreApplication::translate("MenuListWidget", "reset"));
    // The reset entry is added before the common entries that addDefaultEntries supplies.
    addDefaultEntries();
}

InfoMenuListWidget::~InfoMenuListWidget() = default;
