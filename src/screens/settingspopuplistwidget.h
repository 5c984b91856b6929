// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "popuplistwidget.h"
#include "settingspopuplistdelegate.h"

class SettingsWidget;

// The options of the settings row that was tapped; a choice takes effect and is saved at once.
class SettingsPopupListWidget final : public PopupListWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SettingsPopupListWidget)

public:
    explicit SettingsPopupListWidget(SettingsWidget *settingsWidget, QWidget *parent = nullptr);
    ~SettingsPopupListWidget() override;

    // Shows the options of this row; the row belongs to the settings screen.
    void setSetting(Setting *setting);
    Setting *setting() const { return m_setting; }

public Q_SLOTS:
    void handleClick(uint index) override;
    void handleMenuClick(uint index);

private:
    SettingsWidget *m_settingsWidget;
    Setting *m_setting = nullptr;
    SettingsPopupListDelegate m_delegate;
};
