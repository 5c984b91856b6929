// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quotedetailswidget.h"

#include "cellplacement.h"
#include "chartperiod.h"
#include "clickablelabel.h"
#include "dataprovider.h"
#include "endpointcatalogue.h"
#include "guicontroller.h"
#include "holdmenulistwidget.h"
#include "iitemdelegate.h"
#include "keyboardnavigator.h"
#include "mainwidget.h"
#include "menudialog.h"
#include "networkcontroller.h"
#include "quotedetailslistdelegate.h"
#include "quotedetailslistwidget.h"
#include "quotedetailsmenulistwidget.h"
#include "quotelist.h"
#include "statuswidget.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The status bar of the frame the screen is shown in.
StatusWidget *statusBar(const QWidget *screen)
{
    // Returns null while the screen's parent is not a MainWidget. Callers then skip the market
    // text.
    auto *frame = qobject_cast<MainWidget *>(screen->parentWidget());
    return frame ? frame->statusWidget() : nullptr;
}

// The object name ties the label to the style sheet's selectors. For example, "SymbolText" gets
// 18px bold.
QLabel *makeLabel(const QString &name, const QString &text, QWidget *parent,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(alignment);
    return label;
}

} // namespace

// The quote list pointer is looked up once, here. Every later copy of the row reads from it.
QuoteDetailsWidget::QuoteDetailsWidget(ListId listId, uint index, QWidget *parent)
    : CentralWidget(parent), m_listId(listId), m_index(index),
      m_list(DataProvider::instance()->getQuoteList(listId)), m_state(listId, index),
      m_greenBox(QStringLiteral(":/images/details_big_green_box.png")),
      m_redBox(QStringLiteral(":/images/details_big_red_box.png")),
      m_grayBox(QStringLiteral(":/images/details_big_gray_box.png")),
      m_tradeOnline(QStringLiteral(":/images/details_tradeit_online.png")),
      m_tradeTransparent(QStringLiteral(":/images/details_tradeit_online_transparent.png")),
      m_greenPen(QColor(22, 61, 28)), m_whitePen(Qt::white), m_grayPen(Qt::gray)
{
    setObjectName(QStringLiteral("QuoteDetailsWidget"));
    setWindowTitle(tr("Form"));
    // Sets the white background with its image, and the label fonts by object name.
    setStyleSheet(QStringLiteral(
        "QWidget#QuoteDetailsWidget\n{\n\tbackground-color: white;\n\tbackground-image: "
        "url(:/images/background.png);\n\tbackground-repeat: no-repeat;\n}\n\nQLabel\n{\n\tcolor: "
        "black;\n}\n\nQLabel#SymbolText, QLabel#LastText\n{\n\tfont-size: 18px;\n\tfont-weight: "
        "bold;\n\tpadding-left: 5px;\n\tpadding-right: 5px;\n}\n\nQLabel#NameText, "
        "QLabel#LastTimeText\n{\n\tfont-size: 16px;\n\tmargin-bottom: 10px;\n\tpadding-left: "
        "5px;\n\tpadding-right: 5px;\n}"));
    // This font is used only for the two figures painted inside the change box.
    m_font.setFamily(QStringLiteral("Arial"));
    m_font.setPixelSize(16);
    m_font.setBold(true);

    // The outer layout is stacked top to bottom: header lines, the stretched middle with the
    // table, then the button row.
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("VerticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *top = new QVBoxLayout;
    top->setObjectName(QStringLiteral("TopVerticalLayout"));
    top->setSpacing(0);
    auto *line1 = new QHBoxLayout;
    line1->setObjectName(QStringLiteral("HorizontalLayout1"));
    m_symbolText = makeLabel(QStringLiteral("SymbolText"), tr("Symbol"), this);
    m_lastText =
        makeLabel(QStringLiteral("LastText"), tr("LastValue"), this, Qt::AlignRight | Qt::AlignVCenter);
    line1->addWidget(m_symbolText);
    line1->addWidget(m_lastText);
    auto *line2 = new QHBoxLayout;
    line2->setObjectName(QStringLiteral("HorizontalLayout2"));
    m_nameText = makeLabel(QStringLiteral("NameText"), tr("Name"), this);
    m_lastTimeText =
        makeLabel(QStringLiteral("LastTimeText"), tr("LastTime"), this, Qt::AlignRight | Qt::AlignVCenter);
    line2->addWidget(m_nameText, 1);
    line2->addWidget(m_lastTimeText);
    auto *line3 = new QHBoxLayout;
    line3->setObjectName(QStringLiteral("HorizontalLayout3"));
    line3->setContentsMargins(5, 0, 5, 5);
    m_tradeImage = new ClickableLabel(this);
    m_tradeImage->setObjectName(QStringLiteral("TradeItOnlineImage"));
    m_tradeImage->setPixmap(m_tradeOnline);
    // The fixed size gives boxRect a stable geometry to mirror on the right.
    m_tradeImage->setFixedSize(145, 52);
    m_tradeImage->setAccessibleName(tr("trade_it_online"));
    line3->addWidget(m_tradeImage);
    // The change box is painted in the free space on the right.
    line3->addStretch(1);
    top->addLayout(line1);
    top->addLayout(line2);
    top->addLayout(line3);
    layout->addLayout(top);

    m_middleLayout = new QVBoxLayout;
    m_middleLayout->setObjectName(QStringLiteral("MiddleVerticalLayout"));
    m_middleLayout->setSpacing(0);
    m_listWidget = new QuoteDetailsListWidget(listId, index, this);
    // The keyboard starts on the facts: the trade link above them is one Enter away from the browser.
    m_listWidget->setProperty(KeyboardNavigator::FirstFocusProperty, true);
    m_middleLayout->addWidget(m_listWidget, 1);
    // A stretch of 1 gives the middle part all the free height.
    layout->addLayout(m_middleLayout, 1);

    m_graphLabel = new ClickableLabel(this);
    m_graphLabel->setObjectName(QStringLiteral("GraphLabel"));
    m_graphLabel->setAlignment(Qt::AlignCenter);
    // Hidden until checkOrientation puts it into the middle layout, which happens in portrait
    // only.
    m_graphLabel->hide();
    // Holds no text of its own (the box is painted beneath it); it lets a screen reader read the box.
    m_changeBox = new QLabel(this);
    m_changeBox->setObjectName(QStringLiteral("ChangeBox"));
    // The box only carries an accessible name, so clicks pass through it to whatever is beneath.
    m_changeBox->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("MenuHorizontalLayout"));
    m_menuButton = new QPushButton(tr("Menu"), this);
    m_menuButton->setObjectName(QStringLiteral("MenuButton"));
    m_backButton = new QPushButton(tr("back"), this);
    m_backButton->setObjectName(QStringLiteral("BackButton"));
    buttons->addWidget(m_menuButton);
    buttons->addWidget(m_backButton);
    layout->addLayout(buttons);

    // The menu receives this screen, which AddThis later calls refresh on.
    m_menuList = new QuoteDetailsMenuListWidget(this, listId, index);
    menuDialog()->setMenuList(m_menuList);

    connect(m_menuButton, &QPushButton::clicked, this, &CentralWidget::handleMenuButton);
    connect(m_backButton, &QPushButton::clicked, this, &CentralWidget::handleBackButton);
    connect(m_tradeImage, &ClickableLabel::clicked, this, &QuoteDetailsWidget::handleTradeItOnlineClick);
    connect(m_graphLabel, &ClickableLabel::clicked, this, &QuoteDetailsWidget::handleGraphClick);

    // Must come last: refresh touches every widget created above.
    refresh();
}

QuoteDetailsWidget::~QuoteDetailsWidget() = default;

// Copies the row at m_index into m_quote. Without a list, m_quote keeps what it held, which is a
// default Quote at construction.
void QuoteDetailsWidget::copyQuote()
{
    if (m_list)
        m_list->copyDataTo(int(m_index), m_quote);
}

// Example: the message "Stop-trading. Estim 10.5" yields the red span followed by "Estim 10.5". A
// message with neither part yields an empty string.
QString QuoteDetailsWidget::statusText(const Quote &quote)
{
    QString text;
    const QString &message = quote.message();
    if (message.contains(QLatin1String("Stop-trading")))
        text += QStringLiteral("<span style=\"color:red; font-weight:bold\" >Stop-trading. </span>");
    const qsizetype estimate = message.indexOf(QLatin1String("Estim"));
    if (estimate >= 0)
        text += message.mid(estimate);
    return text;
}

void QuoteDetailsWidget::refresh()
{
    // Goes first because every later step reads m_quote. The menu rebuild reads the list on its
    // own.
    copyQuote();
    m_menuList->rebuild(m_index);
    m_tradeImage->setPixmap(m_quote.isTradable() ? m_tradeOnline : m_tradeTransparent);
    // Only a tradable instrument has the trade link to reach.
    m_tradeImage->setFocusPolicy(m_quote.isTradable() ? Qt::StrongFocus : Qt::NoFocus);
    m_listWidget->setIndex(m_index, m_quote);
    // setIndex passes the new row in; updateList then redraws the table with it.
    m_listWidget->updateList();
    updateTexts();
    updateStatusBar();
    // Repaints the change box, which paintEvent draws from m_quote.
    update();
}

void QuoteDetailsWidget::updateTexts()
{
    if (m_listId == ListId::Currencies) {
        // For example, "EUR_USD" becomes "EUR / USD". A symbol without '_' has the same first and
        // last part, so "EUR" becomes "EUR / EUR".
        const QStringList parts = m_quote.symbol().split(QLatin1Char('_'));
        m_symbolText->setText(parts.first() + QStringLiteral(" / ") + parts.last());
        m_nameText->clear();
    } else {
        m_symbolText->setText(m_quote.symbol());
        m_nameText->setText(m_quote.name());
    }
    m_lastText->setText(m_quote.last() + QLatin1Char(' ') + m_quote.currency());
    m_lastTimeText->setText(m_quote.lastTime());
    // Read as "change", the percent, then the absolute change, the same order as the painted box
    // shows them.
    m_changeBox->setAccessibleName(IItemDelegate::spokenText(
        {tr("change"), QuoteDetailsListDelegate::spokenValue(m_quote.lastChangePercent()),
         QuoteDetailsListDelegate::spokenValue(m_quote.lastChange())}));
    // The box's pixmap, and so its size, follows the sign of the change, so its geometry is set
    // again for each quote.
    m_changeBox->setGeometry(boxRect());
}

void QuoteDetailsWidget::updateStatusBar()
{
    // The status text goes through the controller. The market text is set only when the frame's
    // status bar can be found.
    GUIController::instance()->setStatusWidgetText(statusText(m_quote));
    if (StatusWidget *status = statusBar(this))
        status->setMarketText(m_quote.exchange());
}

void QuoteDetailsWidget::showEvent(QShowEvent *event)
{
    CentralWidget::showEvent(event);
    // The frame resets the status bar when it takes the screen in; put the instrument's texts back.
    updateStatusBar();
}

// Returns a pointer to a member that this widget owns. It is refilled with the current list and
// row on each call.
State *QuoteDetailsWidget::getState()
{
    m_state.setListId(m_listId);
    m_state.setIndex(m_index);
    return &m_state;
}

void QuoteDetailsWidget::setState(State *state)
{
    // Only a QuoteIndexState changes the row; any other state leaves m_index as it is. The texts
    // and the table are not redrawn here; only the status bar is.
    if (const auto *index = dynamic_cast<QuoteIndexState *>(state))
        m_index = index->index();
    updateStatusBar();
}

// The menu's Previous and Next reach this slot through the controller.
void QuoteDetailsWidget::updateQuoteDetailsWidget(uint index)
{
    m_index = index;
    refresh();
}

void QuoteDetailsWidget::updateQuoteDetailsWidgetGraph()
{
    // If the bytes are empty or do not decode as an image, the label says no_network, and
    // m_graphAvailable keeps its previous value.
    const QByteArray bytes = DataProvider::instance()->getChart(m_quote.key(), 0);
    QPixmap chart;
    if (!bytes.isEmpty() && chart.loadFromData(bytes)) {
        m_graphLabel->setPixmap(chart);
        m_graphAvailable = true;
        // Tells the layout that the label's size hint may have changed with the pixmap.
        updateGeometry();
    } else {
        m_graphLabel->setText(tr("no_network"));
    }
}

void QuoteDetailsWidget::handleTradeItOnlineClick()
{
    // The label stays clickable for an instrument that is not tradable; this guard makes those
    // clicks do nothing.
    if (!m_quote.isTradable())
        return;
    // The URL is built here only for the log line. openTradePage opens the page from the quote.
    const QString url =
        EndpointCatalogue::instance()->tradingUrl(m_quote.isin(), m_quote.currency(), m_quote.exchangeId());
    qDebug() << "QuoteDetailsWidget::handleTradeItOnlineClick(): Open web browser for url:" << url;
    HoldMenuListWidget::openTradePage(m_quote);
}

void QuoteDetailsWidget::handleGraphClick()
{
    GUIController::instance()->showQuoteChartWidget(m_listId, m_index);
}

void QuoteDetailsWidget::resizeEvent(QResizeEvent *event)
{
    // The box's x position depends on the width, so it is placed again on every resize.
    CentralWidget::resizeEvent(event);
    m_changeBox->setGeometry(boxRect());
    checkOrientation();
}

void QuoteDetailsWidget::checkOrientation()
{
    // In landscape the chart label is taken out of the layout and hidden. A square size leaves
    // everything as it was.
    if (width() > height()) {
        m_middleLayout->removeWidget(m_graphLabel);
        m_graphLabel->hide();
        return;
    }
    if (height() == width())
        return;
    // Nothing in this widget clears the flag. The chart is therefore requested at most once, for
    // the quote shown at the first portrait resize.
    if (!m_graphRequested) {
        m_graphRequested = true;
        // For a 480x800 screen the request asks for 432x240, and the label's minimum height is
        // 240.
        const int chartHeight = int(height() * 0.3);
        m_graphLabel->setText(tr("loading"));
        m_graphLabel->setMinimumHeight(chartHeight);
        NetworkController::instance()->sendChartRequest(false, m_quote.key(), int(width() * 0.9), chartHeight,
                                                        0, ChartPeriod::oneDay()->frequency(),
                                                        ChartPeriod::oneDay()->period());
    }
    // Repeated portrait resizes would otherwise add the label to the layout again.
    if (m_middleLayout->indexOf(m_graphLabel) < 0)
        m_middleLayout->addWidget(m_graphLabel);
    m_graphLabel->show();
}

// Mirrors the trade image's left margin on the right. With a width of 480, trade.left() = 5 and a
// 144-wide box, x = 480 - 5 - 144 = 331, and y is the trade image's top.
QRect QuoteDetailsWidget::boxRect() const
{
    const QPixmap &box = m_quote.positiveChange()   ? m_greenBox
                         : m_quote.negativeChange() ? m_redBox
                                                    : m_grayBox;
    // A pixmap that failed to load still gets a 144x54 area.
    const QSize size = box.isNull() ? QSize(144, 54) : box.size();
    const QRect trade = m_tradeImage->geometry();
    return {QPoint(width() - trade.left() - size.width(), trade.top()), size};
}

void QuoteDetailsWidget::paintEvent(QPaintEvent *event)
{
    // The base paints first, so the box and its figures end up on top of the background.
    CentralWidget::paintEvent(event);
    QPainter painter(this);
    const QPixmap &box = m_quote.positiveChange()   ? m_greenBox
                         : m_quote.negativeChange() ? m_redBox
                                                    : m_grayBox;
    const QRect area = boxRect();
    painter.drawPixmap(area.topLeft(), box);
    // The pen is matched to the box: dark green on green, white on red, gray on gray.
    const QPen &pen = m_quote.positiveChange()   ? m_greenPen
                      : m_quote.negativeChange() ? m_whitePen
                                                 : m_grayPen;
    painter.setPen(pen);
    painter.setFont(m_font);
    const QFontMetrics metrics(m_font);
    // The percent goes in the top right of the box and the absolute change in the bottom right,
    // both right-aligned.
    painter.drawText(CellPlacement::textRect(area, CellPlacement::TopRight, metrics, 10, 7, 65),
                     Qt::AlignRight, m_quote.lastChangePercent());
    painter.drawText(CellPlacement::textRect(area, CellPlacement::BottomRight, metrics, 10, 7, 65),
                     Qt::AlignRight, m_quote.lastChange());
}
