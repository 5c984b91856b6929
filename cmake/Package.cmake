# SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
# SPDX-License-Identifier: GPL-3.0-or-later

# Debian packages with CPack, one per install component: "calvento" (the client) and "calvento-demo-server"
# (the demo bank). scripts/package builds them in Release from a clean folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME calvento)
set(CPACK_PACKAGE_VENDOR Calvento)
set(CPACK_PACKAGE_CONTACT "${CALVENTO_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL https://calvento.ch/)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL client demoserver)
set(CPACK_DEB_COMPONENT_INSTALL ON)

set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
# Both packages come from one source, the name their changelog.Debian carries.
set(CPACK_DEBIAN_PACKAGE_SOURCE calvento)

# The linker sees the Qt libraries; these are loaded at run time: OpenSSL by Qt's TLS backend, libsecret by
# the keyring library, the system certificate authorities for the bank's HTTPS hosts. A Secret Service
# provider keeps the access key across restarts, xdg-open opens the trading site in the browser, and Qt's
# Wayland platform plugin lets the client run natively on a Wayland desktop rather than through XWayland.
set(CPACK_DEBIAN_CLIENT_PACKAGE_NAME calvento)
set(CPACK_DEBIAN_CLIENT_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_CLIENT_PACKAGE_DEPENDS "libssl3, libsecret-1-0, ca-certificates")
set(CPACK_DEBIAN_CLIENT_PACKAGE_RECOMMENDS "gnome-keyring | kwalletmanager | keepassxc, xdg-utils, qt6-wayland")
set(CPACK_DEBIAN_CLIENT_PACKAGE_SUGGESTS calvento-demo-server)
set(CPACK_COMPONENT_CLIENT_DISPLAY_NAME "Calvento market-data client")
# The long descriptions keep to Debian's width: 72 characters a line.
set(CPACK_COMPONENT_CLIENT_DESCRIPTION "market data, charts and news from your bank
Calvento keeps the customers of the bank in touch with the markets: a
watch list with the latest prices, indices, currencies and the day's
biggest movers, the details and intraday chart of each instrument,
financial news with the full article, and a search over the bank's
instruments. A customer who logs in gets real-time prices and automatic
refresh; the access key is kept in the system keyring.")

# The demo bank makes its TLS certificates with the openssl command.
set(CPACK_DEBIAN_DEMOSERVER_PACKAGE_NAME calvento-demo-server)
set(CPACK_DEBIAN_DEMOSERVER_PACKAGE_SECTION net)
set(CPACK_DEBIAN_DEMOSERVER_PACKAGE_DEPENDS "openssl, libssl3")
set(CPACK_COMPONENT_DEMOSERVER_DISPLAY_NAME "Calvento demo bank")
set(CPACK_COMPONENT_DEMOSERVER_DESCRIPTION "demo bank server for the Calvento client
A stand-in for the bank's public web, quote and secure hosts: it serves
every endpoint the Calvento client uses with generated, deterministic
market data, news, charts, personal pages and demo logins over HTTP and
HTTPS on loopback, so that the client can be tried and tested on one
machine.")

include(CPack)
