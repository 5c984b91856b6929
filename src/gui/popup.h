// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QWidget>

class CentralWidget;
class PopupListWidget;

// A centred popup choice over the active window; a tap on an entry closes it.
class Popup final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Popup)

public:
    static constexpr int MinimumWidth = 200;
    static constexpr int EntryHeight = 50;

    explicit Popup(CentralWidget *screen);
    ~Popup() override;

    void setList(PopupListWidget *list);
    PopupListWidget *list() const;

    QSize preferredSize() const;
    // Moves the popup to the centre of the active window.
    void place();

public Q_SLOTS:
    void handleMenuClick(uint index);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    CentralWidget *m_screen;
    QPointer<PopupListWidget> m_list;
};
