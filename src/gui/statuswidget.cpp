// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "statuswidget.h"

#include "clickablelabel.h"
#include "confirmdialog.h"
#include "credentialholder.h"
#include "market.h"
#include "networkcontroller.h"
#include "settings.h"
#include "statusaccessible.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

// The background image is tiled in paintEvent(). An inner form holds, in one row, the delay text,
// the right-aligned market text and the info icon. The outer layout, with no margins, stretches
// the form over the whole bar.
StatusWidget::StatusWidget(QWidget *parent)
    : QWidget(parent), m_background(QStringLiteral(":/images/details_status_bar.png"))
{
    setStyleSheet(QStringLiteral("* {color: black; font-size:15px}"));

    m_form = new QWidget(this);
    m_form->setObjectName(QStringLiteral("StatusWidget"));
    m_form->resize(400, 300);
    m_form->setWindowTitle(tr("Form"));
    m_form->setStyleSheet(QStringLiteral("QWidget#StatusWidget\n{\n\tcolor: red;\n\tbackground-color: "
                                         "gray;\n}\n\nQLabel\n{\n\tcolor: black;\n}"));
    m_form->setAttribute(Qt::WA_TranslucentBackground);

    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(14);

    auto *layout = new QHBoxLayout(m_form);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(5, 0, 5, 0);

    m_delayTextLabel = new QLabel(m_form);
    m_delayTextLabel->setObjectName(QStringLiteral("DelayTextLabel"));
    m_delayTextLabel->setFont(font);
    layout->addWidget(m_delayTextLabel);

    m_marketTextLabel = new QLabel(m_form);
    m_marketTextLabel->setObjectName(QStringLiteral("MarketTextLabel"));
    m_marketTextLabel->setStyleSheet(QStringLiteral("QLabel#MarketTextLabel{\n\tmargin-left: 5px\n}"));
    m_marketTextLabel->setFont(font);
    m_marketTextLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(m_marketTextLabel);

    m_infoLabel = new ClickableLabel(m_form);
    m_infoLabel->setObjectName(QStringLiteral("infoLabel"));
    m_infoLabel->setPixmap(QPixmap(QStringLiteral(":/images/details_status_bar_info.png")));
    m_infoLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_infoLabel->setContentsMargins(6, 0, 0, 0);
    layout->addWidget(m_infoLabel);
    connect(m_infoLabel, &ClickableLabel::clicked, this, &StatusWidget::showLocalRestriction);
    m_infoLabel->setAccessibleName(StatusAccessible::restrictionName());
    // Backslashes are removed from the translation here and in showLocalRestriction(), so the
    // screen reader and the dialog read the same text.
    m_infoLabel->setAccessibleDescription(tr("local_restriction_text").remove(QLatin1Char('\\')));

    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_form);
}

StatusWidget::~StatusWidget() = default;

void StatusWidget::setWidgetType(WidgetEnum widget)
{
    m_widgetType = widget;
    // refresh() reads m_tab, so setTab() must come before this call. Otherwise refresh() must be
    // called again, because setTab() only stores the tab.
    refresh();
}

void StatusWidget::setTab(Tab tab)
{
    m_tab = tab;
}

void StatusWidget::refresh()
{
    // On the details screen the text set by the caller is kept. Other types get
    // setText(QString()), which gives the delay text on price screens and clears the label on the
    // rest.
    if (m_widgetType != QUOTE_DETAILS_WIDGET)
        setText(QString());
    refreshMarketText();
    update();
}

QString StatusWidget::delayText() const
{
    const NetworkController *network = NetworkController::instance();
    // A non-zero credential status means real-time prices. A logged-in user therefore sees the
    // translation of "real_time", then ". ", then the refresh label, ": " and the tab's last
    // refresh time.
    const QString kind = CredentialHolder::instance()->status() != 0 ? tr("real_time") : tr("delayed");
    // After a failed refresh the prices shown are those of the last one that worked.
    const bool failed = network->getListFailure(m_tab) != HTTPRequestForGUIObject::Failure::None;
    return kind + QStringLiteral(". ") + (failed ? tr("last_good_refresh") : tr("last_refresh")) +
           QStringLiteral(": ") + network->getLastRefresh(m_tab);
}

void StatusWidget::setText(const QString &text)
{
    switch (m_widgetType) {
    case QUOTE_WIDGET:
    case QUOTE_DETAILS_WIDGET:
    case QUOTE_CHART_WIDGET:
    case NEWS_WIDGET:
    case MOVERS_WIDGET:
    case INDICES_WIDGET:
    case CURRENCIES_WIDGET:
        // An empty text on a price screen falls back to the delay text, so setText(QString())
        // restores it. Any other screen shows exactly what it is given.
        m_delayTextLabel->setText(text.isEmpty() ? delayText() : text);
        break;
    default:
        m_delayTextLabel->setText(text);
        break;
    }
}

void StatusWidget::setMarketText(const QString &text)
{
    m_marketTextLabel->setText(text);
}

QString StatusWidget::text() const
{
    return m_delayTextLabel->text();
}

QString StatusWidget::marketText() const
{
    return m_marketTextLabel->text();
}

void StatusWidget::refreshMarketText()
{
    Settings *settings = Settings::instance();
    switch (m_tab) {
    // The quotes tab shows the page name, and news and movers show the market chosen in the
    // settings for that tab.
    case Tab::Quotes:
        setMarketText(settings->getPageDisplayName());
        break;
    case Tab::News:
        setMarketText(Market::newsMarketName(settings->getNewsMarket()));
        break;
    case Tab::Movers:
        setMarketText(Market::moversMarketName(settings->getMoversMarket()));
        break;
    case Tab::Search:
        // The search tab leaves whatever market text it had.
        break;
    default:
        // Tab::None and the other tabs clear the market text.
        setMarketText(QString());
        break;
    }
}

void StatusWidget::showLocalRestriction()
{
    // The dialog is modal with only its confirm button left, centred on this bar's window.
    ConfirmDialog dialog(this);
    dialog.setText(tr("local_restriction_text").remove(QLatin1Char('\\')));
    dialog.cancelButton()->hide();
    if (QWidget *screen = window())
        dialog.placeOn(screen);
    dialog.exec();
}

void StatusWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // A null image has width 0, which would make the tiling loop below step by zero and never end.
    if (m_background.width() <= 0)
        return;
    // Copies of the image are drawn side by side until they pass the right edge: a bar 480 wide
    // with an image 10 wide gets 48 copies, at x = 0, 10, …, 470.
    for (int x = 0; x < width(); x += m_background.width())
        painter.drawPixmap(x, 0, m_background);
}
