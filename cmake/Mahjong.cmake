# Helpers shared by every folder's CMakeLists.txt.

# mahjong_library(<name> SOURCES ... [DEPS ...])
# One folder, one static library; its headers are included by folder path
# from the project root (#include "rules/TCOMB.h"). Every library made here
# is linked whole into the shared library `mahjong`.
function(mahjong_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  if(ARG_DEPS)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  endif()
  set_property(GLOBAL APPEND PROPERTY MAHJONG_LIBRARIES ${name})
endfunction()

# A shared library of every folder library, linked whole so that exported
# entry points survive.
function(mahjong_whole_library name)
  get_property(libs GLOBAL PROPERTY MAHJONG_LIBRARIES)
  # The library's code all comes from the folder archives; CMake still wants
  # one source of the target's own.
  set(unit ${PROJECT_BINARY_DIR}/mahjong_library.cpp)
  file(WRITE ${unit} "")
  add_library(${name} SHARED ${unit})
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
  # Each archive is named once inside the whole-archive group. The folder
  # libraries also depend on one another, and CMake repeats a dependency
  # after its users, which inside the group would define everything twice;
  # so the group is built from the archive files, and the targets are linked
  # plainly behind it only for what they bring from outside (system
  # libraries), since the archives are already loaded whole by then.
  set(whole "")
  foreach(lib IN LISTS libs)
    list(APPEND whole "$<TARGET_FILE:${lib}>")
  endforeach()
  target_link_options(${name} PRIVATE "LINKER:--whole-archive" ${whole} "LINKER:--no-whole-archive")
  add_dependencies(${name} ${libs})
  target_link_libraries(${name} PRIVATE ${libs})
  target_link_options(${name} PRIVATE -Wl,--no-undefined)
endfunction()

# The shared library that the platform side loads, exporting only its ways
# in; and, for the tests that host a Java VM (which must drive the very copy
# of the code the VM loaded), the same library with every symbol exported.
function(mahjong_shared_library)
  mahjong_whole_library(mahjong)
  set(exports ${PROJECT_SOURCE_DIR}/cmake/mahjong.exports)
  target_link_options(mahjong PRIVATE "LINKER:--version-script=${exports}")
  set_property(TARGET mahjong APPEND PROPERTY LINK_DEPENDS ${exports})
  if(MAHJONG_TESTS)
    mahjong_whole_library(mahjong_testing)
  endif()
endfunction()

# mahjong_test(<name> SOURCES ... LIBS ...)
# A GoogleTest program whose cases CTest discovers one by one.
function(mahjong_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest_main)
  target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/TestDataHome.cpp)
  if(MAHJONG_SANITIZE)
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/SanitizerOptions.cpp)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()

# mahjong_bench(<name> SOURCES ... LIBS ...)
# A Google Benchmark program; CTest runs it once, briefly, to see it runs.
function(mahjong_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark_main)
  if(MAHJONG_TESTS)
    add_test(NAME bench.${name} COMMAND ${name} --benchmark_min_time=0.01)
    set_tests_properties(bench.${name} PROPERTIES LABELS bench)
  endif()
endfunction()

# mahjong_find_java()
# The JDK that builds the Java side and gives jni.h and libjvm: javac,
# UseJava's add_jar, JNI_INCLUDE_DIRS and JNI_LIBRARIES in the caller's scope.
macro(mahjong_find_java)
  find_package(Java 17 REQUIRED COMPONENTS Runtime Development)
  include(UseJava)
  if(NOT JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME})
    get_filename_component(_mahjong_javac ${Java_JAVAC_EXECUTABLE} REALPATH)
    get_filename_component(JAVA_HOME ${_mahjong_javac}/../.. ABSOLUTE)
  endif()
  find_package(JNI REQUIRED COMPONENTS JVM)
endmacro()
