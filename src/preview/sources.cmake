target_sources(zentrel_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/webaddresses.h ${CMAKE_CURRENT_LIST_DIR}/webaddresses.cpp
  ${CMAKE_CURRENT_LIST_DIR}/previewfile.h ${CMAKE_CURRENT_LIST_DIR}/previewfile.cpp
)
target_sources(zentrel_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/embeddedbrowser.h ${CMAKE_CURRENT_LIST_DIR}/embeddedbrowser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/webenginebrowser.h ${CMAKE_CURRENT_LIST_DIR}/webenginebrowser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/localfileguard.h ${CMAKE_CURRENT_LIST_DIR}/localfileguard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/browserhost.h ${CMAKE_CURRENT_LIST_DIR}/browserhost.cpp
  ${CMAKE_CURRENT_LIST_DIR}/previewpage.h ${CMAKE_CURRENT_LIST_DIR}/previewpage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tesikatselu1.h ${CMAKE_CURRENT_LIST_DIR}/tesikatselu1.cpp
)
