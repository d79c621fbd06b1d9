# quillet_module(<name> [DIRS <folders under src/>...] [DEPS <modules or public libs>...] [LIBS <private libs>...])
#
# Declares the static library of a module from all .cpp files of its folders (by default the folder the
# call sits in). Its tests are the .cpp files of the mirrored folders under tests/
# (src/engine/core -> tests/engine/core), built into test_<name> and run by CTest. Only a module's own
# targets have to compile to test it: `cmake --build <dir> --target test_<name>`.
function(quillet_module name)
  cmake_parse_arguments(M "" "" "DIRS;DEPS;LIBS" ${ARGN})
  if(NOT M_DIRS)
    file(RELATIVE_PATH own "${PROJECT_SOURCE_DIR}/src" "${CMAKE_CURRENT_SOURCE_DIR}")
    set(M_DIRS "${own}")
  endif()

  set(sources "")
  set(tests "")
  foreach(dir IN LISTS M_DIRS)
    file(GLOB_RECURSE dir_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp")
    file(GLOB_RECURSE dir_tests CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp")
    list(APPEND sources ${dir_sources})
    list(APPEND tests ${dir_tests})
  endforeach()

  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${M_DEPS} PRIVATE ${M_LIBS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} INTERFACE ${M_DEPS} ${M_LIBS})
  endif()
  set_property(GLOBAL APPEND PROPERTY QUILLET_MODULES ${name})

  if(tests)
    add_executable(test_${name} ${tests})
    target_include_directories(test_${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
    target_link_libraries(test_${name} PRIVATE ${name} ${M_LIBS} GTest::gtest_main GTest::gmock)
    target_compile_definitions(test_${name} PRIVATE
      QUILLET_ASSETS_DIR="${QUILLET_ASSETS_DIR}"
      QUILLET_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
      QUILLET_TEST_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
    quillet_add_test_shards(${name} ${tests})
  endif()
endfunction()

# A module's test program runs as one CTest entry per four test files, each a gtest shard of it, so that
# a long program keeps several cores busy. The cost guess (test files per entry) starts the big ones first
# until CTest has timings of its own.
function(quillet_add_test_shards name)
  list(LENGTH ARGN files)
  math(EXPR shards "(${files} + 3) / 4")
  math(EXPR cost "${files} / ${shards}")
  set(environment "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
  if(shards EQUAL 1)
    add_test(NAME ${name} COMMAND test_${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" COST ${cost})
    return()
  endif()
  foreach(index RANGE 1 ${shards})
    math(EXPR shard_index "${index} - 1")
    add_test(NAME ${name}/${index} COMMAND test_${name})
    set_tests_properties(${name}/${index} PROPERTIES COST ${cost}
      ENVIRONMENT "${environment};GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${shard_index}")
  endforeach()
endfunction()
