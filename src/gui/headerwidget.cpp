// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "headerwidget.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

// Only the two header images are loaded here; the layout is created empty.
HeaderWidget::HeaderWidget(QWidget *parent)
    : QWidget(parent), m_header(QStringLiteral(":/images/header.png")),
      m_headerEmpty(QStringLiteral(":/images/header_empty.png"))
{
    setObjectName(QStringLiteral("HeaderWidget"));
    resize(400, 300);
    setWindowTitle(tr("Form"));
    setStyleSheet(QStringLiteral("QLabel#HeaderLabel\n{\n\tbackground-image: url(:/images/header.png);\n\t"
                                 "background-repeat: no-repeat;\n\tborder-bottom: 1px solid black;\n}"));
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
}

HeaderWidget::~HeaderWidget() = default;

void HeaderWidget::paintEvent(QPaintEvent *)
{
    // The header image sits at the left, and the filler is repeated to the right edge. With a
    // 100-pixel header, a 20-pixel filler and a 150-pixel widget, fillers go at 100, 120 and 140,
    // and the last one is cut off.
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_header);
    int x = m_header.width();
    // The width test ends the loop when the filler image has no width.
    while (x < width() && m_headerEmpty.width() > 0) {
        painter.drawPixmap(x, 0, m_headerEmpty);
        x += m_headerEmpty.width();
    }
    QStyleOption option;
    option.initFrom(this);
    // PE_Widget paints what the style sheet sets for this widget, on top of the images.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void HeaderWidget::mousePressEvent(QMouseEvent *event)
{
    // Accepting the press makes the matching release come to this widget.
    event->accept();
}

void HeaderWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // A release outside the widget, after dragging off it, is no click.
    if (rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}
