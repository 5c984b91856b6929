#include "mainwidget.h"

#include "headerwidget.h"
#include "statuswidget.h"
#include "tabmenuwidget.h"

MainWidget::MainWidget(QWidget *parent)
    : QWidget(parent), m_header(new HeaderWidget(this)), m_tabMenu(new TabMenuWidget(this)),
      m_status(new StatusWidget(this))
{
    setObjectName(QStringLiteral("MainWidget"));
    m_header->hide();
    m_tabMenu->hide();
    m_status->hide();
    connect(m_header, &HeaderWidget::clicked, this, &MainWidget::handleHeaderClick);
}

MainWidget::~MainWidget() = default;

void MainWidget::setWidget(QWidget *screen, WidgetEnum id, bool fullScreen)
{
    m_headerShown = m_tabMenuAllowed = m_statusShown = !fullScreen;
    if (m_widget && m_widget != screen) {
        m_widget->hide();
        m_widget->deleteLater();
    }
    m_status->setWidgetType(id);
    if (screen)
        screen->setParent(this);
    m_widget = screen;
    m_widgetType = id;
    layoutFrame();
}

void MainWidget::setCurrentTab(int tab)
{
    m_tabMenu->setCurrentTab(tab);
    m_status->setTab(tab);
}

int MainWidget::currentTab() const
{
    return m_tabMenu->currentTab();
}

void MainWidget::showTabMenu()
{
    m_tabMenuAllowed = true;
    layoutFrame();
}

void MainWidget::hideTabMenu()
{
    m_tabMenuAllowed = false;
    layoutFrame();
}

void MainWidget::toggleTabMenu()
{
    m_tabMenuWanted = !m_tabMenuWanted;
    layoutFrame();
}

void MainWidget::handleHeaderClick()
{
    toggleTabMenu();
}

int MainWidget::headerHeight() const
{
    return HeaderHeight;
}

int MainWidget::tabMenuHeight() const
{
    return TabMenuHeight;
}

void MainWidget::refreshStatusWidget()
{
    m_status->refresh();
}

void MainWidget::setStatusWidgetText(const QString &text)
{
    m_status->setText(text);
}

void MainWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutFrame();
}

void MainWidget::layoutFrame()
{
    const int w = width();
    const int h = height();
    int y = 0;
    if (m_headerShown) {
        m_header->setGeometry(0, 0, w, HeaderHeight);
        m_header->show();
        y = HeaderHeight;
    } else {
        m_header->hide();
    }
    if (m_tabMenuAllowed && m_tabMenuWanted) {
        m_tabMenu->setGeometry(0, y, w, TabMenuHeight);
        m_tabMenu->show();
        y += TabMenuHeight;
    } else {
        m_tabMenu->hide();
    }
    int bottom = h;
    if (m_statusShown) {
        m_status->setGeometry(0, h - StatusHeight, w, StatusHeight);
        m_status->show();
        bottom = h - StatusHeight;
    } else {
        m_status->hide();
    }
    if (m_widget) {
        m_widget->setGeometry(0, y, w, qMax(0, bottom - y));
        m_widget->show();
    }
}
