// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clickablelabel.h"

#include "accessiblefactory.h"
#include "focusframe.h"
#include "keyboardnavigator.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

ClickableLabel::ClickableLabel(QWidget *parent) : QLabel(parent)
{
    AccessibleFactory::install();
}

ClickableLabel::~ClickableLabel() = default;

void ClickableLabel::mousePressEvent(QMouseEvent *event)
{
    // Accepting the press makes the label take the mouse, so it also gets the release that decides
    // the click.
    event->accept();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // A release after dragging off the label gives no click.
    if (rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

void ClickableLabel::keyPressEvent(QKeyEvent *event)
{
    const bool press =
        event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space;
    // Keypad Enter carries KeypadModifier, which the mask removes; any other modifier, e.g.
    // Ctrl+Space, goes to QLabel as an unhandled key.
    if (!press || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QLabel::keyPressEvent(event);
        return;
    }
    event->accept();
    // A held key sends auto-repeats that are accepted but click only once.
    if (!event->isAutoRepeat())
        Q_EMIT clicked();
}

void ClickableLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    // The frame goes over the label's own painting, and only when KeyboardNavigator reports
    // keyboard use, so a tap leaves no frame.
    if (hasFocus() && KeyboardNavigator::isKeyboardInUse()) {
        QPainter painter(this);
        paintFocusFrame(&painter, rect());
    }
}
