target_sources(zentrel_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/tesikatselu1.h ${CMAKE_CURRENT_LIST_DIR}/tesikatselu1.cpp
)
