// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <QtPlugin>

Q_IMPORT_PLUGIN(PngArtworkPlugin)

class TestPngArtworkPlugin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsArtworkAlone_data();
    void readsArtworkAlone();
    void otherContentNamedPngStillReads();

private:
    static bool imagePluginMapped();
};

bool TestPngArtworkPlugin::imagePluginMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

void TestPngArtworkPlugin::readsArtworkAlone_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("opaque background") << QStringLiteral(":/images/background.png");
    QTest::newRow("box with transparency") << QStringLiteral(":/images/quote_box_green.png");
    QTest::newRow("tab icon") << QStringLiteral(":/images/icons/cotations_h.png");
}

// The same pixels as Qt's own PNG handler, and no installed image-format plugin loaded on the way, through
// both ways the client reads its artwork: pixmaps by file name and style sheets' url().
void TestPngArtworkPlugin::readsArtworkAlone()
{
    QFETCH(QString, path);
    QImageReader builtIn(path, "png");
    builtIn.setAutoDetectImageFormat(false);
    const QImage expected = builtIn.read();
    QVERIFY2(!expected.isNull(), qPrintable(builtIn.errorString()));

    QCOMPARE(QImage(path), expected);
    QCOMPARE(QPixmap(path).toImage().convertToFormat(expected.format()), expected);
    QVERIFY(!imagePluginMapped());
}

void TestPngArtworkPlugin::otherContentNamedPngStillReads()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("really-a-bmp.png"));
    QImage image(7, 5, QImage::Format_RGB32);
    image.fill(qRgb(0x12, 0x34, 0x56));
    QVERIFY(image.save(path, "BMP"));

    const QImage read(path);
    QCOMPARE(read.size(), image.size());
    QCOMPARE(read.pixel(3, 2), image.pixel(3, 2));
}

QTEST_MAIN(TestPngArtworkPlugin)
#include "tst_pngartworkplugin.moc"
