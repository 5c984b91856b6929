// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "centralwidget.h"
#include "listid.h"

#include <QPixmap>

class ChartPeriod;
class QLabel;

// The full-screen chart of one instrument, one image per orientation, for a chosen period.
class QuoteChartWidget final : public CentralWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QuoteChartWidget)

public:
    QuoteChartWidget(ListId listId, uint index, QWidget *parent = nullptr);
    ~QuoteChartWidget() override;

    void displayChart(bool landscape, int width, int height);
    void setPeriod(const ChartPeriod *period);
    const ChartPeriod *period() const { return m_period; }
    QString key() const { return m_key; }
    bool isLandscape() const { return width() > height(); }
    const QPixmap &chart(bool landscape) const { return landscape ? m_landscape : m_portrait; }
    void refresh() override;
    QAbstractButton *goBackButton() const override;

public Q_SLOTS:
    void updateQuoteChartWidget();
    void leftButtonClicked() override;
    void rightButtonClicked() override;

    // The chart as a screen reader finds it: an image named with the instrument, period and orientation.
    QLabel *image() const { return m_image; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void checkOrientation();
    void showImage();

    ListId m_listId;
    uint m_index;
    QString m_key;
    const ChartPeriod *m_period;
    QPixmap m_portrait;
    QPixmap m_landscape;
    bool m_portraitRequested = false;
    bool m_landscapeRequested = false;
    QString m_instrument;
    QLabel *m_image = nullptr;
};
