#pragma once

#include "quotelistwidget.h"

class IndicesListWidget final : public QuoteListWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(IndicesListWidget)

public:
    explicit IndicesListWidget(CentralWidget *screen);
    ~IndicesListWidget() override;
};
