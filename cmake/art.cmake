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
set(KK_ART_CATALOG "{}")
if(EXISTS ${KK_ART_SRC}/catalog.json)
  file(READ ${KK_ART_SRC}/catalog.json KK_ART_CATALOG)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${KK_ART_SRC}/catalog.json)
endif()
# Each build tree writes its rasters under a name of its own before the
# rename, so two trees drawing one raster at once never write one file.
string(MD5 KK_ART_TREE "${CMAKE_BINARY_DIR}")
string(SUBSTRING "${KK_ART_TREE}" 0 8 KK_ART_TREE)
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
    set(w "")
    string(JSON w ERROR_VARIABLE not_listed GET "${KK_ART_SIZES}" "${rel}" 0)
    if(NOT not_listed)
      string(JSON h GET "${KK_ART_SIZES}" "${rel}" 1)
      set(size_args --width=${w} --height=${h})
    else()
      # not listed: the size it is drawn at, from the art catalogue
      get_filename_component(id ${rel} NAME_WE)
      string(JSON w ERROR_VARIABLE no_size GET "${KK_ART_CATALOG}" "${id}" size 0)
      if(no_size)
        set(w "")
      else()
        string(JSON h GET "${KK_ART_CATALOG}" "${id}" size 1)
      endif()
    endif()
    # A raster already there at its size is kept, whichever build tree drew
    # it (all trees share the folder); one at another size (the scenes now
    # draw it larger or smaller) is drawn again: a stamp written now, newer
    # than the raster, makes it out of date.
    set(deps ${svg})
    if(EXISTS ${png} AND NOT w STREQUAL "")
      file(READ ${png} head OFFSET 16 LIMIT 8 HEX)
      string(SUBSTRING "${head}" 0 8 pw)
      string(SUBSTRING "${head}" 8 8 ph)
      math(EXPR pw "0x0${pw}")
      math(EXPR ph "0x0${ph}")
      if(NOT (pw EQUAL w AND ph EQUAL h))
        set(stamp ${CMAKE_BINARY_DIR}/art_sizes/${rel}.size)
        file(WRITE ${stamp} "${w} x ${h}, was ${pw} x ${ph}\n")
        list(APPEND deps ${stamp})
      endif()
    endif()
    # Written beside and moved over the old one in one rename, so no reader
    # (another build tree, a running test) meets a missing or half-written
    # raster.
    add_custom_command(
      OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
      COMMAND ${KK_RSVG_CONVERT} --format=png ${size_args} -o ${png}.${KK_ART_TREE}.part ${svg}
      COMMAND mv -f ${png}.${KK_ART_TREE}.part ${png}
      DEPENDS ${deps}
      COMMENT "Rasterising art ${rel}"
      VERBATIM)
    list(APPEND KK_ART_RASTERS ${png})
  endforeach()
endif()
add_custom_target(kk_art ALL DEPENDS ${KK_ART_RASTERS})
