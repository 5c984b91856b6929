// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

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
