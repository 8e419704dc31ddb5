# Fails unless a DLL imports from those DLLs alone, and prints how many creators it exports.
# Usage: cmake -DOBJDUMP=... -DLIBRARY=... -DALLOWED=a.dll|b.dll -P check-imports.cmake, with the allowed names in
# lower case.

cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" ALLOWED "${ALLOWED}")
execute_process(COMMAND "${OBJDUMP}" -p "${LIBRARY}" OUTPUT_VARIABLE dump COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${dump}")
if(NOT imports)
  message(FATAL_ERROR "${LIBRARY} imports nothing, which cannot be")
endif()
foreach(import IN LISTS imports)
  string(REGEX REPLACE "^DLL Name: " "" import "${import}")
  string(TOLOWER "${import}" name)
  if(NOT name IN_LIST ALLOWED)
    message(FATAL_ERROR "${LIBRARY} imports ${import}")
  endif()
  message(STATUS "imports ${import}")
endforeach()
foreach(kind TIE BOA)
  string(REGEX MATCHALL "Create${kind}[A-Za-z0-9_]+" creators "${dump}")
  list(LENGTH creators count)
  message(STATUS "exports ${count} ${kind} creators")
endforeach()
