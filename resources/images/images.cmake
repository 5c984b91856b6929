# SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
# SPDX-License-Identifier: GPL-3.0-or-later

# The artwork is drawn at build time by a small Qt program and compiled in under :/images. News source logos
# are turned into GIF files with ImageMagick, since the article pages refer to them by that name.
set(calvento_images_dir ${CMAKE_CURRENT_BINARY_DIR}/images)

set(calvento_icon_names cotations news movers indices devises chercher parametres login logout infos)
set(calvento_png_images
  background.png header.png header_empty.png details_status_bar.png details_status_bar_info.png
  quote_box_green.png quote_box_gray.png quote_box_red.png
  details_big_green_box.png details_big_red_box.png details_big_gray_box.png
  details_tradeit_online.png details_tradeit_online_transparent.png CV_Logo.png
  icons/ajouter.png icons/actualiser.png)
foreach(name ${calvento_icon_names})
  list(APPEND calvento_png_images icons/${name}.png icons/${name}_h.png)
endforeach()
foreach(code AUD CAD CHF EUR GBP JPY NZD USD ZAR XAU XAG)
  list(APPEND calvento_png_images flags/${code}.png)
endforeach()
set(calvento_news_sources AlpNews EuroWire TickerPress NordFinanz GlobeMarkets)
set(calvento_news_pngs "")
set(calvento_news_gifs "")
foreach(source ${calvento_news_sources})
  list(APPEND calvento_news_pngs ${calvento_images_dir}/news/${source}.png)
  list(APPEND calvento_news_gifs ${calvento_images_dir}/news/${source}.gif)
endforeach()

# The application icon at every size of the icon theme and as SVG. The window icon compiles in the small
# sizes a window manager shows; the install rules take the whole set from the APP_ICON_DIR of
# calvento_app_icons.
set(calvento_app_icon_sizes 16 24 32 48 64 128 256 512)
set(calvento_app_icons ${calvento_images_dir}/appicon/scalable.svg)
foreach(size ${calvento_app_icon_sizes})
  list(APPEND calvento_app_icons ${calvento_images_dir}/appicon/${size}.png)
  if(size LESS_EQUAL 64)
    list(APPEND calvento_png_images appicon/${size}.png)
  endif()
endforeach()

list(TRANSFORM calvento_png_images PREPEND ${calvento_images_dir}/ OUTPUT_VARIABLE calvento_png_outputs)

add_executable(calvento-imagegen ${CMAKE_CURRENT_SOURCE_DIR}/images/imagegenerator.cpp)
target_link_libraries(calvento-imagegen PRIVATE Qt6::Gui)
# A build tool: sanitizers would only report on the uninstrumented Qt it runs.
if(CALVENTO_SANITIZE)
  target_compile_options(calvento-imagegen PRIVATE -fno-sanitize=all)
  target_link_options(calvento-imagegen PRIVATE -fno-sanitize=all)
endif()

set(calvento_generated ${calvento_png_outputs} ${calvento_news_pngs} ${calvento_app_icons})
list(REMOVE_DUPLICATES calvento_generated)
add_custom_command(
  OUTPUT ${calvento_generated}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:calvento-imagegen> ${calvento_images_dir}
  DEPENDS calvento-imagegen
  COMMENT "Drawing the artwork"
  VERBATIM)

add_custom_target(calvento_app_icons ALL DEPENDS ${calvento_app_icons})
set_target_properties(calvento_app_icons PROPERTIES
  APP_ICON_DIR ${calvento_images_dir}/appicon APP_ICON_SIZES "${calvento_app_icon_sizes}")

find_program(CALVENTO_CONVERT NAMES convert REQUIRED)
foreach(source ${calvento_news_sources})
  add_custom_command(
    OUTPUT ${calvento_images_dir}/news/${source}.gif
    COMMAND ${CALVENTO_CONVERT} ${calvento_images_dir}/news/${source}.png ${calvento_images_dir}/news/${source}.gif
    DEPENDS ${calvento_images_dir}/news/${source}.png
    COMMENT "Converting the ${source} logo to GIF"
    VERBATIM)
endforeach()

qt_add_resources(calvento_resources "calvento_images" PREFIX "/images" BASE ${calvento_images_dir}
  FILES ${calvento_png_outputs} ${calvento_news_gifs})
