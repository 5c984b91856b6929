// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settingswidget.h"

#include "alertstore.h"
#include "guicontroller.h"
#include "menudialog.h"
#include "popup.h"
#include "settings.h"
#include "settingslistwidget.h"
#include "settingsmenulistwidget.h"
#include "settingspopuplistwidget.h"

#include <QHBoxLayout>
#include <QMutexLocker>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Produces the option values of the yes/no rows, so a stored bool can be matched with selectValue.
QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

SettingsWidget::SettingsWidget(QWidget *parent) : CentralWidget(parent, false), m_store(Settings::instance())
{
    setObjectName(QStringLiteral("SettingsWidget"));
    setWindowTitle(tr("Form"));
    // The rows exist before the list widget that shows them is created.
    buildRows();

    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    m_listWidget = new SettingsListWidget(&m_settings, this);
    m_listWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    verticalLayout->addWidget(m_listWidget);
    auto *horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    m_menuButton = new QPushButton(tr("Menu"), this);
    m_menuButton->setObjectName(QStringLiteral("MenuButton"));
    m_restoreButton = new QPushButton(tr("restore"), this);
    m_restoreButton->setObjectName(QStringLiteral("RestoreButton"));
    horizontalLayout->addWidget(m_menuButton);
    horizontalLayout->addWidget(m_restoreButton);
    verticalLayout->addLayout(horizontalLayout);

    // The menu goes into the shared menu dialog, and the popup list, given this screen, reports
    // choices back through refreshList and save.
    m_menu = new SettingsMenuListWidget(this);
    menuDialog()->setMenuList(m_menu);
    m_popup = new Popup(this);
    m_popupList = new SettingsPopupListWidget(this);
    m_popup->setList(m_popupList);

    // A tap on a row reaches handleClick with its index, which the Row enum names; the menu button
    // goes to the base's handler.
    connect(m_listWidget, qOverload<uint>(&FlickableListWidget::simpleClicked), this,
            &SettingsWidget::handleClick);
    connect(m_menuButton, &QPushButton::clicked, this, &CentralWidget::handleMenuButton);
    connect(m_restoreButton, &QPushButton::clicked, this, &SettingsWidget::handleRestoreButton);
}

SettingsWidget::~SettingsWidget()
{
    // The lists point into the rows; they go first.
    delete m_popup;
    delete m_listWidget;
}

Setting *SettingsWidget::addRow(const QString &title, const QString &subtitle, bool header)
{
    // A row's index is its place in m_settings, so the order of addRow calls in buildRows must
    // follow the Row enum.
    auto *setting = new Setting(title, subtitle, header);
    m_settings.append(setting);
    return setting;
}

void SettingsWidget::buildRows()
{
    // The list stays locked while it is emptied and refilled, so calling this again replaces the
    // rows instead of adding to them.
    QMutexLocker locker(&m_settings);
    m_settings.clear();
    addRow(tr("auto_update"), QLatin1Char('(') + tr("customers_only") + QLatin1Char(')'), true);

    Setting *autoUpdate = addRow(tr("auto_update"), QString(), false);
    autoUpdate->addOption(tr("yes"), QStringLiteral("true"));
    autoUpdate->addOption(tr("no"), QStringLiteral("false"));
    autoUpdate->selectValue(boolText(m_store->getAutoRefreshActive()));

    Setting *interval = addRow(tr("refresh_interval"), QString(), false);
    interval->addOption(tr("_7"), QStringLiteral("7"));
    interval->addOption(tr("_15"), QStringLiteral("15"));
    interval->addOption(tr("_30"), QStringLiteral("30"));
    interval->addOption(tr("_45"), QStringLiteral("45"));
    interval->addOption(tr("_60"), QStringLiteral("60"));
    interval->addOption(tr("_120"), QStringLiteral("120"));
    interval->addOption(tr("_300"), QStringLiteral("300"));
    // The stored interval is matched as text: 30 selects the third option, while a value outside
    // the list, such as 10, selects none and save then leaves the stored value.
    interval->selectValue(QString::number(m_store->getWifiRefreshFrequence()));

    // An empty header, drawn by the delegate as blank space between sections.
    addRow(QString(), QString(), true);
    addRow(tr("listoptions"), QString(), true);

    Setting *multilingual = addRow(tr("multilingual"), QString(), false);
    multilingual->addOption(tr("yes"), QStringLiteral("true"));
    multilingual->addOption(tr("no"), QStringLiteral("false"));
    multilingual->selectValue(boolText(m_store->getNewsMultilingual()));

    Setting *startPage = addRow(tr("first_tab_active"), QString(), false);
    startPage->addOption(tr("last"), QStringLiteral("0"));
    startPage->addOption(tr("Quotes"), QStringLiteral("1"));
    startPage->addOption(tr("News"), QStringLiteral("2"));
    startPage->addOption(tr("Movers"), QStringLiteral("3"));
    startPage->addOption(tr("Indices"), QStringLiteral("4"));
    startPage->addOption(tr("currencies"), QStringLiteral("5"));
    // The option values are the tab's underlying numbers: a stored tab with value 3 selects the
    // fourth option, index 3.
    startPage->selectValue(QString::number(qToUnderlying(m_store->getStartTab())));

    // An information header: drawn as text, and ignored by handleClick like every header.
    addRow(QStringLiteral("ID=") + m_store->getMobileId(), QString(), true)->setInformation(true);

    addRow(tr("price_alerts"), QString(), true);
    Setting *alerts = addRow(tr("price_alerts"), QString(), false);
    // A single option with an empty value, selected at once so the row shows the armed count as
    // read here; save reads no value from this row.
    alerts->addOption(tr("armed_count").arg(AlertStore::instance()->armedCount()), QString());
    alerts->setSelected(0);
    Setting *keepWatching = addRow(tr("keep_watching"), QString(), false);
    keepWatching->addOption(tr("yes"), QStringLiteral("true"));
    keepWatching->addOption(tr("no"), QStringLiteral("false"));
    keepWatching->selectValue(boolText(AlertStore::instance()->keepWatchingWhenClosed()));
}

void SettingsWidget::refresh()
{
    refreshList();
}

void SettingsWidget::refreshList()
{
    m_listWidget->updateList();
}

QString SettingsWidget::selectedValue(int row) const
{
    // Empty when the row has no selected option or the list gives no row for the index.
    QMutexLocker locker(&m_settings);
    const Setting *setting = m_settings.data(row);
    const SettingOption *option = setting ? setting->selectedOption() : nullptr;
    return option ? option->value() : QString();
}

void SettingsWidget::save()
{
    // A row whose stored value matched none of its options leaves that value as it was.
    const QString autoUpdate = selectedValue(AutoUpdateRow);
    if (!autoUpdate.isEmpty())
        m_store->setAutoRefreshActive(autoUpdate == QLatin1String("true"));
    const QString interval = selectedValue(RefreshIntervalRow);
    if (!interval.isEmpty())
        m_store->setWifiRefreshFrequence(interval.toUInt());
    const QString multilingual = selectedValue(MultilingualRow);
    if (!multilingual.isEmpty())
        m_store->setNewsMultilingual(multilingual == QLatin1String("true"));
    // The start page text is the tab's underlying number, cast back to Tab.
    const QString startPage = selectedValue(StartPageRow);
    if (!startPage.isEmpty())
        m_store->setStartTab(Tab(startPage.toInt()));
    // saveGeneral runs after the four general values are set; keep watching goes to the alert
    // store afterwards instead.
    m_store->saveGeneral();
    const QString keepWatching = selectedValue(KeepWatchingRow);
    if (!keepWatching.isEmpty())
        AlertStore::instance()->setKeepWatchingWhenClosed(keepWatching == QLatin1String("true"));
}

State *SettingsWidget::getState()
{
    return m_listWidget->getState();
}

void SettingsWidget::setState(State *state)
{
    m_listWidget->setState(state);
}

void SettingsWidget::handleClick(uint index)
{
    // The lock covers only the lookup; header rows, including the spacer and the device id, end
    // the tap here.
    Setting *setting = nullptr;
    {
        QMutexLocker locker(&m_settings);
        setting = m_settings.data(int(index));
        if (!setting || setting->isHeader())
            return;
    }
    // The price alerts row opens the alert list instead of a popup of its single option.
    if (index == PriceAlertsRow) {
        GUIController::instance()->showAlertListWidget();
        return;
    }
    // The row's options fill the popup list, whose taps write the choice back through save.
    m_popupList->setSetting(setting);
    m_popup->setAccessibleName(setting->title());
    m_popup->place();
    m_popup->show();
}

void SettingsWidget::handleRestoreButton()
{
    // The button stays disabled until the rows are reset, saved and repainted.
    m_restoreButton->setEnabled(false);
    {
        QMutexLocker locker(&m_settings);
        // Each row is set from its getter called with true; a result matching no option leaves
        // that row empty, and save keeps the store's value for it.
        m_settings.data(AutoUpdateRow)->selectValue(boolText(m_store->getAutoRefreshActive(true)));
        m_settings.data(RefreshIntervalRow)
            ->selectValue(QString::number(m_store->getWifiRefreshFrequence(true)));
        m_settings.data(MultilingualRow)->selectValue(boolText(m_store->getNewsMultilingual(true)));
        m_settings.data(StartPageRow)
            ->selectValue(QString::number(qToUnderlying(m_store->getStartTab(true))));
        // Keep watching is reset to no outright, not read from a store.
        m_settings.data(KeepWatchingRow)->selectValue(boolText(false));
    }
    // save writes the reset rows to the stores before the list is repainted.
    save();
    refreshList();
    m_restoreButton->setEnabled(true);
}
