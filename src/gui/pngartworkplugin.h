// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImageIOPlugin>

// Reads PNG files through Qt's own PNG handler, found by the ".png" suffix. Without a plugin for that suffix,
// Qt 6.4 asks every installed image-format plugin whether it reads "png" before it tries its built-in
// handler, and so loads all of them (with libtiff, libwebp, libmng) at the first image of the start screen.
// Registered as a static plugin by the application.
class PngArtworkPlugin final : public QImageIOPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "pngartworkplugin.json")
    Q_DISABLE_COPY_MOVE(PngArtworkPlugin)

public:
    PngArtworkPlugin() = default;

    Capabilities capabilities(QIODevice *device, const QByteArray &format) const override;
    QImageIOHandler *create(QIODevice *device, const QByteArray &format = QByteArray()) const override;
};
