#include "controllerfactory.h"

#include "guicontroller.h"
#include "networkcontroller.h"
#include "servercontroller.h"
#include "settings.h"

ControllerFactory::ControllerFactory() = default;
ControllerFactory::~ControllerFactory() = default;

ControllerFactory *ControllerFactory::instance()
{
    static auto *factory = new ControllerFactory;
    return factory;
}

GUIController *ControllerFactory::getGUIController()
{
    return GUIController::instance();
}

ServerController *ControllerFactory::getServerController()
{
    if (!m_serverController)
        m_serverController = std::make_unique<ServerController>(Settings::instance());
    return m_serverController.get();
}

NetworkController *ControllerFactory::getNetworkController()
{
    return NetworkController::instance();
}
