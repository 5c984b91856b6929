#pragma once

#include "httprequestforguiobject.h"

class IndicesRequest final : public HTTPRequestForGUIObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(IndicesRequest)

public:
    explicit IndicesRequest(bool fromRefresh, QObject *parent = nullptr);

    QString getUrl() const override;
    void requestSuccess(const QByteArray &body) override;
};
