# Build helpers shared by every subsystem folder.
#
# Sources are collected by folder, so adding a file to a subsystem needs no edit here;
# CONFIGURE_DEPENDS makes a new file reconfigure the build by itself.

# corvana_library(<target> [EXCLUDE <subfolder>...] [DEPENDS <target>...])
# Builds every .cpp under the calling folder into one static library, leaving out the
# listed subfolders (which are subsystems of their own, such as r/console).
# The sources compile in batches of eight (a unity build), which parses the Qt and standard
# headers once a batch instead of once a file: the libraries then take a fifth of the time.
# The files of a batch share one translation unit, so file-local names (anonymous namespaces)
# must differ between the files of one library; the compiler names both files when two clash.
# A source with its own compile definitions stays outside the batches. OFF compiles file by file.
option(CORVANA_UNITY_LIBRARIES "Compile the libraries in batches of sources" ON)

# The standard and Qt headers that most of the program's files include, precompiled once for
# the whole build instead of parsed again in every batch: a library batch then compiles in about
# two thirds of the time. The first library with enough sources to be worth a precompiled header
# (corvana_core) makes it and the later ones reuse it, since they compile with the same options.
# A small library does not repay what loading the header costs each of its batches.
option(CORVANA_PRECOMPILED_HEADERS "Precompile the common headers of the libraries" ON)
set(CORVANA_COMMON_HEADERS
    <algorithm> <array> <cmath> <cstddef> <cstdint> <functional> <limits> <map> <memory>
    <optional> <span> <string> <string_view> <unordered_map> <utility> <vector>
    <QtCore/QObject> <QtCore/QString> <QtGui/QAction> <QtGui/QPainter>
    <QtWidgets/QCheckBox> <QtWidgets/QDialog> <QtWidgets/QDialogButtonBox>
    <QtWidgets/QGridLayout> <QtWidgets/QGroupBox> <QtWidgets/QHBoxLayout> <QtWidgets/QLabel>
    <QtWidgets/QLineEdit> <QtWidgets/QListWidget> <QtWidgets/QMenu> <QtWidgets/QPushButton>
    <QtWidgets/QSpinBox> <QtWidgets/QTabWidget> <QtWidgets/QVBoxLayout> <QtWidgets/QWidget>)
set(CORVANA_PRECOMPILED_MINIMUM_SOURCES 33)

function(corvana_library target)
  cmake_parse_arguments(ARG "" "" "EXCLUDE;DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  foreach(sub IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${sub}/")
  endforeach()
  set(compiled ${sources})
  list(FILTER compiled INCLUDE REGEX "\\.cpp$")
  if(compiled)
    add_library(${target} STATIC ${sources})
    set_target_properties(${target} PROPERTIES UNITY_BUILD ${CORVANA_UNITY_LIBRARIES}
                          UNITY_BUILD_BATCH_SIZE 8)
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${target} PUBLIC ${ARG_DEPENDS})
    list(LENGTH compiled count)
    if(CORVANA_PRECOMPILED_HEADERS AND count GREATER_EQUAL CORVANA_PRECOMPILED_MINIMUM_SOURCES)
      get_property(maker GLOBAL PROPERTY CORVANA_PRECOMPILED_HEADERS_TARGET)
      if(maker)
        target_precompile_headers(${target} REUSE_FROM ${maker})
      else()
        target_precompile_headers(${target} PRIVATE ${CORVANA_COMMON_HEADERS})
        set_property(GLOBAL PROPERTY CORVANA_PRECOMPILED_HEADERS_TARGET ${target})
      endif()
    endif()
  else()
    # A subsystem whose first code has not arrived yet: headers only.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${target} INTERFACE ${ARG_DEPENDS})
  endif()
endfunction()

# corvana_test_compilation(<target>)
# How a test program compiles. Its sources go in batches of 32 (a unity build): what the test
# files have in common, the headers and above all the templates that the test framework's
# checks instantiate and that are generated again in every batch, is then done once for 32
# files (a batch of 32 compiles in about half the time of four batches of eight). Each test file
# keeps its code in a namespace named after the file, so that the files of one batch never meet.
# CORVANA_UNITY_TESTS=OFF compiles file by file. Test code is
# not optimised (-O0 compiles a batch in about 70% of the time of -O1, and half that of -O2): its
# run time is spent in the program's own libraries, which keep the build type's optimisation.
option(CORVANA_UNITY_TESTS "Compile the test programs in batches of sources" ON)
function(corvana_test_compilation target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ${CORVANA_UNITY_TESTS}
                        UNITY_BUILD_BATCH_SIZE 32)
  if(CMAKE_BUILD_TYPE MATCHES "^(RelWithDebInfo|Release)$")
    target_compile_options(${target} PRIVATE -O0)
  endif()
endfunction()

# corvana_gtest(<target> DIR <folder under tests/> [EXCLUDE <subfolder>...] [DEPENDS ...])
# One GoogleTest executable per tested subsystem; each test is its own CTest case.
# Files named *_widget_test.cpp are Qt Test programs and are built by corvana_qtests.
function(corvana_gtest target)
  cmake_parse_arguments(ARG "" "DIR" "EXCLUDE;DEPENDS;LABELS" ${ARGN})
  set(dir "${CMAKE_CURRENT_SOURCE_DIR}/${ARG_DIR}")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*_test.cpp")
  list(FILTER sources EXCLUDE REGEX "_widget_test\\.cpp$")
  foreach(sub IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${dir}/${sub}/")
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  corvana_test_compilation(${target})
  target_link_libraries(${target} PRIVATE corvana_test_support ${ARG_DEPENDS}
                        GTest::gtest GTest::gmock)
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS "${ARG_LABELS}")
endfunction()

# corvana_qtests(<target> DIR <folder under tests/> [EXCLUDE ...] [DEPENDS ...])
# Every *_widget_test.cpp under the folder is a Qt Test object; they are gathered into one
# program, which runs the object named by its first argument, so that each file is still its
# own CTest case, called <folder>_<file> and run offscreen.
function(corvana_qtests target)
  cmake_parse_arguments(ARG "" "DIR" "EXCLUDE;DEPENDS" ${ARGN})
  set(dir "${CMAKE_CURRENT_SOURCE_DIR}/${ARG_DIR}")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*_widget_test.cpp")
  foreach(sub IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${dir}/${sub}/")
  endforeach()
  if(NOT sources)
    return()
  endif()
  set(main "${CMAKE_CURRENT_SOURCE_DIR}/support/widget_test_main.cpp")
  add_executable(${target} ${sources} "${main}")
  corvana_test_compilation(${target})
  # The registry keeps its own names out of the tests' batches.
  set_source_files_properties("${main}" PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  target_link_libraries(${target} PRIVATE corvana_test_support ${ARG_DEPENDS} Qt6::Test)
  string(REPLACE "/" "_" prefix "${ARG_DIR}")
  foreach(src IN LISTS sources)
    get_filename_component(name "${src}" NAME_WE)
    add_test(NAME ${prefix}_${name} COMMAND ${target} ${name})
    set_tests_properties(${prefix}_${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                         LABELS "widget")
  endforeach()
endfunction()

# corvana_text_tables(<target>)
# Every table resources/texts/<name>.def gives a header of identifiers, "texts/<name>.h" in the
# build folder, made by cmake/text_identifiers.cmake, and one object holding its texts, built
# into <target>. Adding a table is adding its .def file.
function(corvana_text_tables target)
  file(GLOB tables CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/resources/texts/*.def")
  set(out "${PROJECT_BINARY_DIR}/generated/texts")
  set(script "${PROJECT_SOURCE_DIR}/cmake/text_identifiers.cmake")
  foreach(def IN LISTS tables)
    get_filename_component(name "${def}" NAME_WE)
    add_custom_command(OUTPUT "${out}/${name}.h"
      COMMAND "${CMAKE_COMMAND}" "-DTABLE=${def}" "-DHEADER=${out}/${name}.h" -P "${script}"
      DEPENDS "${def}" "${script}"
      COMMENT "Identifiers of the texts in ${name}.def" VERBATIM)
    file(CONFIGURE OUTPUT "${out}/${name}.cpp" @ONLY CONTENT
"// The texts of resources/texts/@name@.def (made by the build).
#include \"texts/@name@.h\"

namespace corvana::detalle_textos {
#define CORVANA_TEXT(id, text) const std::string_view id = text;
#include \"resources/texts/@name@.def\"
#undef CORVANA_TEXT
}  // namespace corvana::detalle_textos
")
    target_sources(${target} PRIVATE "${out}/${name}.h" "${out}/${name}.cpp")
  endforeach()
  target_include_directories(${target} PUBLIC "${PROJECT_BINARY_DIR}/generated")
endfunction()
