// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "list.h"
#include "settingoption.h"

#include <QString>

#include <memory>

// One row of the settings screen. A header row is a section title: drawn differently, never tapped.
class Setting final
{
public:
    Setting(const QString &title, const QString &subtitle, bool header)
        : m_title(title), m_subtitle(subtitle), m_options(std::make_unique<List<SettingOption>>()),
          m_header(header)
    {
    }

    QString title() const { return m_title; }
    QString subtitle() const { return m_subtitle; }
    List<SettingOption> *options() const { return m_options.get(); }
    void addOption(const QString &label, const QString &value)
    {
        m_options->append(new SettingOption(label, value));
    }
    int selected() const { return m_selected; }
    void setSelected(int index) { m_selected = index; }
    // Selects the first option whose value is the text; none when no option matches.
    void selectValue(const QString &value);
    // The selected option; null when none is.
    const SettingOption *selectedOption() const;
    bool isHeader() const { return m_header; }
    // A header row that states a fact (the device's id) rather than naming a section.
    bool isInformation() const { return m_information; }
    void setInformation(bool information) { m_information = information; }

private:
    QString m_title;
    QString m_subtitle;
    std::unique_ptr<List<SettingOption>> m_options;
    qint32 m_selected = -1;
    quint8 m_header = 0;
    bool m_information = false;
};
