#pragma once

#include "icontrollerfactory.h"

#include <memory>

class ControllerFactory final : public IControllerFactory
{
public:
    ControllerFactory();
    ~ControllerFactory() override;
    ControllerFactory(const ControllerFactory &) = delete;
    ControllerFactory &operator=(const ControllerFactory &) = delete;

    static ControllerFactory *instance();

    GUIController *getGUIController() override;
    ServerController *getServerController() override;
    NetworkController *getNetworkController() override;

private:
    std::unique_ptr<ServerController> m_serverController;
};
