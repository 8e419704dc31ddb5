include("${CMAKE_CURRENT_LIST_DIR}/VYXTavrelTargets.cmake")
