// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "infowidget.h"

#include "flickcharm.h"
#include "guicontroller.h"
#include "inerttextbrowser.h"
#include "infomenulistwidget.h"
#include "keymap.h"
#include "menudialog.h"
#include "tabmenudelegate.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

InfoWidget::InfoWidget(QWidget *parent) : CentralWidget(parent, false)
{
    setObjectName(QStringLiteral("InfoWidget"));
    // Black text for this widget and every child widget that does not set its own colour.
    setStyleSheet(QStringLiteral("QWidget\n{\n\tcolor: black;\n}"));

    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    m_textBrowser = new InertTextBrowser(this);
    m_textBrowser->setObjectName(QStringLiteral("textBrowser"));
    m_textBrowser->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
    // Touches on the page neither select text nor follow links; moving the page is left to the
    // flick handler set up below.
    m_textBrowser->setTextInteractionFlags(Qt::NoTextInteraction);
    // The tab's label is the browser's accessible name, so a screen reader announces the page by
    // its tab title.
    m_textBrowser->setAccessibleName(TabMenuDelegate::label(Tab::Info));
    verticalLayout->addWidget(m_textBrowser);

    auto *horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    m_menuButton = new QPushButton(tr("Menu"), this);
    m_menuButton->setObjectName(QStringLiteral("MenuButton"));
    m_feedbackButton = new QPushButton(tr("feedback"), this);
    m_feedbackButton->setObjectName(QStringLiteral("feedbackButton"));
    horizontalLayout->addWidget(m_menuButton);
    horizontalLayout->addWidget(m_feedbackButton);
    verticalLayout->addLayout(horizontalLayout);

    m_menu = new InfoMenuListWidget(this);
    // The base class's menu dialog is given this menu; the Menu button's click goes to
    // CentralWidget::handleMenuButton below.
    menuDialog()->setMenuList(m_menu);
    connect(m_menuButton, &QPushButton::clicked, this, &CentralWidget::handleMenuButton);
    connect(m_feedbackButton, &QPushButton::clicked, this, &InfoWidget::handleFeedbackButton);

    // Both scroll bars stay hidden; the page moves only by flicking, through m_flickCharm.
    m_textBrowser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textBrowser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_flickCharm = new FlickCharm(this);
    m_flickCharm->activateOn(m_textBrowser);
    // Called last, once the browser exists, so the page is filled before the widget is first
    // shown.
    refresh();
}

InfoWidget::~InfoWidget() = default;

QString InfoWidget::pageHtml()
{
    // With several arguments, arg substitutes %1, %2 and %3 in one pass, so a "%1" inside a
    // translated text is left as it is.
    return QStringLiteral(
               "<html><body><center><img src=\"qrc:/images/CV_Logo.png\" align=\"center\"/></center>"
               "<br>%1<br><br>%2%3</body></html>")
        .arg(tr("cvtext"), tr("whatsnew"), KeyMap::html());
}

void InfoWidget::refresh()
{
    // setHtml replaces the whole document, and tr is evaluated again on each call, so every
    // refresh shows the current translation.
    m_textBrowser->setHtml(pageHtml());
    m_textBrowser->update();
}

void InfoWidget::handleFeedbackButton()
{
    // The feedback form is opened through the GUIController singleton, not from this widget.
    GUIController::instance()->showFeedbackWidget();
}
