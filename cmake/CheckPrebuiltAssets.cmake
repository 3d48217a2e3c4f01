# cmake -DSTAMP=FILE -DWHAT=TARGET -P CheckPrebuiltAssets.cmake: fails, saying what to
# build, when the prebuilt assets folder lacks the stamp its generator leaves.
if(NOT EXISTS "${STAMP}")
    message(FATAL_ERROR "WH_PREBUILT_ASSETS: ${STAMP} is missing, so that folder's assets were not "
                        "generated (or not to the end); build target ${WHAT} in the build that owns it "
                        "first, e.g. cmake --build --preset dev --target ${WHAT}")
endif()
