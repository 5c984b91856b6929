// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controllerfactory.h"

#include "guicontroller.h"
#include "networkcontroller.h"

// The factory is created on the first call and never deleted; C++ initialises the function-local
// static only once, even when several threads make that first call together.
ControllerFactory::ControllerFactory() = default;
ControllerFactory::~ControllerFactory() = default;

ControllerFactory *ControllerFactory::instance()
{
    static auto *factory = new ControllerFactory;
    return factory;
}

GUIController *ControllerFactory::getGUIController()
{
    // Both getters return the controllers' own shared instances, so the factory holds no state of
    // its own.
    return GUIController::instance();
}

NetworkController *ControllerFactory::getNetworkController()
{
    return NetworkController::instance();
}
