target_sources(zentrel_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/tasetukset.h ${CMAKE_CURRENT_LIST_DIR}/tasetukset.cpp
  ${CMAKE_CURRENT_LIST_DIR}/windowplacement.h ${CMAKE_CURRENT_LIST_DIR}/windowplacement.cpp
)
target_sources(zentrel_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/settingslines.h
  ${CMAKE_CURRENT_LIST_DIR}/defaultsettings.h ${CMAKE_CURRENT_LIST_DIR}/defaultsettings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settingsfile.h ${CMAKE_CURRENT_LIST_DIR}/settingsfile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/basiccolours.h ${CMAKE_CURRENT_LIST_DIR}/basiccolours.cpp
  ${CMAKE_CURRENT_LIST_DIR}/taglibrary.h ${CMAKE_CURRENT_LIST_DIR}/taglibrary.cpp
  ${CMAKE_CURRENT_LIST_DIR}/taglibrarydata.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settingsmodel.h ${CMAKE_CURRENT_LIST_DIR}/settingsmodel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/viewstates.h ${CMAKE_CURRENT_LIST_DIR}/viewstates.cpp
)
