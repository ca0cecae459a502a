target_sources(zentrel_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/quickhelp.h ${CMAKE_CURRENT_LIST_DIR}/quickhelp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/textsearch.h ${CMAKE_CURRENT_LIST_DIR}/textsearch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/textprinter.h ${CMAKE_CURRENT_LIST_DIR}/textprinter.cpp
)
target_sources(zentrel_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/appwindows.h ${CMAKE_CURRENT_LIST_DIR}/appwindows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tsplash.h ${CMAKE_CURRENT_LIST_DIR}/tsplash.cpp
  ${CMAKE_CURRENT_LIST_DIR}/taboutbox.h ${CMAKE_CURRENT_LIST_DIR}/taboutbox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tmainform.h ${CMAKE_CURRENT_LIST_DIR}/tmainform.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tmainform_documents.cpp ${CMAKE_CURRENT_LIST_DIR}/tmainform_commands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tmainform_insert.cpp ${CMAKE_CURRENT_LIST_DIR}/tmainform_settings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tmainform_journal.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mainformactions.h ${CMAKE_CURRENT_LIST_DIR}/mainformactions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mainformhost.h ${CMAKE_CURRENT_LIST_DIR}/mainformhost.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tfinddialog.h ${CMAKE_CURRENT_LIST_DIR}/tfinddialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fileloading.h ${CMAKE_CURRENT_LIST_DIR}/fileloading.cpp
)
