// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Paints a pop-up panel: the background its style sheet gives, framed by a one-pixel black line.
void paintFramedPanel(QWidget *panel);
