// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kineticmotion.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace {

int decelerated(int value)
{
    // The value is limited to MaxSpeed, then moved one pixel towards zero: 70 becomes 63, -1
    // becomes 0, and 0 stays 0.
    value = qBound(-KineticMotion::MaxSpeed, value, KineticMotion::MaxSpeed);
    return value > 0 ? value - 1 : (value < 0 ? value + 1 : 0);
}

} // namespace

QPoint KineticMotion::decelerate()
{
    // Each axis slows on its own, so a diagonal coast stops on its slower axis first.
    m_speed = QPoint(decelerated(m_speed.x()), decelerated(m_speed.y()));
    return m_speed;
}

void KineticMotion::replayTap(QWidget *target, const QPoint &pressPosition, const QMouseEvent *release,
                              QList<const QEvent *> *ignored)
{
    auto *press = new QMouseEvent(QEvent::MouseButtonPress, QPointF(pressPosition),
                                  target->mapToGlobal(QPointF(pressPosition)), Qt::LeftButton, Qt::LeftButton,
                                  Qt::NoModifier);
    // The release is cloned because a posted event is deleted after delivery. The press is posted
    // first, so the two arrive in order.
    QEvent *copy = release->clone();
    *ignored << press << copy;
    QCoreApplication::postEvent(target, press);
    QCoreApplication::postEvent(target, copy);
}
