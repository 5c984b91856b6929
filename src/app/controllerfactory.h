#pragma once

#include "icontrollerfactory.h"

class ControllerFactory final : public IControllerFactory
{
public:
    ControllerFactory();
    ~ControllerFactory() override;
    ControllerFactory(const ControllerFactory &) = delete;
    ControllerFactory &operator=(const ControllerFactory &) = delete;

    static ControllerFactory *instance();

    GUIController *getGUIController() override;
    NetworkController *getNetworkController() override;
};
