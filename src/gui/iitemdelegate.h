#pragma once

#include <QRect>
#include <QStyle>

class QPainter;

// Paints the rows of a flickable list.
class IItemDelegate
{
public:
    virtual ~IItemDelegate() = default;

    virtual void paint(QPainter *painter, const QRect &row, uint index, const QStyle::State &state) = 0;
    // Pixels per row; the width of one entry for a horizontal list.
    virtual int rowHeight() const = 0;
    virtual int count() const = 0;
};
