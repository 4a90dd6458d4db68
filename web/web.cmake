# The game in a web browser: the same sources built to WebAssembly with
# Emscripten, the page around them, and the page's tests in a headless
# Chromium.  Included by the top CMakeLists.txt when the toolchain is
# Emscripten's (web/build.sh configures it so).
#
#   build-web/site/        the page: serve it with any static server
#   build-web/npm/         the page's packages from npm (xterm.js, and
#                          puppeteer-core for the tests)
#   build-web/artefactos/  what the tests leave to look at (screenshots)

set(TALVINO_WEB ${CMAKE_SOURCE_DIR}/web)
set(TALVINO_SITE ${CMAKE_BINARY_DIR}/site)
set(TALVINO_NPM ${CMAKE_BINARY_DIR}/npm)
file(MAKE_DIRECTORY ${TALVINO_SITE} ${TALVINO_NPM})

# Debian's Emscripten needs its acorn, which only Debian's own Node.js
# finds by itself.
if(EXISTS /usr/share/nodejs/acorn)
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env "NODE_PATH=/usr/share/nodejs:$ENV{NODE_PATH}")
endif()

# Every source but what talks to a real terminal and a real system: the
# page stands in for the terminal, and web_programs.cpp for the programs.
file(GLOB_RECURSE TALVINO_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp)
list(REMOVE_ITEM TALVINO_SOURCES ${CMAKE_SOURCE_DIR}/src/platform/terminal_frontend.cpp
     ${CMAKE_SOURCE_DIR}/src/platform/terminal_painter.cpp ${CMAKE_SOURCE_DIR}/src/platform/terminal_caps.cpp
     ${CMAKE_SOURCE_DIR}/src/platform/programs.cpp ${CMAKE_SOURCE_DIR}/src/platform/system_command.cpp)

add_executable(talvino ${TALVINO_SOURCES})
target_include_directories(talvino PRIVATE ${CMAKE_SOURCE_DIR}/src)
# The game leaves, and starts a new game, by exceptions.
target_compile_options(talvino PRIVATE -fexceptions)
# Asyncify: a wait for a key suspends the game's stack and hands the
# browser its thread back; the key (or the time) resumes it where it was.
target_link_options(talvino PRIVATE
  -fexceptions
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  -lidbfs.js -sFORCE_FILESYSTEM=1
  -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web
  -sINVOKE_RUN=0
  "-sEXPORTED_FUNCTIONS=['_main','_malloc']"
  "-sEXPORTED_RUNTIME_METHODS=['ccall','UTF8ToString','stringToUTF8','lengthBytesUTF8']"
  --pre-js ${TALVINO_WEB}/almacen.js)
set_target_properties(talvino PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TALVINO_SITE}
                      LINK_DEPENDS ${TALVINO_WEB}/almacen.js)

# The packages from npm, as the lock file has them.
find_program(TALVINO_NPM_PROGRAM npm REQUIRED)
set(TALVINO_NPM_HECHO ${TALVINO_NPM}/node_modules/.package-lock.json)
add_custom_command(OUTPUT ${TALVINO_NPM_HECHO}
  COMMAND ${CMAKE_COMMAND} -E copy ${TALVINO_WEB}/package.json ${TALVINO_WEB}/package-lock.json ${TALVINO_NPM}
  COMMAND ${TALVINO_NPM_PROGRAM} ci --no-audit --no-fund --loglevel=error
  WORKING_DIRECTORY ${TALVINO_NPM}
  DEPENDS ${TALVINO_WEB}/package.json ${TALVINO_WEB}/package-lock.json
  COMMENT "npm ci: the page's packages")

set(TALVINO_XTERM ${TALVINO_NPM}/node_modules/@xterm/xterm)
set(TALVINO_PAGINA index.html pagina.js talvino.css)
set(TALVINO_PAGINA_DENTRO)
set(TALVINO_PAGINA_FUERA)
foreach(f ${TALVINO_PAGINA})
  list(APPEND TALVINO_PAGINA_DENTRO ${TALVINO_WEB}/${f})
  list(APPEND TALVINO_PAGINA_FUERA ${TALVINO_SITE}/${f})
endforeach()
add_custom_command(OUTPUT ${TALVINO_PAGINA_FUERA} ${TALVINO_SITE}/xterm.js ${TALVINO_SITE}/xterm.css
  COMMAND ${CMAKE_COMMAND} -E copy ${TALVINO_PAGINA_DENTRO} ${TALVINO_SITE}
  COMMAND ${CMAKE_COMMAND} -E copy ${TALVINO_XTERM}/lib/xterm.js ${TALVINO_XTERM}/css/xterm.css ${TALVINO_SITE}
  COMMAND ${CMAKE_COMMAND} -E copy ${TALVINO_XTERM}/LICENSE ${TALVINO_SITE}/xterm.LICENSE.txt
  WORKING_DIRECTORY ${TALVINO_WEB}
  DEPENDS ${TALVINO_NPM_HECHO} ${TALVINO_PAGINA_DENTRO}
  COMMENT "The page")
add_custom_target(pagina ALL DEPENDS ${TALVINO_PAGINA_FUERA} ${TALVINO_SITE}/xterm.js)

# The page's tests: each case in a fresh headless Chromium.
enable_testing()
find_program(TALVINO_CHROMIUM NAMES chromium chromium-browser)
find_program(TALVINO_NODE node)
if(TALVINO_CHROMIUM AND TALVINO_NODE)
  foreach(caso partida ficheros teclas final)
    add_test(NAME web/${caso}
             COMMAND ${TALVINO_NODE} ${TALVINO_WEB}/tests/pagina_test.cjs ${caso} ${TALVINO_SITE}
                     ${CMAKE_BINARY_DIR}/artefactos)
    set_tests_properties(web/${caso} PROPERTIES TIMEOUT 300
      ENVIRONMENT "NODE_PATH=${TALVINO_NPM}/node_modules;TALVINO_CHROMIUM=${TALVINO_CHROMIUM}")
  endforeach()
else()
  message(STATUS "Chromium or Node.js not found: the page's tests are not run")
endif()
