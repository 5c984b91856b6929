// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// One period of the chart screen: the "frequence" and "period" parameters of the chart image address.
class ChartPeriod final
{
public:
    // The period a chart menu action (16 one day to 22 all) selects; null for other actions.
    static const ChartPeriod *forAction(int action);
    static const ChartPeriod *oneDay();

    int action() const { return m_action; }
    QString frequency() const { return QString::fromLatin1(m_frequency); }
    QString period() const { return QString::fromLatin1(m_period); }

    constexpr ChartPeriod(int action, const char *frequency, const char *period)
        : m_action(action), m_frequency(frequency), m_period(period)
    {
    }

private:
    int m_action;
    const char *m_frequency;
    const char *m_period;
};
