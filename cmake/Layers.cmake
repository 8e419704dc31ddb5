# Compiler settings, and what the three shared libraries have in common.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_INSTALL_RPATH "$ORIGIN")

# Where an installation puts what it installs, below its prefix; every install rule takes its destination from here.
# The shared libraries and the libraries loaded by name lie in the build tree as in an installation: Windows finds a
# program's libraries beside it or on the PATH, and keeps them with the programs; its import libraries go to lib.
if(WIN32)
  set(VYX_LIBRARY_DIR "${CMAKE_INSTALL_BINDIR}")
  set(CMAKE_SHARED_LIBRARY_PREFIX "")  # VYXTavrel.dll, as the system names its libraries
  set(CMAKE_SHARED_MODULE_PREFIX "")
else()
  set(VYX_LIBRARY_DIR "${CMAKE_INSTALL_LIBDIR}")
endif()
set(VYX_INSTALL_INCLUDEDIR "${CMAKE_INSTALL_INCLUDEDIR}/VYXTavrel")
set(VYX_INSTALL_PACKAGEDIR "${CMAKE_INSTALL_LIBDIR}/cmake/VYXTavrel")
set(VYX_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/VYXTavrel")
set(VYX_INSTALL_DESTINATIONS "${VYX_INSTALL_INCLUDEDIR}" "${VYX_LIBRARY_DIR}" "${CMAKE_INSTALL_LIBDIR}"
    "${VYX_INSTALL_PACKAGEDIR}" "${VYX_INSTALL_DATADIR}")
list(REMOVE_DUPLICATES VYX_INSTALL_DESTINATIONS)

# Refuses, before anything is copied, an installation into the source tree or the build tree: one into the source tree
# copies include/ into itself until the names grow too long, and one into the build tree overwrites what it installs.
# So is one whose prefix lies outside both but one of whose destinations lands in a tree, as the headers of a clone at
# P/include/VYXTavrel installed with the prefix P would, or holds one, which copying into it could reach. The prefix
# and the destinations are those of the file copies: DESTDIR before the prefix, or before an absolute destination.
# Each is taken as the system takes it: one name after another, each that exists with its links resolved before the
# next, so that a ".." after a link leads where the link's target has its parent. What does not exist yet, the
# installation makes, as folders that are no links. Installation runs its rules in the order in which they are
# declared, and the install script of each folder runs alone too, with cmake --install or the folder's install target:
# so the refusal is the first rule of every folder that installs.
function(vyx_refuse_installing_into_the_trees)
  get_property(declared DIRECTORY PROPERTY VYX_REFUSES_INSTALLING_INTO_THE_TREES)
  if(declared)
    return()
  endif()
  set_property(DIRECTORY PROPERTY VYX_REFUSES_INSTALLING_INTO_THE_TREES ON)
  string(CONFIGURE [[
    block()
      function(vyx_resolved path result)
        cmake_path(ABSOLUTE_PATH path OUTPUT_VARIABLE absolute)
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
        set(${result} "${real}" PARENT_SCOPE)
      endfunction()

      set(tree_build "@PROJECT_BINARY_DIR@")
      set(tree_source "@PROJECT_SOURCE_DIR@")
      foreach(kind IN ITEMS build source)
        file(REAL_PATH "${tree_${kind}}" tree_${kind})
      endforeach()
      # A folder in both trees names the build tree, the nearer.
      function(vyx_refuse_inside path choice)
        vyx_resolved("${path}" real)
        foreach(kind IN ITEMS build source)
          cmake_path(IS_PREFIX tree_${kind} "${real}" inside)
          if(inside)
            message(FATAL_ERROR "Cannot install into ${path}, in the ${kind} tree ${tree_${kind}}: ${choice}")
          endif()
        endforeach()
        set(real "${real}" PARENT_SCOPE)
      endfunction()

      vyx_refuse_inside("$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}" "choose a prefix outside it.")
      # One that holds both trees names the source tree.
      set(destinations "@VYX_INSTALL_DESTINATIONS@")
      foreach(destination IN LISTS destinations)
        if(NOT IS_ABSOLUTE "${destination}")
          set(destination "${CMAKE_INSTALL_PREFIX}/${destination}")
        endif()
        set(destination "$ENV{DESTDIR}${destination}")
        vyx_refuse_inside("${destination}" "choose a prefix that puts it outside the tree.")
        foreach(kind IN ITEMS source build)
          cmake_path(IS_PREFIX real "${tree_${kind}}" holds)
          if(holds)
            message(FATAL_ERROR "Cannot install into ${destination}, which holds the ${kind} tree ${tree_${kind}}: "
                                "choose a prefix under which it holds neither tree.")
          endif()
        endforeach()
      endforeach()
    endblock()
  ]] refusal @ONLY)
  install(CODE "${refusal}")
endfunction()
vyx_refuse_installing_into_the_trees()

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
  vyx_refuse_installing_into_the_trees()  # before the first rule of the layer's folder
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
  install(TARGETS ${target} EXPORT VYXTavrelTargets
          RUNTIME DESTINATION "${VYX_LIBRARY_DIR}" LIBRARY DESTINATION "${VYX_LIBRARY_DIR}"
          ARCHIVE DESTINATION "${CMAKE_INSTALL_LIBDIR}" INCLUDES DESTINATION "${VYX_INSTALL_INCLUDEDIR}")
endfunction()

# What find_package(VYXTavrel) reads.
function(vyx_install_package)
  include(CMakePackageConfigHelpers)
  set(destination "${VYX_INSTALL_PACKAGEDIR}")
  write_basic_package_version_file(VYXTavrelConfigVersion.cmake COMPATIBILITY SameMajorVersion)
  install(EXPORT VYXTavrelTargets NAMESPACE VYXTavrel:: DESTINATION "${destination}")
  # Named otherwise in the source tree, where a project that is pointed at the clone would find it, and not the version.
  install(FILES cmake/VYXTavrelConfig.cmake.in DESTINATION "${destination}" RENAME VYXTavrelConfig.cmake)
  install(FILES "${PROJECT_BINARY_DIR}/VYXTavrelConfigVersion.cmake" DESTINATION "${destination}")
endfunction()
