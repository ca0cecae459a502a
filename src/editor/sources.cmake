target_sources(zentrel_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/tcolormemo.h ${CMAKE_CURRENT_LIST_DIR}/tcolormemo.cpp
)
