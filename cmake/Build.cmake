# Compiler settings, and the functions that declare a library, a program and a test program.

option(VARNOX_WARNINGS_AS_ERRORS "Fail the build on a compiler warning" OFF)
set(VARNOX_SANITIZERS "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_COMPILE_WARNING_AS_ERROR ${VARNOX_WARNINGS_AS_ERRORS})
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Designated initialisers leave fields out on purpose.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
# A routine that starts its own successor is no recursion, though clang takes it for one.
add_compile_options(-Wno-infinite-recursion)
# g++ 12 sees uninitialised values in std::variant and std::optional where there are none.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
add_compile_definitions(VARNOX_VERSION="${PROJECT_VERSION}")
if(VARNOX_SANITIZERS)
    add_compile_options(-fsanitize=${VARNOX_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    # Clang 14 cannot compile a coroutine with this check.
    add_compile_options($<$<CXX_COMPILER_ID:Clang>:-fno-sanitize=function>)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${VARNOX_SANITIZERS})
endif()

# varnox_library(name source...) makes varnox_<name>, known to others as varnox::<name>.
function(varnox_library name)
    add_library(varnox_${name} STATIC ${ARGN})
    add_library(varnox::${name} ALIAS varnox_${name})
    target_include_directories(varnox_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()

# varnox_tests(name SOURCES source... LIBRARIES library...) makes <name>_tests and registers its tests.
function(varnox_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
    add_executable(${name}_tests ${arg_SOURCES})
    target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name}_tests PRIVATE ${arg_LIBRARIES} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 900)
endfunction()
