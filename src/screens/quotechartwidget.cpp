#include "quotechartwidget.h"

#include "chartperiod.h"
#include "dataprovider.h"
#include "menudialog.h"
#include "networkcontroller.h"
#include "quote.h"
#include "quotechartmenulistwidget.h"
#include "quotelist.h"

#include <QDebug>
#include <QPainter>
#include <QPushButton>

QuoteChartWidget::QuoteChartWidget(uint listId, uint index, QWidget *parent)
    : CentralWidget(parent, true), m_listId(listId), m_index(index), m_period(ChartPeriod::oneDay())
{
    setObjectName(QStringLiteral("QuoteChartWidget"));
    Quote quote;
    if (QuoteList *list = DataProvider::instance()->getQuoteList(int(listId));
        list && list->copyDataTo(int(index), quote))
        m_key = quote.key();
    leftButton()->setText(tr("Menu"));
    rightButton()->setText(tr("back"));
    menuDialog()->setMenuList(new QuoteChartMenuListWidget(this));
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

void QuoteChartWidget::displayChart(bool landscape, int width, int height)
{
    qDebug() << "QuoteChartWidget::displayChart():sendChartRequest" << width << "-" << height;
    NetworkController::instance()->sendChartRequest(true, m_key, width, height, landscape ? 2 : 1,
                                                    m_period->frequency(), m_period->period());
}

void QuoteChartWidget::checkOrientation()
{
    if (width() == height())
        return;
    const bool landscape = isLandscape();
    bool &requested = landscape ? m_landscapeRequested : m_portraitRequested;
    if (requested)
        return;
    requested = true;
    const int buttonRow = leftButton()->sizeHint().height();
    displayChart(landscape, width(), height() - buttonRow);
}

void QuoteChartWidget::setPeriod(const ChartPeriod *period)
{
    if (period && period != m_period) {
        m_period = period;
        m_portraitRequested = false;
        m_landscapeRequested = false;
        checkOrientation();
    }
    update();
}

void QuoteChartWidget::updateQuoteChartWidget()
{
    const bool landscape = isLandscape();
    const QByteArray bytes = DataProvider::instance()->getChart(m_key, landscape ? 2 : 1);
    if (!bytes.isEmpty()) {
        qDebug() << "Before QuoteChartWidget::paintEvent()loadFromData";
        (landscape ? m_landscape : m_portrait).loadFromData(bytes);
        qDebug() << "After QuoteChartWidget::paintEvent()loadFromData";
    }
    update();
}

void QuoteChartWidget::resizeEvent(QResizeEvent *event)
{
    CentralWidget::resizeEvent(event);
    checkOrientation();
}

void QuoteChartWidget::paintEvent(QPaintEvent *event)
{
    CentralWidget::paintEvent(event);
    QPainter painter(this);
    const QPixmap &pixmap = chart(isLandscape());
    if (!pixmap.isNull()) {
        painter.drawPixmap(0, 0, pixmap);
        return;
    }
    painter.setPen(Qt::black);
    painter.drawText(rect(), Qt::AlignCenter, tr("loading"));
}
