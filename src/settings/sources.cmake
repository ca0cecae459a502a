target_sources(zentrel_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/tasetukset.h ${CMAKE_CURRENT_LIST_DIR}/tasetukset.cpp
)
target_sources(zentrel_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/integertext.h ${CMAKE_CURRENT_LIST_DIR}/integertext.cpp
  ${CMAKE_CURRENT_LIST_DIR}/colortext.h ${CMAKE_CURRENT_LIST_DIR}/colortext.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settingslines.h
  ${CMAKE_CURRENT_LIST_DIR}/defaultsettings.h ${CMAKE_CURRENT_LIST_DIR}/defaultsettings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settingsfile.h ${CMAKE_CURRENT_LIST_DIR}/settingsfile.cpp
)
