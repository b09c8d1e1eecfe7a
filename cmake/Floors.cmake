# bw_floor(NAME SOURCES ... DEPS ...): one static library per source folder, named bw_NAME.
# Includes are written from src/ ("engine/display_object.h"); a floor lists the lower floors it uses.
function(bw_floor name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_library(bw_${name} STATIC ${ARG_SOURCES})
    target_include_directories(bw_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(bw_${name} PUBLIC bw_settings ${ARG_DEPS})
endfunction()

# bw_test(NAME SOURCES ... DEPS ...): one GoogleTest executable, registered with CTest.
function(bw_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE GTest::gtest_main GTest::gmock ${ARG_DEPS})
    target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 30 PROPERTIES ENVIRONMENT "BRASSWICK_ASSETS=${BRASSWICK_ASSETS_DIR}")
endfunction()
