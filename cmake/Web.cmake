# Building for the browser with Emscripten (configure through emcmake).

# Debian's toolchain cannot fetch its ports, and its JSON library is the
# system's header-only one: a copy of it joins the build, apart from the
# system's other headers, which are not for this target.
find_path(WH_HOST_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include /usr/local/include
          NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH)
if(NOT WH_HOST_JSON_INCLUDE)
    message(FATAL_ERROR "nlohmann/json.hpp not found: install the Debian package nlohmann-json3-dev")
endif()
file(COPY ${WH_HOST_JSON_INCLUDE}/nlohmann DESTINATION ${CMAKE_BINARY_DIR}/host-include)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE
                           ${CMAKE_BINARY_DIR}/host-include)

# The toolchain's standard library has coroutines only under their
# experimental names; a small header gives them their standard ones.
include_directories(SYSTEM ${PROJECT_SOURCE_DIR}/compat/web)

# The runtime reports content errors by exception and goes on. WebAssembly's
# own exceptions: with the JavaScript emulation every call that may unwind
# goes out to JavaScript and back, which made the start several times slower.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

set(WH_WEB_ASSETS ${PROJECT_SOURCE_DIR}/build/dev/assets CACHE PATH
    "The assets of a native build, served beside the page")
