target_sources(zentrel_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/thakutiedot.h ${CMAKE_CURRENT_LIST_DIR}/thakutiedot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tmerkit.h ${CMAKE_CURRENT_LIST_DIR}/tmerkit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tposti.h ${CMAKE_CURRENT_LIST_DIR}/tposti.cpp
  ${CMAKE_CURRENT_LIST_DIR}/trgblaskuri.h ${CMAKE_CURRENT_LIST_DIR}/trgblaskuri.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ttagiedit.h ${CMAKE_CURRENT_LIST_DIR}/ttagiedit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ttagiedit2.h ${CMAKE_CURRENT_LIST_DIR}/ttagiedit2.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tvarit.h ${CMAKE_CURRENT_LIST_DIR}/tvarit.cpp
)
target_sources(zentrel_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/taglibrary.h ${CMAKE_CURRENT_LIST_DIR}/taglibrary.cpp
  ${CMAKE_CURRENT_LIST_DIR}/taglibrarydata.cpp
)
