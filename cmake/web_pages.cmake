# The puzzle page and the chain page (web/): a project of its own, built with emscripten into
# the build folder's web/, which the links open while a host is still a placeholder, and
# installed to share/kwizblib/web/. Without emscripten the desktop program builds alone and the
# configuration says once that the pages were left out.
option(KWIZBLIB_WEB "Build the puzzle and chain pages (needs emscripten)" ON)
option(KWIZBLIB_REQUIRE_WEB "Stop the configuration when the pages cannot be built" OFF)

include(GNUInstallDirs)
set(KWIZBLIB_WEB_DIR "${CMAKE_BINARY_DIR}/web")
set(KWIZBLIB_PAGES_BUILT OFF)
if(KWIZBLIB_WEB)
  find_program(KWIZBLIB_EMCMAKE emcmake)
  if(KWIZBLIB_EMCMAKE)
    set(KWIZBLIB_PAGES_BUILT ON)
  elseif(KWIZBLIB_REQUIRE_WEB)
    message(FATAL_ERROR "The pages need emscripten (emcmake), which is missing: run scripts/setup.sh")
  elseif(NOT KWIZBLIB_PAGES_LEFT_OUT_SAID)
    message(WARNING "emscripten (emcmake) is missing: the puzzle and chain pages are left out; "
                    "links keep their placeholder hosts. scripts/setup.sh installs it.")
    set(KWIZBLIB_PAGES_LEFT_OUT_SAID ON CACHE INTERNAL "")
  endif()
endif()

if(KWIZBLIB_PAGES_BUILT)
  include(ExternalProject)
  # emcc finds its JavaScript modules (acorn) there when Node.js is not Debian's own; its
  # system libraries come from the package's ready cache (a cache of our own would rebuild them
  # for many minutes).
  set(emscripten_environment ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
  cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
  ExternalProject_Add(kwizblib_pages
    SOURCE_DIR "${CMAKE_SOURCE_DIR}/web"
    BINARY_DIR "${CMAKE_BINARY_DIR}/web-build"
    CONFIGURE_COMMAND ${emscripten_environment} ${KWIZBLIB_EMCMAKE} ${CMAKE_COMMAND}
                      -S <SOURCE_DIR> -B <BINARY_DIR> -DCMAKE_BUILD_TYPE=Release
                      -DCMAKE_CXX_COMPILER_LAUNCHER= -DKWIZBLIB_WEB_OUT=${KWIZBLIB_WEB_DIR}
    BUILD_COMMAND ${emscripten_environment} ${CMAKE_COMMAND} --build <BINARY_DIR> -j ${cores}
    INSTALL_COMMAND ""
    # The pages' own build decides what is out of date.
    BUILD_ALWAYS ON
    USES_TERMINAL_BUILD ON)
  install(DIRECTORY "${KWIZBLIB_WEB_DIR}/" DESTINATION ${CMAKE_INSTALL_DATADIR}/kwizblib/web)
endif()
