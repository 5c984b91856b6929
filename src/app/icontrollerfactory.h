#pragma once

class GUIController;
class NetworkController;

class IControllerFactory
{
public:
    virtual ~IControllerFactory() = default;
    virtual GUIController *getGUIController() = 0;
    virtual NetworkController *getNetworkController() = 0;
};
