// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tabmenudelegate.h"

#include "credentialholder.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

TabMenuDelegate::TabMenuDelegate(QObject *parent)
    : QObject(parent), m_tabs{1, 2, 3, 4, 5, 6, 7, 9, 8}, m_font(QStringLiteral("Arial"))
{
    m_font.setBold(true);
    m_font.setPixelSize(12);
}

TabMenuDelegate::~TabMenuDelegate() = default;

int TabMenuDelegate::tabAt(uint index) const
{
    return index < uint(m_tabs.size()) ? m_tabs.at(int(index)) : 0;
}

int TabMenuDelegate::indexOf(int tab) const
{
    return int(m_tabs.indexOf(tab));
}

QString TabMenuDelegate::label(int tab)
{
    switch (tab) {
    case 1:
        return tr("Quotes");
    case 2:
        return tr("News");
    case 3:
        return tr("Movers");
    case 4:
        return tr("Indices");
    case 5:
        return tr("currencies");
    case 6:
        return tr("search_it");
    case 7:
        return tr("settings");
    case 8:
        return tr("info");
    case 9:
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
    const int tab = tabAt(index);
    return tab != 0 && tab == m_currentTab;
}

QString TabMenuDelegate::iconPath(int tab, bool current) const
{
    QString name;
    switch (tab) {
    case 1:
        name = QStringLiteral("cotations");
        break;
    case 2:
        name = QStringLiteral("news");
        break;
    case 3:
        name = QStringLiteral("movers");
        break;
    case 4:
        name = QStringLiteral("indices");
        break;
    case 5:
        name = QStringLiteral("devises");
        break;
    case 6:
        name = QStringLiteral("chercher");
        break;
    case 7:
        name = QStringLiteral("parametres");
        break;
    case 8:
        name = QStringLiteral("infos");
        break;
    case 9:
        name = CredentialHolder::instance()->hasKey() ? QStringLiteral("logout") : QStringLiteral("login");
        break;
    default:
        return QString();
    }
    return QStringLiteral(":/images/icons/") + name +
           (current ? QStringLiteral("_h.png") : QStringLiteral(".png"));
}

QPixmap TabMenuDelegate::icon(const QString &path)
{
    auto it = m_icons.find(path);
    if (it == m_icons.end())
        it = m_icons.insert(path, QPixmap(path));
    return *it;
}

void TabMenuDelegate::paint(QPainter *painter, const QRect &row, uint index, const QStyle::State &state)
{
    const int tab = tabAt(index);
    if (tab == 0)
        return;
    const bool current = tab == m_currentTab;
    if (current || (state & QStyle::State_Selected)) {
        QLinearGradient gradient(row.topLeft(), row.bottomLeft());
        gradient.setColorAt(0, Qt::white);
        gradient.setColorAt(1, current ? QColor(253, 203, 139) : QColor(Qt::gray));
        painter->fillRect(row, gradient);
    }
    const QPixmap pixmap = icon(iconPath(tab, current));
    painter->drawPixmap(row.left() + (row.width() - pixmap.width()) / 2, row.top() + 4, pixmap);

    painter->setFont(m_font);
    painter->setPen(Qt::black);
    const int textHeight = QFontMetrics(m_font).height();
    const QRect cell(row.left(), row.bottom() - 5 - textHeight, row.width(), textHeight);
    painter->drawText(cell, Qt::AlignCenter, label(tab));

    painter->setPen(Qt::lightGray);
    painter->drawLine(row.topRight(), row.bottomRight());
    painter->drawLine(row.bottomLeft(), row.bottomRight());
}
