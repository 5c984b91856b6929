#include "newscontentmenuwidget.h"

NewsContentMenuWidget::NewsContentMenuWidget(CentralWidget *screen, const QString &id, QWidget *parent)
    : MenuListWidget(screen, 1, 1, parent), m_id(id)
{
    setObjectName(QStringLiteral("NewsContentMenuWidget"));
    addDefaultEntries();
}

NewsContentMenuWidget::~NewsContentMenuWidget() = default;
