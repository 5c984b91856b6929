// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tabmenudelegate.h"

#include "credentialholder.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

// The order of m_tabs is the row order of the menu, so tabAt(), indexOf() and painting all follow
// it. Labels use bold 12-pixel Arial.
TabMenuDelegate::TabMenuDelegate(QObject *parent)
    : QObject(parent), m_tabs{Tab::Quotes, Tab::News,     Tab::Movers, Tab::Indices, Tab::Currencies,
                              Tab::Search, Tab::Settings, Tab::Login,  Tab::Info},
      m_font(QStringLiteral("Arial"))
{
    m_font.setBold(true);
    m_font.setPixelSize(12);
}

TabMenuDelegate::~TabMenuDelegate() = default;

Tab TabMenuDelegate::tabAt(uint index) const
{
    // An index past the end, for example 9 with nine tabs, gives Tab::None. paint() then draws
    // nothing and isMarked() returns false.
    return index < uint(m_tabs.size()) ? m_tabs.at(int(index)) : Tab::None;
}

int TabMenuDelegate::indexOf(Tab tab) const
{
    // QList::indexOf gives -1 for a tab not in the menu, such as Tab::None.
    return int(m_tabs.indexOf(tab));
}

QString TabMenuDelegate::label(Tab tab)
{
    switch (tab) {
    case Tab::Quotes:
        return tr("Quotes");
    case Tab::News:
        return tr("News");
    case Tab::Movers:
        return tr("Movers");
    case Tab::Indices:
        return tr("Indices");
    case Tab::Currencies:
        return tr("currencies");
    case Tab::Search:
        return tr("search_it");
    case Tab::Settings:
        return tr("settings");
    case Tab::Info:
        return tr("info");
    case Tab::Login:
        // The login label and icon are read from the credential holder on every paint, so a
        // repaint follows login and logout without a rebuild.
        return CredentialHolder::instance()->hasKey() ? tr("Logout") : tr("Login");
    default:
        return QString();
    }
}

QString TabMenuDelegate::accessibleText(uint index) const
{
    return label(tabAt(index));
}

bool TabMenuDelegate::isMarked(uint index) const
{
    const Tab tab = tabAt(index);
    // Without the None check, an out-of-range row would count as marked while m_currentTab is
    // Tab::None.
    return tab != Tab::None && tab == m_currentTab;
}

QString TabMenuDelegate::iconPath(Tab tab, bool current) const
{
    QString name;
    switch (tab) {
    case Tab::Quotes:
        name = QStringLiteral("cotations");
        break;
    case Tab::News:
        name = QStringLiteral("news");
        break;
    case Tab::Movers:
        name = QStringLiteral("movers");
        break;
    case Tab::Indices:
        name = QStringLiteral("indices");
        break;
    case Tab::Currencies:
        name = QStringLiteral("devises");
        break;
    case Tab::Search:
        name = QStringLiteral("chercher");
        break;
    case Tab::Settings:
        name = QStringLiteral("parametres");
        break;
    case Tab::Info:
        name = QStringLiteral("infos");
        break;
    case Tab::Login:
        name = CredentialHolder::instance()->hasKey() ? QStringLiteral("logout") : QStringLiteral("login");
        break;
    default:
        return QString();
    }
    // For example, the current news tab gives ":/images/icons/news_h.png" and the others
    // ":/images/icons/news.png". An unknown tab gives an empty path.
    return QStringLiteral(":/images/icons/") + name +
           (current ? QStringLiteral("_h.png") : QStringLiteral(".png"));
}

QPixmap TabMenuDelegate::icon(const QString &path)
{
    // Each path is loaded from resources once, then served from m_icons. An empty or unknown path
    // caches a null pixmap.
    auto it = m_icons.find(path);
    if (it == m_icons.end())
        it = m_icons.insert(path, QPixmap(path));
    return *it;
}

void TabMenuDelegate::paint(QPainter *painter, const QRect &row, uint index, const QStyle::State &state)
{
    const Tab tab = tabAt(index);
    if (tab == Tab::None)
        return;
    const bool current = tab == m_currentTab;
    // The current tab fades from white to orange and a selected row from white to grey. The
    // current colour wins when both apply.
    if (current || (state & QStyle::State_Selected)) {
        QLinearGradient gradient(row.topLeft(), row.bottomLeft());
        gradient.setColorAt(0, Qt::white);
        gradient.setColorAt(1, current ? QColor(253, 203, 139) : QColor(Qt::gray));
        painter->fillRect(row, gradient);
    }
    const QPixmap pixmap = icon(iconPath(tab, current));
    // The icon is centred across the row, 4 pixels below its top.
    painter->drawPixmap(row.left() + (row.width() - pixmap.width()) / 2, row.top() + 4, pixmap);

    painter->setFont(m_font);
    painter->setPen(Qt::black);
    const int textHeight = QFontMetrics(m_font).height();
    // The label takes one font line ending 5 pixels above the row's bottom. A row at top 0 with
    // height 80 has bottom 79, so a 14-pixel line spans y 60 to 73.
    const QRect cell(row.left(), row.bottom() - 5 - textHeight, row.width(), textHeight);
    painter->drawText(cell, Qt::AlignCenter, label(tab));

    painter->setPen(Qt::lightGray);
    // Grey lines on the right and bottom edges separate neighbouring cells.
    painter->drawLine(row.topRight(), row.bottomRight());
    painter->drawLine(row.bottomLeft(), row.bottomRight());
}
