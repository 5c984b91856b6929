// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "statusaccessible.h"

#include "iitemdelegate.h"
#include "statuswidget.h"

StatusAccessible::StatusAccessible(StatusWidget *status) : QAccessibleWidget(status, QAccessible::StatusBar)
{
}

QString StatusAccessible::text(QAccessible::Text type) const
{
    // Only the name is composed here; every other kind of text comes from the base class.
    if (type != QAccessible::Name)
        return QAccessibleWidget::text(type);
    const auto *status = static_cast<const StatusWidget *>(widget());
    // The name joins the delay text and the market text in that order, as they appear from left to
    // right.
    return IItemDelegate::spokenText({status->text(), status->marketText()});
}

QString StatusAccessible::restrictionName()
{
    // A static function, so the same translated name can be set on the info label before any
    // accessible object exists.
    return tr("local_restriction");
}
