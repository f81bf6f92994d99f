# Installing the game (FHS layout under the prefix) and the Debian package.
#   bin/kingskey
#   share/kingskey/            scenes, sounds, words, pictures
#   share/applications/        the launcher entry
#   share/icons/hicolor/       the icon, as SVG and in raster sizes
#   share/metainfo/            the AppStream description
# The program finds share/kingskey beside its own bin/, so the installed tree
# can be moved as a whole (an unpacked package plays from anywhere).
include(GNUInstallDirs)

set(KK_APP_ID "org.kingskey.KingsKey")

install(TARGETS kingskey RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The data the program reads at run time; the vector art's sources stay behind
# (only its rasters are read).
install(DIRECTORY assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/kingskey
        PATTERN "src" EXCLUDE)

# The icon: the art library's app icon, as drawn and in raster sizes.
set(KK_ICON_SVG "${CMAKE_SOURCE_DIR}/assets/art/src/icon/kingskey.svg")
install(FILES "${KK_ICON_SVG}" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${KK_APP_ID}.svg)
find_program(KK_RSVG rsvg-convert)
if(KK_RSVG)
  set(_icons)
  foreach(size 48 64 128 256)
    set(_png "${CMAKE_BINARY_DIR}/icons/${size}/${KK_APP_ID}.png")
    add_custom_command(OUTPUT "${_png}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/icons/${size}"
      COMMAND ${KK_RSVG} -w ${size} -h ${size} -o "${_png}" "${KK_ICON_SVG}"
      DEPENDS "${KK_ICON_SVG}" COMMENT "Icon at ${size}x${size}")
    list(APPEND _icons "${_png}")
    install(FILES "${_png}" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(kk_icons ALL DEPENDS ${_icons})
endif()

install(FILES packaging/${KK_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(packaging/${KK_APP_ID}.metainfo.xml.in "${CMAKE_BINARY_DIR}/${KK_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${CMAKE_BINARY_DIR}/${KK_APP_ID}.metainfo.xml" DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# ---- The Debian package (cpack -G DEB) ----
set(CPACK_PACKAGE_NAME "kingskey")
set(CPACK_PACKAGE_VENDOR "King's Key developers")
set(CPACK_PACKAGE_CONTACT "King's Key developers <kingskey@users.noreply.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "escape-room puzzle game of rooms, locks and two-variant items")
set(CPACK_PACKAGE_DESCRIPTION
    "Walk between connected rooms, open close-ups of walls, boxes and fixtures, collect ten items that each come in two variants, solve fifteen code locks and leave through the exit gate of the great hall. Which variants you carry out decides the ending.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_GENERATOR "DEB")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://kingskey.example/")
# The libraries come from the program itself (dpkg-shlibdeps); the fonts the
# words are drawn in are read by path and named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The SDL libraries are opened when first used (src/engine/sdl_lazy.h), so
# dpkg-shlibdeps does not see them: they are named here, at least the
# versions the game is built against (Debian 12's).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-noto-cjk, libsdl2-2.0-0 (>= 2.26), libsdl2-image-2.0-0 (>= 2.6), libsdl2-ttf-2.0-0 (>= 2.20), libsdl2-mixer-2.0-0 (>= 2.6)")
set(CPACK_STRIP_FILES OFF)  # the crash log's backtraces read the symbols
include(CPack)
