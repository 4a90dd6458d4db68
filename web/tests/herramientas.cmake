# The tests' own tools from npm (puppeteer-core, axe-core), as their lock
# file has them, in their own folder: the page's build never installs them.
# Run by ctest before the first test of the page; installs again only when
# the lock file has changed.
#
#   cmake -DFUENTE=web/tests -DDESTINO=build-web/npm-pruebas -DNPM=npm -P herramientas.cmake
file(MAKE_DIRECTORY ${DESTINO})
set(hecho ${DESTINO}/node_modules/.package-lock.json)
if(EXISTS ${hecho} AND EXISTS ${DESTINO}/package-lock.json)
  file(SHA256 ${FUENTE}/package-lock.json nuevo)
  file(SHA256 ${DESTINO}/package-lock.json viejo)
  if(nuevo STREQUAL viejo)
    return()
  endif()
endif()
file(COPY ${FUENTE}/package.json ${FUENTE}/package-lock.json DESTINATION ${DESTINO})
execute_process(COMMAND ${NPM} ci --no-audit --no-fund --loglevel=error
                WORKING_DIRECTORY ${DESTINO} RESULT_VARIABLE r)
if(NOT r EQUAL 0)
  message(FATAL_ERROR "npm ci could not install the tests' tools in ${DESTINO}")
endif()
