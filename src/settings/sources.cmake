target_sources(zentrel_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/tasetukset.h ${CMAKE_CURRENT_LIST_DIR}/tasetukset.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settingsapplier.h ${CMAKE_CURRENT_LIST_DIR}/settingsapplier.cpp
)
target_sources(zentrel_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/integertext.h ${CMAKE_CURRENT_LIST_DIR}/integertext.cpp
  ${CMAKE_CURRENT_LIST_DIR}/colortext.h ${CMAKE_CURRENT_LIST_DIR}/colortext.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settingslines.h
  ${CMAKE_CURRENT_LIST_DIR}/defaultsettings.h ${CMAKE_CURRENT_LIST_DIR}/defaultsettings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settingsfile.h ${CMAKE_CURRENT_LIST_DIR}/settingsfile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/basiccolours.h ${CMAKE_CURRENT_LIST_DIR}/basiccolours.cpp
)
