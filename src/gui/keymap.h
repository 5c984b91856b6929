// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QKeySequence>
#include <QList>

// The keys of the window, in one place: the shortcuts are made from them and the info screen lists them.
class KeyMap final
{
    Q_DECLARE_TR_FUNCTIONS(KeyMap)

public:
    static QList<QKeySequence> backKeys();
    static QList<QKeySequence> refreshKeys();
    static QList<QKeySequence> menuKeys();
    static QList<QKeySequence> searchKeys();
    static QList<QKeySequence> quitKeys();
    // Ctrl and Alt with the digit of the tab's position.
    static QList<QKeySequence> tabKeys(int position);

    // The key map as a rich-text table with a heading, in the user's language.
    static QString html();
};
