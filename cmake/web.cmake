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

  # The web rasters: a palette copy of each art raster (tools/web/web_raster.sh),
  # made again only when its raster changes.
  set(web_assets "${CMAKE_BINARY_DIR}/web-assets")
  find_program(KK_PNGQUANT pngquant REQUIRED)
  set(web_rasters "")
  foreach(png IN LISTS KK_ART_RASTERS)
    file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}/assets" "${png}")
    add_custom_command(
      OUTPUT "${web_assets}/${rel}"
      COMMAND "${CMAKE_SOURCE_DIR}/tools/web/web_raster.sh" "${png}" "${web_assets}/${rel}"
      DEPENDS "${png}" "${CMAKE_SOURCE_DIR}/tools/web/web_raster.sh"
      COMMENT "Web raster ${rel}"
      VERBATIM)
    list(APPEND web_rasters "${web_assets}/${rel}")
  endforeach()

  # The two downloads (tools/web/pack.py): kingskey-more.data with what
  # web/later-package.txt lists, which the page fetches after the title, and
  # kingskey.data with the rest, loaded before the game starts.
  file(GLOB_RECURSE packed CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/audio/*" "${CMAKE_SOURCE_DIR}/assets/locale/*"
       "${CMAKE_SOURCE_DIR}/assets/scenes/*")
  set(latin_font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
  set(cjk_font /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc)
  set(packages "${CMAKE_BINARY_DIR}/kingskey.data" "${CMAKE_BINARY_DIR}/kingskey-data.js"
               "${CMAKE_BINARY_DIR}/kingskey-more.data" "${CMAKE_BINARY_DIR}/kingskey-more.js")
  add_custom_command(
    OUTPUT ${packages}
    COMMAND "${CMAKE_COMMAND}" -E env "NODE_PATH=/usr/share/nodejs" python3 "${CMAKE_SOURCE_DIR}/tools/web/pack.py"
            --assets "${CMAKE_SOURCE_DIR}/assets" --art-dir "${web_assets}"
            --later "${CMAKE_SOURCE_DIR}/web/later-package.txt"
            --font "${fonts}/DejaVuSans.ttf@${latin_font}" --font "${fonts}/NotoSansCJK-Regular.ttc@${cjk_font}"
            --file-packager "${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py" --out-dir "${CMAKE_BINARY_DIR}"
    DEPENDS ${web_rasters} ${packed} "${fonts}/DejaVuSans.ttf" "${fonts}/NotoSansCJK-Regular.ttc"
            "${CMAKE_SOURCE_DIR}/web/later-package.txt" "${CMAKE_SOURCE_DIR}/tools/web/pack.py"
    COMMENT "Packing the web downloads"
    VERBATIM)
  add_custom_target(kk_web_packages DEPENDS ${packages})
  add_dependencies(kk_web_packages kk_art kk_web_fonts)
  add_dependencies(${target} kk_web_packages)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${CMAKE_BINARY_DIR}/kingskey-data.js"
               "${CMAKE_SOURCE_DIR}/web/pre.js" "${CMAKE_SOURCE_DIR}/web/library.js")
  target_link_options(${target} PRIVATE
    "SHELL:--pre-js ${CMAKE_BINARY_DIR}/kingskey-data.js"
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/pre.js"
    -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
    -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sEXPORTED_RUNTIME_METHODS=UTF8ToString,stringToUTF8,lengthBytesUTF8,FS -sEXPORTED_FUNCTIONS=_main,_malloc,_free
    "SHELL:--js-library ${CMAKE_SOURCE_DIR}/web/library.js" -sFORCE_FILESYSTEM=1 -lidbfs.js
    -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2)
endfunction()
