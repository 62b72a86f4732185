# The browser build (Emscripten). scripts/web-deps.sh builds SDL2, FreeType, SQLite and stb into
# build/web-deps/prefix once; pkg-config and find_package look only there, never at the system's
# libraries, which are for another machine.
set(QV_WEB_DEPS "${PROJECT_SOURCE_DIR}/build/web-deps/prefix")
execute_process(COMMAND bash "${PROJECT_SOURCE_DIR}/scripts/web-deps.sh" RESULT_VARIABLE web_deps_failed)
if(web_deps_failed)
  message(FATAL_ERROR "scripts/web-deps.sh failed: see the logs under build/web-deps")
endif()
list(PREPEND CMAKE_FIND_ROOT_PATH "${QV_WEB_DEPS}")
set(ENV{PKG_CONFIG_LIBDIR} "${QV_WEB_DEPS}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(nlohmann_json_DIR "${QV_WEB_DEPS}/share/cmake/nlohmann_json")

# The engine reports errors with exceptions: the web's default of aborting on a throw would end the
# game at its first caught error.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# A coroutine hands over to the next with a tail call (symmetric transfer), which WebAssembly
# has only as an extension; clang 14 warns that its experimental coroutine names are old.
add_compile_options(-mtail-call -Wno-deprecated-experimental-coroutine)
add_link_options(-mtail-call)

# What the desktop finds in /usr/include without asking (the GL types) is in the prefix here.
include_directories(SYSTEM "${QV_WEB_DEPS}/include")
