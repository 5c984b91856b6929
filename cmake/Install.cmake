# SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
# SPDX-License-Identifier: GPL-3.0-or-later

# What `cmake --install` puts in place: the client with its desktop entry, icons, software centre metadata,
# manual page and documents (component "client"), and the demo bank with its manual page and documents
# (component "demoserver"), which a packager ships apart. Nothing else of the build tree is installed; the
# translations and the artwork are compiled into the client.
include(GNUInstallDirs)
include(${PROJECT_SOURCE_DIR}/cmake/Changelog.cmake)

# Who answers for the packages: the Debian maintainer and the signer of the changelog entries.
set(CALVENTO_MAINTAINER "Calvento Developers <developers@calvento.ch>")

# The release date, the software centre's release notes and the Debian changelog come from CHANGELOG.md.
calvento_read_changelog(FILE ${PROJECT_SOURCE_DIR}/CHANGELOG.md VERSION ${PROJECT_VERSION} SOURCE calvento
  MAINTAINER "${CALVENTO_MAINTAINER}" DATE_VAR CALVENTO_RELEASE_DATE APPSTREAM_VAR CALVENTO_APPSTREAM_RELEASES
  DEBIAN_VAR calvento_debian_changelog ERROR_VAR calvento_changelog_error)
if(calvento_changelog_error)
  message(FATAL_ERROR "${calvento_changelog_error}")
endif()
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/CHANGELOG.md)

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

# Each program is its package's name and goes with its component.
set(calvento_packages calvento calvento-demo-server)
set(calvento_components client demoserver)

# A stripped install (CPack's, or `cmake --install --strip`) also drops the compiler's .comment section, as
# Debian's own strip step does.
foreach(program component IN ZIP_LISTS calvento_packages calvento_components)
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\" COMMAND_ERROR_IS_FATAL ANY)
endif()" COMPONENT ${component})
endforeach()

# Manual pages and the documents of each package, compressed as Debian wants them: gzip -9 without a name or a
# time stamp, so that a build gives the same bytes again. Written only when their text changes.
set(calvento_docs_dir ${PROJECT_BINARY_DIR}/packaging)
file(WRITE ${calvento_docs_dir}/changelog.Debian.new "${calvento_debian_changelog}")
configure_file(${calvento_docs_dir}/changelog.Debian.new ${calvento_docs_dir}/changelog.Debian COPYONLY)
configure_file(${PROJECT_SOURCE_DIR}/CHANGELOG.md ${calvento_docs_dir}/changelog COPYONLY)
foreach(page calvento.1 calvento-demo-server.1)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/${page}.in ${calvento_docs_dir}/${page} @ONLY)
endforeach()
set(calvento_compressed "")
foreach(document calvento.1 calvento-demo-server.1 changelog.Debian changelog)
  add_custom_command(OUTPUT ${calvento_docs_dir}/${document}.gz
    COMMAND gzip -9nkf ${document}
    DEPENDS ${calvento_docs_dir}/${document} WORKING_DIRECTORY ${calvento_docs_dir} VERBATIM)
  list(APPEND calvento_compressed ${calvento_docs_dir}/${document}.gz)
endforeach()
add_custom_target(calvento_docs ALL DEPENDS ${calvento_compressed})

install(FILES ${calvento_docs_dir}/calvento.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT client)
install(FILES ${calvento_docs_dir}/calvento-demo-server.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
  COMPONENT demoserver)
foreach(package component IN ZIP_LISTS calvento_packages calvento_components)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${calvento_docs_dir}/changelog.gz
    ${calvento_docs_dir}/changelog.Debian.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package}
    COMPONENT ${component})
  configure_file(${PROJECT_SOURCE_DIR}/packaging/lintian-overrides.in ${calvento_docs_dir}/${package}.overrides
    @ONLY)
  install(FILES ${calvento_docs_dir}/${package}.overrides RENAME ${package}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides COMPONENT ${component})
endforeach()
