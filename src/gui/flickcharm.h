// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QBasicTimer>
#include <QHash>
#include <QObject>

class QWheelEvent;
class QWidget;
struct FlickCharmRecord;

// Kinetic finger scrolling for scroll areas (the article view): an event filter on the viewport that turns
// drags into scrolling and coasts after a fling. The wheel scrolls too, and stops a coast.
class FlickCharm final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FlickCharm)

public:
    explicit FlickCharm(QObject *parent = nullptr);
    ~FlickCharm() override;

    void activateOn(QWidget *widget);
    void deactivateFrom(QWidget *widget);

    bool eventFilter(QObject *object, QEvent *event) override;

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    bool handleWheel(FlickCharmRecord *record, QWheelEvent *event);

    QHash<QWidget *, FlickCharmRecord *> m_records;
    QBasicTimer m_ticker;
};
