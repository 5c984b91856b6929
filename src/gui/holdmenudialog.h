// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "menudialog.h"

#include <QPoint>

class HoldMenuListWidget;

// The menu of a held row, opened next to the finger.
class HoldMenuDialog final : public MenuDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HoldMenuDialog)

public:
    explicit HoldMenuDialog(CentralWidget *screen);
    ~HoldMenuDialog() override;

    // Rebuilds the menu for the row and places the dialog at the finger (a position in the screen).
    void setQuote(uint index, const QPoint &position);
    uint index() const { return m_index; }
    QPoint position() const { return m_position; }

    QRect preferredGeometry() const override;

private:
    uint m_index = 0;
    QPoint m_position;
};
