# kalvero_add_test(<name> SOURCES <files...> LIBS <targets...>)
# One GoogleTest program per module or subsystem; each test case becomes one ctest entry
# so that ctest -j runs them in parallel. Windows run offscreen.
include(GoogleTest)
function(kalvero_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_compile_definitions(${name} PRIVATE KALVERO_TEST_BIN_DIR="${CMAKE_BINARY_DIR}/tests"
                                             KALVERO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;KALVERO_TESTING=1"
               TIMEOUT 300)
endfunction()

# kalvero_add_module_tests(<module> LIBS <targets...> [SUPPORT_LIB <target>])
# One test program per tests/*Test.cpp file of the current folder, named <module>_<File>.
# The sources of tests/support are compiled into each, unless SUPPORT_LIB names a library
# built from them (one that test programs of other folders link too).
function(kalvero_add_module_tests module)
  cmake_parse_arguments(T "" "SUPPORT_LIB" "LIBS" ${ARGN})
  file(GLOB test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*Test.cpp)
  if(T_SUPPORT_LIB)
    set(test_support "")
    list(APPEND T_LIBS ${T_SUPPORT_LIB})
  else()
    file(GLOB test_support CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/support/*.cpp)
  endif()
  foreach(src ${test_sources})
    get_filename_component(stem ${src} NAME_WE)
    kalvero_add_test(${module}_${stem} SOURCES ${src} ${test_support} LIBS ${T_LIBS})
  endforeach()
endfunction()

# kalvero_sources(<var> <folder>): every .cpp under the folder except tests and tools.
function(kalvero_sources var folder)
  file(GLOB_RECURSE all CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER all EXCLUDE REGEX "/tests/")
  set(${var} ${all} PARENT_SCOPE)
endfunction()

# kalvero_subsystem_tests(<prefix> LIBS <targets...>): one test program per
# <subsystem>/tests/*Test.cpp under the current folder, named <prefix>_<File>.
function(kalvero_subsystem_tests prefix)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/tests/*Test.cpp)
  foreach(src ${test_sources})
    get_filename_component(stem ${src} NAME_WE)
    get_filename_component(dir ${src} DIRECTORY)
    file(GLOB support CONFIGURE_DEPENDS ${dir}/support/*.cpp)
    kalvero_add_test(${prefix}_${stem} SOURCES ${src} ${support} LIBS ${T_LIBS})
  endforeach()
endfunction()
