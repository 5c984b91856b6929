#pragma once

#include <QObject>

// The data store the screens read.
class IData : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(IData)

public:
    using QObject::QObject;
    ~IData() override = default;
};
