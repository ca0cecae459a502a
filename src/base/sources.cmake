target_sources(zentrel_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/datetimetext.h ${CMAKE_CURRENT_LIST_DIR}/datetimetext.cpp
)
