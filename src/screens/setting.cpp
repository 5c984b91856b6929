// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "setting.h"

#include <QMutexLocker>

// Clears the choice first, so an unmatched value leaves nothing selected; among duplicate values
// the earliest option wins, as the loop returns at once.
void Setting::selectValue(const QString &value)
{
    m_selected = -1;
    QMutexLocker locker(m_options.get());
    for (int i = 0; i < m_options->size(); ++i) {
        if (m_options->data(i)->value() == value) {
            m_selected = i;
            return;
        }
    }
}

const SettingOption *Setting::selectedOption() const
{
    QMutexLocker locker(m_options.get());
    // The range check turns -1, or an index past the options, into null.
    return m_selected >= 0 && m_selected < m_options->size() ? m_options->data(m_selected) : nullptr;
}
