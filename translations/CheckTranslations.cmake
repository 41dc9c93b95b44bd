# SPDX-License-Identifier: GPL-3.0-or-later
# Runs lupdate on a copy of the translators' files and fails when it changes them (a text was
# added, changed or removed in the sources since they were updated) or when an entry is left
# unfinished, vanished or obsolete.
include(${CMAKE_CURRENT_LIST_DIR}/Languages.cmake)
file(REMOVE_RECURSE ${TS_DIR})
file(MAKE_DIRECTORY ${TS_DIR})
foreach(language IN LISTS BREVOLT_CATALOGUES)
  configure_file(${TS_SOURCE}/brevolt_${language}.ts ${TS_DIR}/brevolt_${language}.ts COPYONLY)
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/Lupdate.cmake)
set(faults)
foreach(language IN LISTS BREVOLT_CATALOGUES)
  set(name brevolt_${language}.ts)
  file(READ ${TS_SOURCE}/${name} committed)
  file(READ ${TS_DIR}/${name} updated)
  if(NOT committed STREQUAL updated)
    string(APPEND faults "${name} is not up to date with the sources: run "
           "`cmake --build --preset dev --target update_translations` and translate what it adds\n")
  endif()
  string(REGEX MATCHALL "<source>[^<]*</source>[^<]*(<comment>[^<]*</comment>[^<]*)?<translation type=\"(unfinished|vanished|obsolete)\"" open "${updated}")
  foreach(entry IN LISTS open)
    string(APPEND faults "${name}: ${entry}\n")
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "${faults}")
endif()
