# The web build (emscripten): the SDL2 family and FreeType come as static
# WebAssembly libraries from scripts/web.sh (KK_WEB_DEPS); the program is
# linked with its assets packed into kingskey.data and its fonts cut to the
# characters the language tables use.
set(KK_WEB_DEPS "${CMAKE_SOURCE_DIR}/build/web-deps/current" CACHE PATH "Prefix of the WebAssembly libraries")
if(NOT EXISTS "${KK_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "no WebAssembly SDL2 under ${KK_WEB_DEPS}: run scripts/web.sh")
endif()

# C++ exceptions carry content faults to the host, so they are on everywhere.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# Stands in for the pkg-config target the desktop engine build makes.
add_library(kk_web_sdl INTERFACE)
target_include_directories(kk_web_sdl SYSTEM INTERFACE "${KK_WEB_DEPS}/include/SDL2" "${KK_WEB_DEPS}/include")
target_link_libraries(kk_web_sdl INTERFACE
  "${KK_WEB_DEPS}/lib/libSDL2_ttf.a" "${KK_WEB_DEPS}/lib/libSDL2_image.a" "${KK_WEB_DEPS}/lib/libSDL2_mixer.a"
  "${KK_WEB_DEPS}/lib/libfreetype.a" "${KK_WEB_DEPS}/lib/libSDL2.a")
add_library(PkgConfig::KK_SDL ALIAS kk_web_sdl)

function(kk_web_link target)
  target_sources(${target} PRIVATE "${CMAKE_SOURCE_DIR}/src/app/web_page.cpp")
  set(fonts "${CMAKE_BINARY_DIR}/web-fonts")
  file(GLOB locale CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/locale/*.json")
  file(GLOB scenes CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/scenes/*.json")
  add_custom_command(
    OUTPUT "${fonts}/DejaVuSans.ttf" "${fonts}/NotoSansCJK-Regular.ttc"
    COMMAND "${CMAKE_SOURCE_DIR}/tools/web/subset_fonts.py" --locale-dir "${CMAKE_SOURCE_DIR}/assets/locale"
            --scenes-dir "${CMAKE_SOURCE_DIR}/assets/scenes"
            --latin /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
            --cjk /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc --out-dir "${fonts}"
    DEPENDS "${CMAKE_SOURCE_DIR}/tools/web/subset_fonts.py" ${locale} ${scenes}
    COMMENT "Cutting the fonts to the game's characters")
  add_custom_target(kk_web_fonts DEPENDS "${fonts}/DejaVuSans.ttf" "${fonts}/NotoSansCJK-Regular.ttc")
  add_dependencies(${target} kk_web_fonts)

  # What the game reads at run time, at the paths it reads them from on the
  # desktop (the fonts) or under /assets (KINGSKEY_ASSETS, set by the page).
  file(GLOB_RECURSE packed CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/*")
  list(FILTER packed EXCLUDE REGEX "/assets/art/src/")
  set(preload "")
  file(GLOB asset_dirs LIST_DIRECTORIES true "${CMAKE_SOURCE_DIR}/assets/*")
  # The art's SVG sources stay behind; what is drawn from them goes.
  file(GLOB art_dirs LIST_DIRECTORIES true "${CMAKE_SOURCE_DIR}/assets/art/*")
  list(APPEND asset_dirs ${art_dirs})
  foreach(d IN LISTS asset_dirs)
    file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}/assets" "${d}")
    if(IS_DIRECTORY "${d}" AND NOT rel STREQUAL "art" AND NOT rel STREQUAL "art/src")
      list(APPEND preload "SHELL:--preload-file ${d}@/assets/${rel}")
    endif()
  endforeach()
  list(APPEND preload
    "SHELL:--preload-file ${fonts}/DejaVuSans.ttf@/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
    "SHELL:--preload-file ${fonts}/NotoSansCJK-Regular.ttc@/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${packed} "${fonts}/DejaVuSans.ttf"
               "${CMAKE_SOURCE_DIR}/web/pre.js" "${CMAKE_SOURCE_DIR}/web/library.js")
  target_link_options(${target} PRIVATE ${preload}
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/pre.js"
    -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
    -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sEXPORTED_RUNTIME_METHODS=UTF8ToString,stringToUTF8,lengthBytesUTF8,FS -sEXPORTED_FUNCTIONS=_main,_malloc,_free
    "SHELL:--js-library ${CMAKE_SOURCE_DIR}/web/library.js" -sFORCE_FILESYSTEM=1 -lidbfs.js
    -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2)
endfunction()
