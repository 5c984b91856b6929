// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "icontrollerfactory.h"

// The IControllerFactory that returns the shared GUIController and NetworkController instances,
// with copying deleted so that every caller goes through the one object from instance().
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
