# What `cmake --install` puts in place: the client with its desktop entry, icons and software centre metadata
# (component "client"), and the demo bank (component "demoserver"), which a packager ships apart. Nothing else
# of the build tree is installed; the translations and the artwork are compiled into the client.
include(GNUInstallDirs)

# The reverse-DNS application id: the name of the desktop entry, the icon and the metadata, and the client's
# QGuiApplication::desktopFileName().
set(CALVENTO_APP_ID ch.calvento.Calvento)

install(TARGETS calvento RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT client)

install(FILES ${PROJECT_SOURCE_DIR}/packaging/${CALVENTO_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT client)

configure_file(${PROJECT_SOURCE_DIR}/packaging/${CALVENTO_APP_ID}.metainfo.xml.in
  ${PROJECT_BINARY_DIR}/packaging/${CALVENTO_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${CALVENTO_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT client)

get_target_property(calvento_icon_dir calvento_app_icons APP_ICON_DIR)
get_target_property(calvento_icon_sizes calvento_app_icons APP_ICON_SIZES)
foreach(size ${calvento_icon_sizes})
  install(FILES ${calvento_icon_dir}/${size}.png RENAME ${CALVENTO_APP_ID}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps COMPONENT client)
endforeach()
install(FILES ${calvento_icon_dir}/scalable.svg RENAME ${CALVENTO_APP_ID}.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT client)

install(TARGETS calvento-demo-server RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT demoserver)
