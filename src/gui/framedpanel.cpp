// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "framedpanel.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

void paintFramedPanel(QWidget *panel)
{
    QPainter painter(panel);
    QStyleOption option;
    option.initFrom(panel);
    // PE_Widget draws the background that the panel's style sheet sets; option carries the panel's
    // state and palette.
    panel->style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, panel);
    painter.setPen(Qt::black);
    // With a one-pixel pen, drawRect covers one pixel past the right and bottom edges, so the
    // rectangle is made one pixel smaller each way.
    painter.drawRect(panel->rect().adjusted(0, 0, -1, -1));
}
