// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clientapplication.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QtTest>

// What the installed desktop entry and icon theme rely on: launchers match the window to
// ch.calvento.Calvento.desktop by the desktop file name (Wayland) or by the window class, which is the
// application name (X11), and the window shows the same logo as the theme's icon.
class TestClientApplication final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void desktopNames()
    {
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("ch.calvento.Calvento"));
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Calvento"));
    }

    void windowIcon_data()
    {
        QTest::addColumn<int>("size");
        for (const int size : {16, 24, 32, 48, 64})
            QTest::addRow("%d", size) << size;
    }

    void windowIcon()
    {
        QFETCH(int, size);
        const QImage drawn = QImage(QStringLiteral(":/images/appicon/%1.png").arg(size))
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(drawn.size(), QSize(size, size));
        // A rounded square: clear corners, an opaque middle.
        QCOMPARE(qAlpha(drawn.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(drawn.pixel(size / 2, size / 2)), 255);

        // Each size is its own picture, not another size scaled.
        const QIcon icon = QGuiApplication::windowIcon();
        QVERIFY(icon.availableSizes().contains(QSize(size, size)));
        QCOMPARE(
            icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
            drawn);
    }
};

int main(int argc, char *argv[])
{
    ClientApplication client(argc, argv);
    TestClientApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_clientapplication.moc"
