// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "alertlistwidget.h"

#include "alertholdmenulistwidget.h"
#include "alertinstrument.h"
#include "alertlistdelegate.h"
#include "alertstore.h"
#include "flickablelistwidget.h"
#include "guicontroller.h"
#include "holdmenudialog.h"
#include "pricealertdialog.h"
#include "quote.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

// The delegate keeps the rows the list paints; the store's changed signal refreshes them, and the
// refresh at the end fills the list before the screen is first shown.
AlertListWidget::AlertListWidget(AlertStore *store, QWidget *parent) : CentralWidget(parent), m_store(store)
{
    setObjectName(QStringLiteral("AlertListWidget"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_delegate = new AlertListDelegate(this);
    m_list = new FlickableListWidget(this);
    m_list->setObjectName(QStringLiteral("AlertList"));
    m_list->setAccessibleName(tr("price_alerts"));
    m_list->setDelegate(m_delegate);
    // With holding on, a long press emits holdedClick instead of a click, which opens the row menu
    // in handleHold.
    m_list->setHoldEnabled(true);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list, 1);
    auto *buttons = new QHBoxLayout;
    m_back = new QPushButton(tr("back"), this);
    m_back->setObjectName(QStringLiteral("RightButton"));
    buttons->addStretch(1);
    buttons->addWidget(m_back);
    layout->addLayout(buttons);

    // One hold menu is built here and reused for every row; handleHold only points it at a row and
    // a place.
    m_holdMenuList = new AlertHoldMenuListWidget(this);
    m_holdMenu = new HoldMenuDialog(this);
    m_holdMenu->setMenuList(m_holdMenuList);

    connect(m_back, &QPushButton::clicked, this, &AlertListWidget::rightButtonClicked);
    connect(m_list, qOverload<uint>(&FlickableListWidget::simpleClicked), this,
            &AlertListWidget::handleClick);
    connect(m_list, &FlickableListWidget::holdedClick, this, &AlertListWidget::handleHold);
    connect(m_holdMenuList, &AlertHoldMenuListWidget::editRequested, this, &AlertListWidget::edit);
    connect(m_store, &AlertStore::changed, this, &AlertListWidget::refresh);
    refresh();
}

AlertListWidget::~AlertListWidget()
{
    // The list is told to forget the delegate first, so that it holds no pointer to the delegate
    // while this widget's children are destroyed.
    m_list->setDelegate(nullptr);
}

void AlertListWidget::refresh()
{
    // The delegate keeps its own copy of the store's list, and clicks index into that copy, so a
    // row number matches the alert painted there until the next refresh.
    m_delegate->setAlerts(m_store->alerts());
    m_list->updateList();
}

QAbstractButton *AlertListWidget::goBackButton() const
{
    return m_back;
}

QList<PriceAlert> AlertListWidget::alerts() const
{
    return m_delegate->alerts();
}

void AlertListWidget::handleClick(uint index)
{
    const QList<PriceAlert> &shown = m_delegate->alerts();
    // A row number past the copy's end is ignored rather than read out of range.
    if (index >= uint(shown.size()))
        return;
    const PriceAlert alert = shown.at(int(index));
    AlertInstrument::showDetails(alert.key(), AlertInstrument::quoteOf(alert));
}

void AlertListWidget::handleHold(uint index, QPoint position)
{
    m_holdMenu->setQuote(index, m_list->mapTo(this, position));
    m_holdMenu->setAccessibleName(m_list->rowText(int(index)));
    m_holdMenu->show();
}

void AlertListWidget::edit(const QString &key)
{
    // The alert is looked up again by key because it may have been removed since the menu opened;
    // nothing opens then.
    const std::optional<PriceAlert> alert = m_store->alert(key);
    if (!alert)
        return;
    PriceAlertDialog dialog(AlertInstrument::quoteOf(*alert), m_store, this);
    dialog.placeOn(this);
    // The dialog runs modally; any change it makes to the store comes back through the changed
    // signal and refresh.
    dialog.exec();
}

void AlertListWidget::rightButtonClicked()
{
    GUIController::instance()->goBack();
}
