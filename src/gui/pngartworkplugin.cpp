// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pngartworkplugin.h"

#include <QImage>
#include <QImageReader>

namespace {

// Set while the handler reads, so that the inner reader, which asks the plugin for "png" too, falls through
// to Qt's built-in handler instead of coming back here.
thread_local bool t_reading = false;

bool startsLikePng(QIODevice *device)
{
    return device && device->isReadable() && device->peek(8) == QByteArrayView("\x89PNG\r\n\x1a\n", 8);
}

class PngArtworkHandler final : public QImageIOHandler
{
public:
    bool canRead() const override
    {
        if (!startsLikePng(device()))
            return false;
        setFormat("png");
        return true;
    }

    bool read(QImage *image) override
    {
        t_reading = true;
        QImageReader reader(device(), "png");
        reader.setAutoDetectImageFormat(false);
        const bool ok = reader.read(image);
        t_reading = false;
        return ok;
    }
};

} // namespace

QImageIOPlugin::Capabilities PngArtworkPlugin::capabilities(QIODevice *device, const QByteArray &format) const
{
    // Anything else named .png goes on to Qt's detection by content, as it would without this plugin.
    if (t_reading || format != "png" || !startsLikePng(device))
        return {};
    return CanRead;
}

QImageIOHandler *PngArtworkPlugin::create(QIODevice *device, const QByteArray &format) const
{
    auto *handler = new PngArtworkHandler;
    handler->setDevice(device);
    handler->setFormat(format);
    return handler;
}
