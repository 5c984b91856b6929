// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// The banner above the tab bar; a tap shows or hides the tab bar.
class HeaderWidget final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HeaderWidget)

public:
    explicit HeaderWidget(QWidget *parent = nullptr);
    ~HeaderWidget() override;

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPixmap m_header;
    QPixmap m_headerEmpty;
};
