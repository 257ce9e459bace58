# The .cpp and .h files below the current folder, less the EXCLUDE entries: paths relative to the
# folder, each a file or a subfolder that is a library or test program of its own.
function(hatoris_fuentes salida)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(excluida ${ARGN})
    get_filename_component(excluida "${excluida}" ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    set(quedan)
    foreach(s ${sources})
      string(FIND "${s}/" "${excluida}/" pos)
      if(NOT pos EQUAL 0)
        list(APPEND quedan ${s})
      endif()
    endforeach()
    set(sources ${quedan})
  endforeach()
  set(${salida} ${sources} PARENT_SCOPE)
endfunction()

# One static library per source folder: every .cpp below the folder is part of it, so adding a
# file never needs a CMake edit. EXCLUDE leaves out files or subfolders built on their own;
# SOURCES names the files instead (a small library carved out of a folder).
function(hatoris_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS;EXCLUDE;SOURCES" ${ARGN})
  if(ARG_SOURCES)
    list(TRANSFORM ARG_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE sources)
  else()
    hatoris_fuentes(sources ${ARG_EXCLUDE})
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  target_compile_options(${name} PRIVATE -Wall -Wextra -Wno-unused-parameter)
endfunction()

# One test executable per folder of tests; every TEST of it becomes a CTest test. EXCLUDE leaves
# out subfolders that are test programs of their own.
function(hatoris_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  hatoris_fuentes(sources ${ARG_EXCLUDE})
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} hatoris_test_support GTest::gtest GTest::gmock)
  add_dependencies(${name} hatoris_resources)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES TIMEOUT 120)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/IconosCinta.cmake)
