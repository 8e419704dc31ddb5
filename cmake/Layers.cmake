# Compiler settings, and what the three shared libraries have in common.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_INSTALL_RPATH "$ORIGIN")

# Refuses, before anything is copied, an installation into the source tree or the build tree: one into the source
# tree copies include/ into itself until the names grow too long, and one into the build tree overwrites what it
# installs. The prefix is the one given at install time, taken as the system takes it: one name after another, each
# that exists with its links resolved before the next, so that a ".." after a link leads where the link's target has
# its parent. What does not exist yet, the installation makes, as folders that are no links. Installation runs its
# rules in the order in which they are declared, so this one comes before all others.
string(CONFIGURE [[
  block()
    set(prefix "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
    cmake_path(ABSOLUTE_PATH prefix OUTPUT_VARIABLE absolute)
    cmake_path(GET absolute ROOT_PATH real)
    cmake_path(GET absolute RELATIVE_PART names)
    string(REPLACE "/" ";" names "${names}")
    foreach(name IN LISTS names)
      if(name STREQUAL "..")
        cmake_path(GET real PARENT_PATH real)
      elseif(NOT name STREQUAL "" AND NOT name STREQUAL ".")
        cmake_path(APPEND real "${name}")
        if(EXISTS "${real}")
          file(REAL_PATH "${real}" real)
        endif()
      endif()
    endforeach()
    set(tree_build "@PROJECT_BINARY_DIR@")
    set(tree_source "@PROJECT_SOURCE_DIR@")
    foreach(kind IN ITEMS build source)
      file(REAL_PATH "${tree_${kind}}" tree)
      cmake_path(IS_PREFIX tree "${real}" inside)
      if(inside)
        message(FATAL_ERROR "Cannot install into ${prefix}, in the ${kind} tree ${tree}: choose a prefix outside it.")
      endif()
    endforeach()
  endblock()
]] vyx_outside_the_trees @ONLY)
install(CODE "${vyx_outside_the_trees}")

# Where the shared libraries and the libraries loaded by name lie, in the build tree as in an installation: Windows
# finds a program's libraries beside it or on the PATH, and keeps them with the programs.
if(WIN32)
  set(VYX_LIBRARY_DIR "${CMAKE_INSTALL_BINDIR}")
  set(CMAKE_SHARED_LIBRARY_PREFIX "")  # VYXTavrel.dll, as the system names its libraries
  set(CMAKE_SHARED_MODULE_PREFIX "")
else()
  set(VYX_LIBRARY_DIR "${CMAKE_INSTALL_LIBDIR}")
endif()
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/${VYX_LIBRARY_DIR}")

if(WIN32 AND CMAKE_CROSSCOMPILING)
  # The compiler's own libraries go beside ours, in the build tree as in an installation. Wine runs the programs, with
  # a prefix of its own in the build tree.
  foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=${runtime} OUTPUT_VARIABLE file
                    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    file(COPY "${file}" DESTINATION "${CMAKE_LIBRARY_OUTPUT_DIRECTORY}")
    install(FILES "${file}" DESTINATION "${VYX_LIBRARY_DIR}")
  endforeach()
  # build/windows/wine PROGRAM runs a program of the build as the tests run it.
  list(JOIN CMAKE_CROSSCOMPILING_EMULATOR " " loader)
  configure_file("${PROJECT_SOURCE_DIR}/cmake/wine.in" "${PROJECT_BINARY_DIR}/wine" @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${PROJECT_BINARY_DIR}/wine")
endif()

add_compile_options(-Wall -Wextra -Wpedantic -Werror
                    "-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=")
if(NOT WIN32)
  add_compile_options("$<$<CONFIG:Release>:-fno-semantic-interposition;-fno-plt>")
endif()
# GCC 12 reports impossible overlaps inside std::string and bounds inside std::vector when it optimises.
add_compile_options("$<$<CXX_COMPILER_ID:GNU>:-Wno-restrict;-Wno-array-bounds;-Wno-stringop-overflow>")
if(VYX_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
                      -D_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

set(VYX_PRECOMPILED_HEADER "${PROJECT_SOURCE_DIR}/platform/object/include/VYXPlatform.h")
set(VYX_INSTALL_INCLUDEDIR "${CMAKE_INSTALL_INCLUDEDIR}/VYXTavrel")

# Every source file below the given folders.
function(vyx_glob_sources result)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# One layer: a shared library that may only call the layers that it links, and its public headers.
function(vyx_add_layer target)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "EXPORT_NAME" "SOURCE_DIRS;HEADER_DIRS")
  vyx_glob_sources(sources ${layer_SOURCE_DIRS})
  add_library(${target} SHARED ${sources})
  add_library(VYXTavrel::${layer_EXPORT_NAME} ALIAS ${target})
  set_target_properties(${target} PROPERTIES
    EXPORT_NAME ${layer_EXPORT_NAME} VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
  target_compile_features(${target} PUBLIC cxx_std_20)
  target_compile_definitions(${target} PRIVATE VYX_MODULE_NAME="${target}")
  target_precompile_headers(${target} PRIVATE "${VYX_PRECOMPILED_HEADER}")
  target_link_options(${target} PRIVATE LINKER:--no-undefined)
  # The libraries lie side by side in the build tree as in an installation. Built for the build tree alone, their search
  # path would be padded for the installed one with empty entries, which name the current folder.
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_LIBRARY_OUTPUT_DIRECTORY}"
                                             BUILD_WITH_INSTALL_RPATH ON)

  foreach(dir IN LISTS layer_HEADER_DIRS)
    cmake_path(ABSOLUTE_PATH dir)
    target_include_directories(${target} PUBLIC "$<BUILD_INTERFACE:${dir}>")
    install(DIRECTORY "${dir}/" DESTINATION "${VYX_INSTALL_INCLUDEDIR}")
  endforeach()
  install(TARGETS ${target} EXPORT VYXTavrelTargets INCLUDES DESTINATION "${VYX_INSTALL_INCLUDEDIR}")
endfunction()

# What find_package(VYXTavrel) reads.
function(vyx_install_package)
  include(CMakePackageConfigHelpers)
  set(destination "${CMAKE_INSTALL_LIBDIR}/cmake/VYXTavrel")
  write_basic_package_version_file(VYXTavrelConfigVersion.cmake COMPATIBILITY SameMajorVersion)
  install(EXPORT VYXTavrelTargets NAMESPACE VYXTavrel:: DESTINATION "${destination}")
  # Named otherwise in the source tree, where a project that is pointed at the clone would find it, and not the version.
  install(FILES cmake/VYXTavrelConfig.cmake.in DESTINATION "${destination}" RENAME VYXTavrelConfig.cmake)
  install(FILES "${PROJECT_BINARY_DIR}/VYXTavrelConfigVersion.cmake" DESTINATION "${destination}")
endfunction()
