target_sources(zentrel_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/textpositions.h ${CMAKE_CURRENT_LIST_DIR}/textpositions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/documentfile.h ${CMAKE_CURRENT_LIST_DIR}/documentfile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lenientutf8.h ${CMAKE_CURRENT_LIST_DIR}/lenientutf8.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fileerrortext.h ${CMAKE_CURRENT_LIST_DIR}/fileerrortext.cpp
  ${CMAKE_CURRENT_LIST_DIR}/documentjournal.h ${CMAKE_CURRENT_LIST_DIR}/documentjournal.cpp
  ${CMAKE_CURRENT_LIST_DIR}/documenttable.h ${CMAKE_CURRENT_LIST_DIR}/documenttable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/quickhelp.h ${CMAKE_CURRENT_LIST_DIR}/quickhelp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/textsearch.h
)
target_sources(zentrel_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/prompts.h
  ${CMAKE_CURRENT_LIST_DIR}/qtprompts.h ${CMAKE_CURRENT_LIST_DIR}/qtprompts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/appservices.h ${CMAKE_CURRENT_LIST_DIR}/appservices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/appwindows.h ${CMAKE_CURRENT_LIST_DIR}/appwindows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/artwork.h ${CMAKE_CURRENT_LIST_DIR}/artwork.cpp
  ${CMAKE_CURRENT_LIST_DIR}/editorops.h ${CMAKE_CURRENT_LIST_DIR}/editorops.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tsplash.h ${CMAKE_CURRENT_LIST_DIR}/tsplash.cpp
  ${CMAKE_CURRENT_LIST_DIR}/taboutbox.h ${CMAKE_CURRENT_LIST_DIR}/taboutbox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tmainform.h ${CMAKE_CURRENT_LIST_DIR}/tmainform.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tmainform_documents.cpp ${CMAKE_CURRENT_LIST_DIR}/tmainform_commands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tmainform_insert.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tfinddialog.h ${CMAKE_CURRENT_LIST_DIR}/tfinddialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../controls/tsplitter.h ${CMAKE_CURRENT_LIST_DIR}/../controls/tsplitter.cpp
)
