target_sources(zentrel_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/named.h ${CMAKE_CURRENT_LIST_DIR}/centring.h
  ${CMAKE_CURRENT_LIST_DIR}/hints.h ${CMAKE_CURRENT_LIST_DIR}/hints.cpp
  ${CMAKE_CURRENT_LIST_DIR}/enhgradient.h ${CMAKE_CURRENT_LIST_DIR}/enhgradient.cpp
  ${CMAKE_CURRENT_LIST_DIR}/folderpath.h ${CMAKE_CURRENT_LIST_DIR}/folderpath.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drivelist.h ${CMAKE_CURRENT_LIST_DIR}/drivelist.cpp
  ${CMAKE_CURRENT_LIST_DIR}/folderrootsproxy.h ${CMAKE_CURRENT_LIST_DIR}/folderrootsproxy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/filetypenames.h ${CMAKE_CURRENT_LIST_DIR}/filetypenames.cpp
)
target_sources(zentrel_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/tenhpanel.h ${CMAKE_CURRENT_LIST_DIR}/tenhpanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tsplitter.h ${CMAKE_CURRENT_LIST_DIR}/tsplitter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/artwork.h ${CMAKE_CURRENT_LIST_DIR}/artwork.cpp
  ${CMAKE_CURRENT_LIST_DIR}/folderbrowser.h ${CMAKE_CURRENT_LIST_DIR}/folderbrowser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/filetypeicons.h ${CMAKE_CURRENT_LIST_DIR}/filetypeicons.cpp
)
