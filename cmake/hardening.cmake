# The flags Debian builds its packages with (what dpkg-buildflags gives on
# bookworm, and its "bindnow" on top): fortified libc calls, a stack
# protector, format checks, a position-independent program, and its
# relocation table bound whole at load and then made read-only.  Binding
# every symbol at load costs the loader some 140 more look-ups, about a
# microsecond: nothing the start-up shows.  Included before any target is
# made, so that the game, its library and the tests are all built alike.
#
# Left out: -ffile-prefix-map (the package ships the program stripped, so no
# path of the build is left in it, and debuggers keep finding the sources
# here).
#
# Not under the sanitizers or the fuzzer: their runtimes intercept the very
# calls that fortification replaces.
# TALVINO_HARDENED says which was chosen (the install test looks).
set(TALVINO_HARDENED OFF)
if(TALVINO_SANITIZE OR TALVINO_FUZZ)
  return()
endif()
set(TALVINO_HARDENED ON)

include(CheckPIESupported)
check_pie_supported(OUTPUT_VARIABLE TALVINO_PIE_MESSAGE LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security -Wdate-time)
# Fortification needs the optimiser, and a compiler or CXXFLAGS that already
# sets it would warn of a second definition.
if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
endif()
add_link_options(-Wl,-z,relro -Wl,-z,now)
