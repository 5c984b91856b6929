#pragma once

class QWidget;

// Paints a pop-up panel: the background its style sheet gives, framed by a one-pixel black line.
void paintFramedPanel(QWidget *panel);
