# The art rasters: every vector source assets/art/src/F/ID.svg becomes
# assets/art/png/F/ID.png at its own (logical) size, drawn by librsvg's
# rsvg-convert. The runtime, the headless runner, the content check, the
# installed game and the web build all read the rasters from that one folder
# (it is not committed). A changed source rebuilds its raster only.
set(KK_ART_SRC ${CMAKE_SOURCE_DIR}/assets/art/src)
set(KK_ART_PNG ${CMAKE_SOURCE_DIR}/assets/art/png)
file(GLOB_RECURSE KK_ART_SOURCES CONFIGURE_DEPENDS ${KK_ART_SRC}/*.svg)
set(KK_ART_RASTERS)
# The scene generator lists the fixtures that the scenes show at another
# size than they are drawn (assets/art/raster_zoom.json, {svg: zoom}): each is
# rasterised at the largest size a scene shows it.
set(KK_ART_ZOOM_FILE ${CMAKE_SOURCE_DIR}/assets/art/raster_zoom.json)
set(KK_ART_ZOOMS "{}")
if(EXISTS ${KK_ART_ZOOM_FILE})
  file(READ ${KK_ART_ZOOM_FILE} KK_ART_ZOOMS)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${KK_ART_ZOOM_FILE})
endif()
if(KK_ART_SOURCES)
  find_program(KK_RSVG_CONVERT rsvg-convert REQUIRED)
  foreach(svg IN LISTS KK_ART_SOURCES)
    file(RELATIVE_PATH rel ${KK_ART_SRC} ${svg})
    string(REGEX REPLACE "\\.svg$" ".png" rel_png ${rel})
    set(png ${KK_ART_PNG}/${rel_png})
    get_filename_component(dir ${png} DIRECTORY)
    # Room backdrops are drawn behind everything at full screen: rasterised
    # at half their size (a quarter of the memory), drawn scaled and filtered.
    set(zoom 1)
    set(zoom_dep)
    if(rel MATCHES "^rooms/room")
      set(zoom 0.5)
    elseif(rel MATCHES "^(fixtures|closeups)/")
      string(JSON listed ERROR_VARIABLE no_zoom GET "${KK_ART_ZOOMS}" "${rel}")
      if(NOT no_zoom)
        set(zoom ${listed})
      endif()
      set(zoom_dep ${KK_ART_ZOOM_FILE})
    endif()
    # Written beside and moved over the old one in one rename, so no reader
    # (another build tree, a running test) meets a missing or half-written
    # raster.
    add_custom_command(
      OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
      COMMAND ${KK_RSVG_CONVERT} --format=png --zoom=${zoom} -o ${png}.part ${svg}
      COMMAND mv -f ${png}.part ${png}
      DEPENDS ${svg} ${zoom_dep}
      COMMENT "Rasterising art ${rel}"
      VERBATIM)
    list(APPEND KK_ART_RASTERS ${png})
  endforeach()
endif()
add_custom_target(kk_art ALL DEPENDS ${KK_ART_RASTERS})
