# The art rasters: every vector source assets/art/src/F/ID.svg becomes
# assets/art/png/F/ID.png, drawn by librsvg's rsvg-convert. The runtime, the
# headless runner, the content check, the installed game and the web build
# all read the rasters from that one folder (it is not committed). A changed
# source rebuilds its raster only.
set(KK_ART_SRC ${CMAKE_SOURCE_DIR}/assets/art/src)
set(KK_ART_PNG ${CMAKE_SOURCE_DIR}/assets/art/png)
file(GLOB_RECURSE KK_ART_SOURCES CONFIGURE_DEPENDS ${KK_ART_SRC}/*.svg)
set(KK_ART_RASTERS)
# The scene generator lists the size each picture is rasterised at: the
# largest size the scenes draw it (assets/art/raster_sizes.json,
# {svg: [w, h]}). A picture it does not list keeps its drawn size.
set(KK_ART_SIZE_FILE ${CMAKE_SOURCE_DIR}/assets/art/raster_sizes.json)
set(KK_ART_SIZES "{}")
if(EXISTS ${KK_ART_SIZE_FILE})
  file(READ ${KK_ART_SIZE_FILE} KK_ART_SIZES)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${KK_ART_SIZE_FILE})
endif()
if(KK_ART_SOURCES)
  find_program(KK_RSVG_CONVERT rsvg-convert REQUIRED)
  foreach(svg IN LISTS KK_ART_SOURCES)
    file(RELATIVE_PATH rel ${KK_ART_SRC} ${svg})
    string(REGEX REPLACE "\\.svg$" ".png" rel_png ${rel})
    set(png ${KK_ART_PNG}/${rel_png})
    get_filename_component(dir ${png} DIRECTORY)
    set(size_args)
    string(JSON w ERROR_VARIABLE not_listed GET "${KK_ART_SIZES}" "${rel}" 0)
    if(NOT not_listed)
      string(JSON h GET "${KK_ART_SIZES}" "${rel}" 1)
      set(size_args --width=${w} --height=${h})
    endif()
    # One small file per raster holds its size and is rewritten only when
    # the size changes, so such a raster, and no other, is drawn again.
    set(size_stamp ${CMAKE_BINARY_DIR}/art_sizes/${rel}.size)
    file(CONFIGURE OUTPUT ${size_stamp} CONTENT "${size_args}\n")
    # Written beside and moved over the old one in one rename, so no reader
    # (another build tree, a running test) meets a missing or half-written
    # raster.
    add_custom_command(
      OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
      COMMAND ${KK_RSVG_CONVERT} --format=png ${size_args} -o ${png}.part ${svg}
      COMMAND mv -f ${png}.part ${png}
      DEPENDS ${svg} ${size_stamp}
      COMMENT "Rasterising art ${rel}"
      VERBATIM)
    list(APPEND KK_ART_RASTERS ${png})
  endforeach()
endif()
add_custom_target(kk_art ALL DEPENDS ${KK_ART_RASTERS})
