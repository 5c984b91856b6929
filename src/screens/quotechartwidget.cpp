// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quotechartwidget.h"

#include "chartperiod.h"
#include "dataprovider.h"
#include "iitemdelegate.h"
#include "menudialog.h"
#include "networkcontroller.h"
#include "quote.h"
#include "quotechartmenulistwidget.h"
#include "quotelist.h"

#include <QDebug>
#include <QLabel>
#include <QPushButton>

// The key and the spoken instrument name are copied from the list entry. If the list is missing or
// the index holds no quote, both stay empty. The chart starts with the one-day period.
QuoteChartWidget::QuoteChartWidget(ListId listId, uint index, QWidget *parent)
    : CentralWidget(parent, true), m_listId(listId), m_index(index), m_period(ChartPeriod::oneDay())
{
    setObjectName(QStringLiteral("QuoteChartWidget"));
    Quote quote;
    if (QuoteList *list = DataProvider::instance()->getQuoteList(listId);
        list && list->copyDataTo(int(index), quote)) {
        m_key = quote.key();
        m_instrument = IItemDelegate::spokenText({quote.symbol(), quote.name()});
    }
    // The left button opens the menu and the right one goes back, as the click handlers below do.
    leftButton()->setText(tr("Menu"));
    rightButton()->setText(tr("back"));
    menuDialog()->setMenuList(new QuoteChartMenuListWidget(this));
    // The chart is shown by a label, which a screen reader takes for an image once it holds one.
    m_image = new QLabel(this);
    m_image->setObjectName(QStringLiteral("ChartImage"));
    // Mouse events pass through the label to the widget below it.
    m_image->setAttribute(Qt::WA_TransparentForMouseEvents);
    showImage();
}

QuoteChartWidget::~QuoteChartWidget() = default;

QAbstractButton *QuoteChartWidget::goBackButton() const
{
    return rightButton();
}

void QuoteChartWidget::leftButtonClicked()
{
    handleMenuButton();
}

void QuoteChartWidget::rightButtonClicked()
{
    handleBackButton();
}

void QuoteChartWidget::refresh()
{
    updateQuoteChartWidget();
}

// Orientation is sent as 2 for landscape and 1 for portrait, the same codes updateQuoteChartWidget
// uses to fetch the image.
void QuoteChartWidget::displayChart(bool landscape, int width, int height)
{
    qDebug() << "QuoteChartWidget::displayChart():sendChartRequest" << width << "-" << height;
    NetworkController::instance()->sendChartRequest(true, m_key, width, height, landscape ? 2 : 1,
                                                    m_period->frequency(), m_period->period());
}

// A square size is neither orientation, so nothing is requested. Each orientation is requested at
// most once per period; setPeriod clears the flags.
void QuoteChartWidget::checkOrientation()
{
    if (width() == height())
        return;
    const bool landscape = isLandscape();
    bool &requested = landscape ? m_landscapeRequested : m_portraitRequested;
    if (requested)
        return;
    requested = true;
    // The button row's height is taken off the request, so a 480 by 800 portrait screen with a
    // 60-pixel row asks for 480 by 740.
    const int buttonRow = leftButton()->sizeHint().height();
    displayChart(landscape, width(), height() - buttonRow);
}

void QuoteChartWidget::setPeriod(const ChartPeriod *period)
{
    // A null or unchanged period requests nothing but still refreshes the label. A new one clears
    // both flags and requests the current orientation. The old images stay until new bytes arrive.
    if (period && period != m_period) {
        m_period = period;
        m_portraitRequested = false;
        m_landscapeRequested = false;
        checkOrientation();
    }
    showImage();
}

void QuoteChartWidget::updateQuoteChartWidget()
{
    const bool landscape = isLandscape();
    // Empty bytes leave the current image of this orientation as it was.
    const QByteArray bytes = DataProvider::instance()->getChart(m_key, landscape ? 2 : 1);
    if (!bytes.isEmpty()) {
        qDebug() << "Before QuoteChartWidget::paintEvent()loadFromData";
        (landscape ? m_landscape : m_portrait).loadFromData(bytes);
        qDebug() << "After QuoteChartWidget::paintEvent()loadFromData";
    }
    showImage();
}

void QuoteChartWidget::showImage()
{
    const bool landscape = isLandscape();
    const QPixmap &pixmap = chart(landscape);
    // Until an image is loaded, the label shows centred loading text instead.
    if (pixmap.isNull()) {
        m_image->setAlignment(Qt::AlignCenter);
        m_image->setText(tr("loading"));
    } else {
        m_image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_image->setPixmap(pixmap);
    }
    // The accessible name is built on every call, so it follows period and orientation changes.
    m_image->setAccessibleName(IItemDelegate::spokenText(
        {tr("chart"), m_instrument, QuoteChartMenuListWidget::periodName(m_period->action()),
         landscape ? tr("landscape") : tr("portrait")}));
}

void QuoteChartWidget::resizeEvent(QResizeEvent *event)
{
    CentralWidget::resizeEvent(event);
    // The image fills the width above the button row. Its height never drops below 0.
    m_image->setGeometry(0, 0, width(), qMax(0, height() - leftButton()->sizeHint().height()));
    // The resize can switch orientation, so the chart for the new shape is requested and shown.
    checkOrientation();
    showImage();
}
