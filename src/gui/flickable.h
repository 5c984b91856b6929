// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>

#include <memory>

class QEvent;
class QMouseEvent;
class QWidget;
class FlickableTicker;
struct FlickableData;

// Turns mouse events into kinetic scrolling (see KineticMotion). A tap that is no drag reaches the target
// widget again as a synthesised press/release pair, which the handlers let through unaccepted.
class Flickable
{
public:
    enum FlickState { Steady = 0, Pressed = 1, ManualScroll = 2, AutoScroll = 3, Stop = 4 };

    // How often a drag's speed is sampled, in milliseconds; the coast starts at a quarter of the last sample.
    static constexpr int SampleInterval = 100;

    Flickable();
    virtual ~Flickable();
    Flickable(const Flickable &) = delete;
    Flickable &operator=(const Flickable &) = delete;

    void setThreshold(int threshold);
    int threshold() const;
    void setAcceptMouseClick(QWidget *target);
    void handleMousePress(QMouseEvent *event);
    void handleMouseMove(QMouseEvent *event);
    void handleMouseRelease(QMouseEvent *event);
    // Sets the remembered offset directly (restore, keys) without scrolling.
    void setOffset(const QPoint &offset);
    void setOffsetY(int y);
    // Ends a coast at once (the wheel or a key took over); a finger's states are left alone.
    void stopMotion();
    // Lets go of the gesture under way (a press, a drag or a stopped coast) without a tap: something else,
    // such as a menu that opened under the finger, takes the rest of it.
    void releaseTouch();
    // Stops the motion for good; a disabled flickable ignores every event.
    void disable();
    bool isEnabled() const;

    FlickState state() const;
    QPoint speed() const;
    bool isTicking() const;
    // A finger is down on the content: a press that may still become a drag, a drag, or a stopped coast.
    bool isTouched() const;

protected:
    virtual QPoint scrollOffset() const = 0;
    virtual void setScrollOffset(const QPoint &offset) = 0;
    // Forgets a synthesised event that the owner swallowed without passing it on.
    void dropIgnored(QEvent *event);

private:
    friend class FlickableTicker;
    void tick();

    bool m_enabled = true;
    std::unique_ptr<FlickableData> d;
};
