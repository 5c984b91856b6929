#pragma once

#include "httprequest.h"

class MobileStatsRequest final : public HTTPRequest
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MobileStatsRequest)

public:
    explicit MobileStatsRequest(QObject *parent = nullptr);

    QString getUrl() const override;
    void requestSuccess(const QByteArray &body) override;
};
