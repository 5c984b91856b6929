// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "networkcontroller.h"
#include "refreshthread.h"
#include "tab.h"

#include <QSignalSpy>

#include <algorithm>

// The answers to one tab's list requests from the moment it is made, and whether the background refresh
// loop rests. A screen case waits for both, so that no answer under way lands in a later case (the first
// show of a tab also starts the loop, whose first cycle may fetch the same list).
class ListAnswers
{
public:
    explicit ListAnswers(Tab tab)
        : m_tab(tab), m_updated(NetworkController::instance(), &NetworkController::listUpdated)
    {
    }

    int count() const
    {
        return int(std::count_if(m_updated.cbegin(), m_updated.cend(), [this](const QList<QVariant> &signal) {
            return signal.at(0).value<Tab>() == m_tab;
        }));
    }

    static bool loopStarted()
    {
        return RefreshThread::instance()->phase() != RefreshThread::Phase::NotStarted;
    }

    static bool loopAtRest()
    {
        const RefreshThread::Phase phase = RefreshThread::instance()->phase();
        return phase == RefreshThread::Phase::WaitingForInterval ||
               phase == RefreshThread::Phase::WaitingForWakeUp;
    }

private:
    Tab m_tab;
    QSignalSpy m_updated;
};
