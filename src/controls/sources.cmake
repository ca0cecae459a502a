target_sources(zentrel_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/named.h
  ${CMAKE_CURRENT_LIST_DIR}/tcolor.h ${CMAKE_CURRENT_LIST_DIR}/tcolor.cpp
)
