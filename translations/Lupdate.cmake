# SPDX-License-Identifier: GPL-3.0-or-later
# Brings the translators' files up to date with the texts of the sources, as lupdate finds them:
# the calls of Tr and Translated in src/, and the texts the windows declare (FORM_TEXTS, written
# by brevolt-form-texts). Run by the update_translations target on translations/, and by the
# translations test on a copy. Entries whose text is gone are dropped, not kept as obsolete.
#   cmake -DLUPDATE=... -DSOURCES=src -DFORM_TEXTS=FormTexts.cpp -DTS_DIR=dir -P Lupdate.cmake
include(${CMAKE_CURRENT_LIST_DIR}/Languages.cmake)
set(ts_files)
foreach(language IN LISTS BREVOLT_LANGUAGES)
  list(APPEND ts_files ${TS_DIR}/brevolt_${language}.ts)
endforeach()
execute_process(
  COMMAND ${LUPDATE} -silent -locations none -no-obsolete -extensions cpp,h
          -tr-function-alias translate+=Tr,translate+=Translated,QT_TRANSLATE_NOOP3+=FormText,QT_TRANSLATE_NOOP+=WindowTitle
          ${SOURCES} ${FORM_TEXTS} -ts ${ts_files}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed")
endif()
# English is written in the sources; only its plural forms ("%n line(s)") need a catalogue.
execute_process(
  COMMAND ${LUPDATE} -silent -locations none -no-obsolete -pluralonly -extensions cpp,h
          -tr-function-alias translate+=Tr,translate+=Translated,QT_TRANSLATE_NOOP3+=FormText,QT_TRANSLATE_NOOP+=WindowTitle
          ${SOURCES} ${FORM_TEXTS} -ts ${TS_DIR}/brevolt_en.ts
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed")
endif()
