// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// Gives Qt's accessibility the interfaces of the widgets we paint ourselves: the flickable lists (and with
// them the tab bar and the menus), the header and the status bar.
class AccessibleFactory final
{
public:
    // Safe to call again; the first call installs the factory.
    static void install();
    static QAccessibleInterface *create(const QString &className, QObject *object);
};
