// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "centralwidget.h"
#include "istatefulwidget.h"
#include "list.h"
#include "setting.h"

class Popup;
class Settings;
class SettingsListWidget;
class SettingsMenuListWidget;
class SettingsPopupListWidget;

// Automatic refresh, refresh interval, multilingual news and the start page; each choice is saved at once.
class SettingsWidget final : public CentralWidget, public IStatefulWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SettingsWidget)

public:
    enum Row {
        AutoUpdateHeaderRow = 0,
        AutoUpdateRow = 1,
        RefreshIntervalRow = 2,
        SpacerRow = 3,
        GeneralHeaderRow = 4,
        MultilingualRow = 5,
        StartPageRow = 6,
        MobileIdRow = 7,
        AlertsHeaderRow = 8,
        PriceAlertsRow = 9,
        KeepWatchingRow = 10,
    };

    explicit SettingsWidget(QWidget *parent = nullptr);
    ~SettingsWidget() override;

    void refresh() override;
    // Repaints the rows after a choice.
    void refreshList();
    // Writes the four values of the rows to the settings store and saves them.
    void save();

    State *getState() override;
    void setState(State *state) override;

    List<Setting> *settings() { return &m_settings; }
    SettingsListWidget *listWidget() const { return m_listWidget; }
    SettingsPopupListWidget *popupList() const { return m_popupList; }
    Popup *popup() const { return m_popup; }
    QPushButton *menuButton() const { return m_menuButton; }
    QPushButton *restoreButton() const { return m_restoreButton; }

public Q_SLOTS:
    void handleClick(uint index);
    void handleRestoreButton();

private:
    void buildRows();
    Setting *addRow(const QString &title, const QString &subtitle, bool header);
    // The selected value of a row; empty when the stored value matched none of its options.
    QString selectedValue(int row) const;

    Settings *m_store;
    List<Setting> m_settings;
    SettingsListWidget *m_listWidget = nullptr;
    SettingsMenuListWidget *m_menu = nullptr;
    SettingsPopupListWidget *m_popupList = nullptr;
    Popup *m_popup = nullptr;
    QPushButton *m_menuButton = nullptr;
    QPushButton *m_restoreButton = nullptr;
};
