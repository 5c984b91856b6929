// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "centralwidget.h"

#include "confirmdialog.h"
#include "guicontroller.h"
#include "menudialog.h"
#include "menulistwidget.h"

#include <QDebug>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>

// Both dialogs are children of this screen, so they are deleted with it; the warning dialog waits
// for its first question.
CentralWidget::CentralWidget(QWidget *parent, bool hasButtons)
    : QWidget(parent), m_menuDialog(new MenuDialog(this)), m_confirmDialog(new ConfirmDialog(this)),
      m_hasButtons(hasButtons)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CentralWidget"));
    // Without buttons both pointers stay null, and layoutButtons() returns before touching them.
    if (m_hasButtons) {
        m_leftButton = new QPushButton(this);
        m_leftButton->setObjectName(QStringLiteral("LeftButton"));
        m_rightButton = new QPushButton(this);
        m_rightButton->setObjectName(QStringLiteral("RightButton"));
        connect(m_leftButton, &QPushButton::clicked, this, &CentralWidget::leftButtonClicked);
        connect(m_rightButton, &QPushButton::clicked, this, &CentralWidget::rightButtonClicked);
    }
}

CentralWidget::~CentralWidget() = default;

void CentralWidget::hideMenu()
{
    m_menuDialog->hide();
}

bool CentralWidget::confirm(const QString &text)
{
    return ask(m_confirmDialog, text);
}

bool CentralWidget::confirmDestructive(const QString &text)
{
    // Built on first use with destructive set, because that flag is fixed for the dialog's life;
    // later questions reuse this dialog.
    if (!m_warningDialog)
        m_warningDialog = new ConfirmDialog(this, true);
    return ask(m_warningDialog, text);
}

// The text and the place are set before exec(), which blocks until the user answers; any result
// other than Accepted, such as Escape, counts as no.
bool CentralWidget::ask(ConfirmDialog *dialog, const QString &text)
{
    dialog->setText(text);
    dialog->placeOn(this);
    return dialog->exec() == QDialog::Accepted;
}

int CentralWidget::getWidth() const
{
    return width();
}

int CentralWidget::getHeight() const
{
    return height();
}

void CentralWidget::refresh()
{
    qCritical() << "CENTRAL REFRESH";
}

void CentralWidget::layoutButtons()
{
    if (!m_hasButtons)
        return;
    // Both buttons take the taller size hint and half the width each; e.g. a 480-wide screen puts
    // the left one at x 0 and the right one at x 240, both 240 wide.
    const int h = qMax(m_leftButton->sizeHint().height(), m_rightButton->sizeHint().height());
    const int half = width() / 2;
    m_leftButton->setGeometry(0, height() - h, half, h);
    m_rightButton->setGeometry(half, height() - h, half, h);
}

QAbstractButton *CentralWidget::goBackButton() const
{
    // Searched by object name among all this screen's descendants; null when none is named
    // BackButton.
    return findChild<QAbstractButton *>(QStringLiteral("BackButton"));
}

bool CentralWidget::refreshFromKeys()
{
    auto *button = findChild<QAbstractButton *>(QStringLiteral("RefreshButton"));
    // A hidden Refresh button counts as absent and the menu is searched next; a shown but disabled
    // one still returns true.
    if (button && !button->isHidden()) {
        // A disabled button means a refresh is under way, and the key waits for it as a finger does.
        if (button->isEnabled())
            button->click();
        return true;
    }
    MenuListWidget *menu = m_menuDialog->menuList();
    // A null menu list ends the loop at once and gives false; otherwise the first row whose
    // entry's action is Refresh is clicked.
    for (int row = 0; menu && row < menu->rowCount(); ++row) {
        const Menu *entry = menu->entry(uint(row));
        if (entry && entry->action() == MenuListWidget::Refresh) {
            menu->handleMenuClick(uint(row));
            return true;
        }
    }
    return false;
}

void CentralWidget::handleMenuButton()
{
    // Placed before it is shown, so it opens in its spot for the screen's present size.
    m_menuDialog->place();
    m_menuDialog->show();
}

void CentralWidget::handleBackButton()
{
    GUIController::instance()->goBack();
}

void CentralWidget::leftButtonClicked()
{
}

void CentralWidget::rightButtonClicked()
{
}

void CentralWidget::paintEvent(QPaintEvent *)
{
    // Loaded once for every screen, on the first paint, and drawn unscaled at the top-left over
    // white; the style then paints any style-sheet background on top.
    static const QPixmap background(QStringLiteral(":/images/background.png"));
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawPixmap(0, 0, background);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void CentralWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Open dialogs are placed again on each resize so they stay centred on the new size; the
    // warning dialog may still be null, hence the check.
    if (m_menuDialog->isVisible())
        m_menuDialog->place();
    for (ConfirmDialog *dialog : {m_confirmDialog, m_warningDialog}) {
        if (dialog && dialog->isVisible())
            dialog->placeOn(this);
    }
    layoutButtons();
}
