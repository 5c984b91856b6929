#include "accessiblefactory.h"

#include "flickablelistaccessible.h"
#include "flickablelistwidget.h"
#include "headeraccessible.h"
#include "headerwidget.h"
#include "statusaccessible.h"
#include "statuswidget.h"

#include <QAccessible>

void AccessibleFactory::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(&AccessibleFactory::create);
        return true;
    }();
    Q_UNUSED(installed)
}

QAccessibleInterface *AccessibleFactory::create(const QString &, QObject *object)
{
    // Qt asks with every class name up the hierarchy; the most derived one decides.
    if (auto *list = qobject_cast<FlickableListWidget *>(object))
        return new FlickableListAccessible(list);
    if (auto *header = qobject_cast<HeaderWidget *>(object))
        return new HeaderAccessible(header);
    if (auto *status = qobject_cast<StatusWidget *>(object))
        return new StatusAccessible(status);
    return nullptr;
}
