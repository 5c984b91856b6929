// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QBasicTimer>
#include <QObject>

class Flickable;

// Drives a coasting Flickable: one tick every interval until it stops.
class FlickableTicker final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FlickableTicker)

public:
    explicit FlickableTicker(Flickable *flickable);

    void start(int interval);
    void stop();
    bool isActive() const;

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    Flickable *m_flickable;
    QBasicTimer m_timer;
};
