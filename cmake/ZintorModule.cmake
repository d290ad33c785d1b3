# Each library sees the headers of the libraries it links and no others: its
# include folder is a staging folder of the build tree holding links to its
# own headers, under the names the includes use ("hid/…", "shell/ui/…",
# "sim/…"). An include of a library that is not linked, the wrong way up the
# layers, then fails to build. Headers are linked one by one, so that a
# library in a subfolder (macros/capture) is not seen through its parent's.
set(ZINTOR_INCLUDE_STAGE "${PROJECT_BINARY_DIR}/include")

# zintor_stage_headers(TARGET NAME): links the headers of the calling folder
# into TARGET's staging folder as NAME/… and makes that staging folder
# TARGET's public include folder.
function(zintor_stage_headers target name)
  set(stage "${ZINTOR_INCLUDE_STAGE}/${target}")
  file(REMOVE_RECURSE "${stage}")
  file(MAKE_DIRECTORY "${stage}/${name}")
  file(GLOB headers CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  foreach(header ${headers})
    get_filename_component(file_name "${header}" NAME)
    file(CREATE_LINK "${header}" "${stage}/${name}/${file_name}" SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC "${stage}")
endfunction()

# The name the includes give the calling folder: its path below src/, or
# below the project for the folders beside src/ (sim).
function(zintor_include_name out)
  file(RELATIVE_PATH name "${PROJECT_SOURCE_DIR}/src" "${CMAKE_CURRENT_SOURCE_DIR}")
  if(name MATCHES "^\\.\\.")
    file(RELATIVE_PATH name "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  endif()
  set(${out} "${name}" PARENT_SCOPE)
endfunction()

# zintor_module(NAME [DEPS lib...]): a static library made of every .cpp of
# the calling folder, so that adding a source file needs no edit here.
function(zintor_module name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_library(${name} STATIC ${sources})
  zintor_include_name(include_name)
  zintor_stage_headers(${name} "${include_name}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} Threads::Threads)
endfunction()

# The tests' own helpers ("tests/support/…", one test folder's fixture used
# by another), for the test programs only.
add_library(zintor_test_headers INTERFACE)
file(MAKE_DIRECTORY "${ZINTOR_INCLUDE_STAGE}/zintor_test_headers")
file(CREATE_LINK "${PROJECT_SOURCE_DIR}/tests" "${ZINTOR_INCLUDE_STAGE}/zintor_test_headers/tests" SYMBOLIC)
target_include_directories(zintor_test_headers INTERFACE "${ZINTOR_INCLUDE_STAGE}/zintor_test_headers")

# zintor_test(NAME [DEPS lib...]): one GoogleTest program made of every .cpp of
# the calling folder, its cases registered with CTest.
function(zintor_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} zintor_test_headers GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    ZINTOR_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data"
    ZINTOR_DATA_DIR="${PROJECT_SOURCE_DIR}/data")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()
