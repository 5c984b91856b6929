// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "flickablelistwidget.h"
#include "settingslistdelegate.h"

// The rows of the settings screen.
class SettingsListWidget final : public FlickableListWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SettingsListWidget)

public:
    explicit SettingsListWidget(List<Setting> *settings, QWidget *parent = nullptr);
    ~SettingsListWidget() override;

private:
    SettingsListDelegate m_delegate;
};
