# The asset generator: draws the cat pictures and UI art with cairo, synthesises
# the meows and music and encodes them with libvorbis, into the build's assets
# folder. Included from content/CMakeLists.txt.

find_package(PkgConfig REQUIRED)
pkg_check_modules(WH_CAIRO REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(WH_VORBIS REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)

file(GLOB WH_ASSETGEN_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/assetgen/*.cpp)
list(REMOVE_ITEM WH_ASSETGEN_SOURCES ${CMAKE_CURRENT_LIST_DIR}/assetgen/Main.cpp)
add_library(wh_assetgen_lib STATIC ${WH_ASSETGEN_SOURCES})
target_include_directories(wh_assetgen_lib PUBLIC ${PROJECT_SOURCE_DIR})
find_package(PNG REQUIRED)
target_link_libraries(wh_assetgen_lib PUBLIC PkgConfig::WH_CAIRO PkgConfig::WH_VORBIS PNG::PNG
                                             Threads::Threads)
# The generator runs in every build that makes its own assets, the debug and
# sanitizer ones too, and the tests call it: optimised, it stays within its time
# budget there as well.
target_compile_options(wh_assetgen_lib PRIVATE -O2)

add_executable(wh_assetgen ${CMAKE_CURRENT_LIST_DIR}/assetgen/Main.cpp)
target_link_libraries(wh_assetgen PRIVATE wh_assetgen_lib)

# cairo is not built for ThreadSanitizer, which then takes cairo's own locking
# for races: those builds draw on one thread.
set(WH_ASSETGEN_ARGS)
if(WH_SANITIZE MATCHES "thread")
    set(WH_ASSETGEN_ARGS --threads 1)
endif()

set(WH_ART_STAMP ${WH_ASSETS_DIR}/.art_generated)
if(WH_PREBUILT_ASSETS)
    wh_check_prebuilt_assets(wh_art ${WH_ART_STAMP} wh_art)
else()
    add_custom_command(
        OUTPUT ${WH_ART_STAMP}
        COMMAND wh_assetgen ${WH_ASSETS_DIR} ${WH_ASSETGEN_ARGS}
        COMMAND ${CMAKE_COMMAND} -E touch ${WH_ART_STAMP}
        DEPENDS wh_assetgen
        COMMENT "Drawing the cats and the UI, synthesising meows and music")
    add_custom_target(wh_art ALL DEPENDS ${WH_ART_STAMP})
endif()
