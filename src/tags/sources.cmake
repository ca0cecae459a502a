# Logic: snippet texts, entity and colour-name tables.
target_sources(zentrel_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/snippets.h ${CMAKE_CURRENT_LIST_DIR}/snippets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/snippetdata.h ${CMAKE_CURRENT_LIST_DIR}/snippetdata.cpp
  ${CMAKE_CURRENT_LIST_DIR}/entities.h ${CMAKE_CURRENT_LIST_DIR}/entities.cpp
  ${CMAKE_CURRENT_LIST_DIR}/colournames.h ${CMAKE_CURRENT_LIST_DIR}/colournames.cpp
)

# Widgets: tag panels, tag editors, insert dialogs.
target_sources(zentrel_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/snippetinserter.h ${CMAKE_CURRENT_LIST_DIR}/snippetinserter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/insertdialog.h ${CMAKE_CURRENT_LIST_DIR}/insertdialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/thakutiedot.h ${CMAKE_CURRENT_LIST_DIR}/thakutiedot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pickerpopup.h ${CMAKE_CURRENT_LIST_DIR}/pickerpopup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tmerkit.h ${CMAKE_CURRENT_LIST_DIR}/tmerkit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tposti.h ${CMAKE_CURRENT_LIST_DIR}/tposti.cpp
  ${CMAKE_CURRENT_LIST_DIR}/trgblaskuri.h ${CMAKE_CURRENT_LIST_DIR}/trgblaskuri.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tageditordialog.h ${CMAKE_CURRENT_LIST_DIR}/tageditordialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ttagiedit.h ${CMAKE_CURRENT_LIST_DIR}/ttagiedit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ttagiedit2.h ${CMAKE_CURRENT_LIST_DIR}/ttagiedit2.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tvarit.h ${CMAKE_CURRENT_LIST_DIR}/tvarit.cpp
)

# Logic: the tag bar's texts.
target_sources(zentrel_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/tagbartexts.h ${CMAKE_CURRENT_LIST_DIR}/tagbartexts.cpp
)

# Widgets: the tag bar.
target_sources(zentrel_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/tagtoolbar.h ${CMAKE_CURRENT_LIST_DIR}/tagtoolbar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/captionpanel.h ${CMAKE_CURRENT_LIST_DIR}/captionpanel.cpp
)

# Logic: the user's shortcut tags.
target_sources(zentrel_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/shortcuttags.h ${CMAKE_CURRENT_LIST_DIR}/shortcuttags.cpp
)

# Widgets: the tag panel pages, the library page and their bar buttons.
target_sources(zentrel_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/taggrid.h ${CMAKE_CURRENT_LIST_DIR}/taggrid.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tagbarbuttons.h ${CMAKE_CURRENT_LIST_DIR}/tagbarbuttons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tagpanels.h ${CMAKE_CURRENT_LIST_DIR}/tagpanels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/librarypage.h ${CMAKE_CURRENT_LIST_DIR}/librarypage.cpp
)

# Logic: the texts of the insert dialogs and the RGB calculator's codes.
target_sources(zentrel_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/inserttexts.h ${CMAKE_CURRENT_LIST_DIR}/inserttexts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rgbcode.h ${CMAKE_CURRENT_LIST_DIR}/rgbcode.cpp
)

# Widgets: the insert dialogs' button bar.
target_sources(zentrel_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/dialogbar.h ${CMAKE_CURRENT_LIST_DIR}/dialogbar.cpp
)
