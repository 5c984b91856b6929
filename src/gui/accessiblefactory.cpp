// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessiblefactory.h"

#include "applicationaccessible.h"
#include "clickablelabel.h"
#include "clickablelabelaccessible.h"
#include "confirmdialog.h"
#include "confirmdialogaccessible.h"
#include "flickablelistaccessible.h"
#include "flickablelistwidget.h"
#include "headeraccessible.h"
#include "headerwidget.h"
#include "statusaccessible.h"
#include "statuswidget.h"

#include <QAccessible>
#include <QApplication>

void AccessibleFactory::install()
{
    // The function-local static runs its lambda only once per process, and C++ makes that
    // initialisation thread-safe, so calling install() again never registers the factory twice.
    static const bool installed = [] {
        QAccessible::installFactory(&AccessibleFactory::create);
        return true;
    }();
    Q_UNUSED(installed)
}

// Qt passes the class name too, but it is not needed: the object itself is tested with
// qobject_cast. Qt owns each interface returned here.
QAccessibleInterface *AccessibleFactory::create(const QString &, QObject *object)
{
    // Qt asks with every class name up the hierarchy; the most derived one decides.
    if (object && object == qApp)
        return new ApplicationAccessible;
    // qobject_cast also matches subclasses, so a widget derived from two of the classes below
    // would get the interface of the first test it passes.
    if (auto *list = qobject_cast<FlickableListWidget *>(object))
        return new FlickableListAccessible(list);
    if (auto *header = qobject_cast<HeaderWidget *>(object))
        return new HeaderAccessible(header);
    if (auto *status = qobject_cast<StatusWidget *>(object))
        return new StatusAccessible(status);
    if (auto *label = qobject_cast<ClickableLabel *>(object))
        return new ClickableLabelAccessible(label);
    if (auto *dialog = qobject_cast<ConfirmDialog *>(object))
        return new ConfirmDialogAccessible(dialog);
    // For any other object, returning nullptr leaves it to Qt's default interfaces or to other
    // installed factories.
    return nullptr;
}
