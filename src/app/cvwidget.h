// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tab.h"

#include <QMainWindow>

#include <memory>

namespace Ui {
class CVMainWindow;
}

// The top-level window. It pauses the background refresh while it is not active and resumes it on the tab
// that was being refreshed, and keeps its place in the settings for the next start.
class CVWidget final : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CVWidget)

public:
    explicit CVWidget(QWidget *parent = nullptr);
    ~CVWidget() override;

    Tab rememberedTab() const { return m_rememberedTab; }
    // Shows the window where the last run left it, clamped to the screens there are now; maximised as on the
    // first start when nothing usable was kept.
    void showAtStoredPlace();

    // The application-wide and the window's own style sheets.
    static QString applicationStyleSheet();
    static QString windowStyleSheet();

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Hands the current place to the settings, which the end of the run saves.
    void rememberPlace();

    std::unique_ptr<Ui::CVMainWindow> m_ui;
    Tab m_rememberedTab = Tab::None;
};
