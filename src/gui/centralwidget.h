// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class ConfirmDialog;
class MenuDialog;
class QAbstractButton;
class QPushButton;

// Base class of every screen: the background, the screen menu, the confirmation dialog and, for screens that
// ask for them, a left and a right button along the bottom edge.
class CentralWidget : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CentralWidget)

public:
    explicit CentralWidget(QWidget *parent = nullptr, bool hasButtons = false);
    ~CentralWidget() override;

    virtual void hideMenu();
    // Runs the confirmation dialog with this text; true only when the user pressed Ok.
    virtual bool confirm(const QString &text);
    // The same for a question whose Ok throws data away: Cancel is the answer Enter gives.
    bool confirmDestructive(const QString &text);
    virtual int getWidth() const;
    virtual int getHeight() const;
    virtual void refresh();
    virtual void layoutButtons();

    // The button that leaves the screen backwards, which the back keys press; none on a tab's first screen.
    virtual QAbstractButton *goBackButton() const;
    // Refreshes as the screen's Refresh button or menu entry does; false when the screen has neither.
    virtual bool refreshFromKeys();

    MenuDialog *menuDialog() const { return m_menuDialog; }
    ConfirmDialog *confirmDialog() const { return m_confirmDialog; }
    // The dialog of the questions whose Ok throws data away; null until the first one.
    ConfirmDialog *warningDialog() const { return m_warningDialog; }
    QPushButton *leftButton() const { return m_leftButton; }
    QPushButton *rightButton() const { return m_rightButton; }

public Q_SLOTS:
    void handleMenuButton();
    void handleBackButton();
    virtual void leftButtonClicked();
    virtual void rightButtonClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    MenuDialog *m_menuDialog = nullptr;
    bool ask(ConfirmDialog *dialog, const QString &text);

    ConfirmDialog *m_confirmDialog = nullptr;
    ConfirmDialog *m_warningDialog = nullptr;
    bool m_hasButtons = false;
    QPushButton *m_leftButton = nullptr;
    QPushButton *m_rightButton = nullptr;
};
