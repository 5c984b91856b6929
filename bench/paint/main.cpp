// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

// One paint of a screenful of rows, from a list of the given length. Run under callgrind and compare the
// instruction counts of paintOnce() for a short and a long list (see README.md).

#include "flickablelistwidget.h"
#include "list.h"
#include "listitemdelegate.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

class TextDelegate final : public ListItemDelegate<List<QString>, QString>
{
public:
    using ListItemDelegate::ListItemDelegate;
    int rowHeight() const override { return 50; }

protected:
    void paintItem() override { m_painter->drawText(m_row.adjusted(10, 0, 0, 0), Qt::AlignVCenter, *m_item); }
};

Q_NEVER_INLINE void paintOnce(FlickableListWidget &list, QImage &target)
{
    QPainter painter(&target);
    list.render(&painter);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int rows = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10;

    List<QString> items;
    for (int i = 0; i < rows; ++i)
        items.append(new QString(QStringLiteral("Instrument %1").arg(i)));
    TextDelegate delegate(&items);
    FlickableListWidget list;
    list.setDelegate(&delegate);
    list.resize(480, 400); // eight rows on screen, ten painted
    list.updateList();

    QImage target(list.size(), QImage::Format_ARGB32_Premultiplied);
    paintOnce(list, target); // warms up fonts and caches
    target.fill(Qt::white);
    paintOnce(list, target);
    std::printf("painted %d rows of a list of %d\n", qMin(rows, 10), rows);
    return 0;
}
