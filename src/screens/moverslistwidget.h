#pragma once

#include "quotelistwidget.h"

class MoversListWidget final : public QuoteListWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MoversListWidget)

public:
    explicit MoversListWidget(CentralWidget *screen);
    ~MoversListWidget() override;
};
