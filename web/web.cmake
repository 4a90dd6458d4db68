# The game in a web browser: the same sources built to WebAssembly with
# Emscripten, the page around them, and the page's tests in a headless
# Chromium.  Included by the top CMakeLists.txt when the toolchain is
# Emscripten's (web/build.sh configures it so).
#
#   build-web/site/        the page: serve it with web/servir.cjs, or any
#                          static server (the .gz and .br beside the files
#                          are their compressed copies)
#   build-web/npm/         the page's package from npm (xterm.js)
#   build-web/npm-pruebas/ the tests' own tools from npm (puppeteer-core,
#                          axe-core), installed by the first test run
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
# page stands in for the terminal, web_programs.cpp for the programs and
# web_files.cpp, over the browser's storage, for the files.
file(GLOB_RECURSE TALVINO_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp)
list(REMOVE_ITEM TALVINO_SOURCES ${CMAKE_SOURCE_DIR}/src/platform/terminal_frontend.cpp
     ${CMAKE_SOURCE_DIR}/src/platform/terminal_painter.cpp ${CMAKE_SOURCE_DIR}/src/platform/terminal_caps.cpp
     ${CMAKE_SOURCE_DIR}/src/platform/curses_library.cpp
     ${CMAKE_SOURCE_DIR}/src/platform/programs.cpp ${CMAKE_SOURCE_DIR}/src/platform/files.cpp
     ${CMAKE_SOURCE_DIR}/src/platform/system_command.cpp)

add_executable(talvino ${TALVINO_SOURCES})
target_include_directories(talvino PRIVATE ${CMAKE_SOURCE_DIR}/src)
# The game leaves, and starts a new game, by exceptions.
target_compile_options(talvino PRIVATE -fexceptions)
# Asyncify: a wait for a key suspends the game's stack and hands the
# browser its thread back; the key (or the time) resumes it where it was.
target_link_options(talvino PRIVATE
  -fexceptions
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web
  -sINVOKE_RUN=0
  "-sEXPORTED_FUNCTIONS=['_main','_malloc','_free']"
  "-sEXPORTED_RUNTIME_METHODS=['ccall','UTF8ToString','stringToUTF8','lengthBytesUTF8']"
  --pre-js ${TALVINO_WEB}/almacen.js)
set_target_properties(talvino PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TALVINO_SITE}
                      LINK_DEPENDS ${TALVINO_WEB}/almacen.js)

# The page's package from npm, as the lock file has them.
find_program(TALVINO_NPM_PROGRAM npm REQUIRED)
find_program(TALVINO_NODE node REQUIRED)
set(TALVINO_NPM_HECHO ${TALVINO_NPM}/node_modules/.package-lock.json)
add_custom_command(OUTPUT ${TALVINO_NPM_HECHO}
  COMMAND ${CMAKE_COMMAND} -E copy ${TALVINO_WEB}/package.json ${TALVINO_WEB}/package-lock.json ${TALVINO_NPM}
  COMMAND ${TALVINO_NPM_PROGRAM} ci --no-audit --no-fund --loglevel=error
  WORKING_DIRECTORY ${TALVINO_NPM}
  DEPENDS ${TALVINO_WEB}/package.json ${TALVINO_WEB}/package-lock.json
  COMMENT "npm ci: the page's package")

set(TALVINO_XTERM ${TALVINO_NPM}/node_modules/@xterm/xterm)
set(TALVINO_PAGINA index.html pagina.js disposicion.js botonera.js carga.js talvino.css manifest.webmanifest
    icono.svg icono-192.png icono-512.png vista-previa.png)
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

# Last, once the game and the page are there: the service worker named
# after the build, the sizes for the progress bar and the compressed copies.
add_custom_command(OUTPUT ${TALVINO_SITE}/sw.js ${TALVINO_SITE}/carga.json
  COMMAND ${TALVINO_NODE} ${TALVINO_WEB}/publicar.cjs ${TALVINO_WEB}/sw.js ${TALVINO_SITE}
  DEPENDS talvino pagina $<TARGET_FILE:talvino> ${TALVINO_PAGINA_FUERA} ${TALVINO_WEB}/sw.js ${TALVINO_WEB}/publicar.cjs
  COMMENT "The page published: service worker, sizes, compressed copies")
add_custom_target(sitio ALL DEPENDS ${TALVINO_SITE}/sw.js)

# The page's tests: each case in a fresh headless Chromium, with the tests'
# own tools installed first (web/tests/herramientas.cmake).
enable_testing()
find_program(TALVINO_CHROMIUM NAMES chromium chromium-browser)
if(TALVINO_CHROMIUM)
  set(TALVINO_NPM_PRUEBAS ${CMAKE_BINARY_DIR}/npm-pruebas)
  add_test(NAME web/herramientas
           COMMAND ${CMAKE_COMMAND} -DFUENTE=${TALVINO_WEB}/tests -DDESTINO=${TALVINO_NPM_PRUEBAS}
                   -DNPM=${TALVINO_NPM_PROGRAM} -P ${TALVINO_WEB}/tests/herramientas.cmake)
  set_tests_properties(web/herramientas PROPERTIES FIXTURES_SETUP web_herramientas TIMEOUT 600)
  # Each file of cases, and its cases.
  set(TALVINO_CASOS_pagina_test partida ficheros teclas final deshacer)
  set(TALVINO_CASOS_pagina_movil_test movil tableta pantallas mapa)
  set(TALVINO_CASOS_pagina_teclado_test teclas_desconocidas foco paginas)
  set(TALVINO_CASOS_pagina_carga_test carga fallo fichero sin_conexion enlace)
  set(TALVINO_CASOS_pagina_accesible_test accesible registro)
  foreach(fichero pagina_test pagina_movil_test pagina_teclado_test pagina_carga_test pagina_accesible_test)
    foreach(caso ${TALVINO_CASOS_${fichero}})
      add_test(NAME web/${caso}
               COMMAND ${TALVINO_NODE} ${TALVINO_WEB}/tests/${fichero}.cjs ${caso} ${TALVINO_SITE}
                       ${CMAKE_BINARY_DIR}/artefactos)
      set_tests_properties(web/${caso} PROPERTIES TIMEOUT 300 FIXTURES_REQUIRED web_herramientas
        ENVIRONMENT "NODE_PATH=${TALVINO_NPM_PRUEBAS}/node_modules;TALVINO_CHROMIUM=${TALVINO_CHROMIUM}")
    endforeach()
  endforeach()
  # The saved games in the browser's storage: tabs, failures, the rescue,
  # uploads and downloads.
  foreach(caso pestanas fallos sin-idb rescate subidas borrar)
    add_test(NAME web/almacen/${caso}
             COMMAND ${TALVINO_NODE} ${TALVINO_WEB}/tests/almacen_test.cjs ${caso} ${TALVINO_SITE}
                     ${CMAKE_BINARY_DIR}/artefactos)
    set_tests_properties(web/almacen/${caso} PROPERTIES TIMEOUT 300 FIXTURES_REQUIRED web_herramientas
      ENVIRONMENT "NODE_PATH=${TALVINO_NPM_PRUEBAS}/node_modules;TALVINO_CHROMIUM=${TALVINO_CHROMIUM}")
  endforeach()
else()
  message(STATUS "Chromium not found: the page's tests are not run")
endif()
