// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "selectpagewidget.h"

#include "guicontroller.h"
#include "pagelistwidget.h"
#include "settings.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

SelectPageWidget::SelectPageWidget(const QList<Page> &pages, QWidget *parent) : CentralWidget(parent)
{
    setObjectName(QStringLiteral("SelectPageWidget"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setGeometry(0, 0, 999, 999);
    // The local page entry, with an empty second value, always comes first; the server's pages
    // follow in their given order.
    QList<Page> entries{Page(tr(Settings::LocalPageFolder), QString())};
    entries += pages;
    m_list = new PageListWidget(entries, this);
    m_list->setGeometry(0, 0, 999, 999);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list, 1);
    auto *buttons = new QHBoxLayout;
    m_left = new QPushButton(this);
    m_left->setObjectName(QStringLiteral("LeftButton"));
    // Only the right button is visible; the left one stays hidden.
    m_left->hide();
    m_right = new QPushButton(tr("back"), this);
    m_right->setObjectName(QStringLiteral("RightButton"));
    buttons->addWidget(m_left);
    buttons->addWidget(m_right);
    layout->addLayout(buttons);

    connect(m_left, &QPushButton::clicked, this, &SelectPageWidget::leftButtonClicked);
    connect(m_right, &QPushButton::clicked, this, &SelectPageWidget::rightButtonClicked);
}

SelectPageWidget::~SelectPageWidget() = default;

void SelectPageWidget::refresh()
{
    // Redrawing the page list is all a refresh does on this screen.
    m_list->updateList();
}

QAbstractButton *SelectPageWidget::goBackButton() const
{
    // The right button serves as this screen's back button.
    return m_right;
}

void SelectPageWidget::leftButtonClicked()
{
}

void SelectPageWidget::rightButtonClicked()
{
    // Back returns through the GUI controller without choosing a page.
    GUIController::instance()->goBack();
}
