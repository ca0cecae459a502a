target_sources(zentrel_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/projectscanner.h ${CMAKE_CURRENT_LIST_DIR}/projectscanner.cpp
)
target_sources(zentrel_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/tprojekti.h ${CMAKE_CURRENT_LIST_DIR}/tprojekti.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tinfoform.h ${CMAKE_CURRENT_LIST_DIR}/tinfoform.cpp
)
