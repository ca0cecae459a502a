target_sources(zentrel_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/host.h
)
