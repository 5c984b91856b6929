#pragma once

#include "httprequest.h"

class VersionMessageRequest final : public HTTPRequest
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VersionMessageRequest)

public:
    explicit VersionMessageRequest(QObject *parent = nullptr);

    QString getUrl() const override;
    void requestSuccess(const QByteArray &body) override;

Q_SIGNALS:
    void showVersionMessageWidget(const QString &message, bool kill);
};
