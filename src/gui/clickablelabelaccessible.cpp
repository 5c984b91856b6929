// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clickablelabelaccessible.h"

#include "clickablelabel.h"

// The role is Button whatever the label shows.
ClickableLabelAccessible::ClickableLabelAccessible(ClickableLabel *label)
    : QAccessibleWidget(label, QAccessible::Button)
{
}

QString ClickableLabelAccessible::text(QAccessible::Text type) const
{
    QString text = QAccessibleWidget::text(type);
    // An accessible name set on the widget wins; only when it is empty does the label's text
    // serve, so a picture label with neither stays nameless.
    if (text.isEmpty() && type == QAccessible::Name)
        text = static_cast<const ClickableLabel *>(widget())->text();
    return text;
}

QStringList ClickableLabelAccessible::actionNames() const
{
    return {pressAction()};
}

void ClickableLabelAccessible::doAction(const QString &actionName)
{
    // Emits clicked() directly, as a tap or key does, but not while the label is disabled; any
    // other action name is ignored.
    if (actionName == pressAction() && widget()->isEnabled())
        Q_EMIT static_cast<ClickableLabel *>(widget())->clicked();
}
