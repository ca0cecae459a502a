target_sources(zentrel_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/pictureloader.h ${CMAKE_CURRENT_LIST_DIR}/pictureloader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/datetimetext.h ${CMAKE_CURRENT_LIST_DIR}/datetimetext.cpp
)
