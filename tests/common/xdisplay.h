// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLibrary>
#include <QProcess>
#include <QSize>
#include <QString>

// A private X display (Xvfb) for a client started as its own process, and the user at it: pointer, wheel
// and keys through the XTest extension. Xlib and XTest are loaded at run time, so the build needs no X
// development files; a machine without them, or without Xvfb, gives an invalid display and tests skip.
class XDisplay final
{
public:
    explicit XDisplay(const QSize &size = QSize(800, 480));
    ~XDisplay();
    XDisplay(const XDisplay &) = delete;
    XDisplay &operator=(const XDisplay &) = delete;

    bool isValid() const { return m_display; }
    // Why the display is not valid.
    QString errorString() const { return m_error; }
    // The DISPLAY value for the client, ":97" for example.
    QString name() const { return m_name; }

    // The client built beside the tests (build/src/calvento); empty when it is not built.
    static QString clientBinary();
    // The environment of a client on this display, English, with its settings and data under home.
    QProcessEnvironment clientEnvironment(const QString &home) const;
    // The settings file such a client reads, its folder made.
    static QString clientSettingsPath(const QString &home);

    void click(int x, int y);
    // The left button pressed at a place, and let go where the pointer is then: a finger held between them.
    void press(int x, int y);
    void release();
    void moveTo(int x, int y);
    // Wheel notches at the pointer, away from the user when positive.
    void wheel(int notches);
    // The colour shown at a place of the screen, "#rrggbb" (ImageMagick's import reads it); empty when it
    // cannot be read.
    QString colourAt(int x, int y) const;
    // A key with its modifiers, in Xlib's key names joined by "+": "ctrl+2", "F5", "Down", "Return".
    bool key(const QString &keys);

private:
    using OpenFn = void *(*)(const char *);
    using DisplayFn = int (*)(void *);
    using MotionFn = int (*)(void *, int, int, int, unsigned long);
    using ButtonFn = int (*)(void *, unsigned int, int, unsigned long);
    using KeyFn = int (*)(void *, unsigned int, int, unsigned long);
    using StringToKeysymFn = unsigned long (*)(const char *);
    using KeysymToKeycodeFn = unsigned char (*)(void *, unsigned long);

    void button(unsigned int button);

    QProcess m_server;
    QString m_name;
    QString m_error;
    QLibrary m_x11;
    QLibrary m_xtst;
    OpenFn m_open = nullptr;
    DisplayFn m_flush = nullptr;
    DisplayFn m_close = nullptr;
    MotionFn m_motion = nullptr;
    ButtonFn m_button = nullptr;
    KeyFn m_key = nullptr;
    StringToKeysymFn m_keysym = nullptr;
    KeysymToKeycodeFn m_keycode = nullptr;
    void *m_display = nullptr;
};
