#pragma once

#include "httprequest.h"

class PageListRequest final : public HTTPRequest
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PageListRequest)

public:
    explicit PageListRequest(QObject *parent = nullptr);

    void requestSuccess(const QByteArray &body) override;
};
