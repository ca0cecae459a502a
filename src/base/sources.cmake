# Logic every layer shares.
target_sources(zentrel_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/textpositions.h ${CMAKE_CURRENT_LIST_DIR}/textpositions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/documentfile.h ${CMAKE_CURRENT_LIST_DIR}/documentfile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/documenttable.h ${CMAKE_CURRENT_LIST_DIR}/documenttable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/integertext.h ${CMAKE_CURRENT_LIST_DIR}/integertext.cpp
  ${CMAKE_CURRENT_LIST_DIR}/colortext.h ${CMAKE_CURRENT_LIST_DIR}/colortext.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tcolor.h ${CMAKE_CURRENT_LIST_DIR}/tcolor.cpp
)
