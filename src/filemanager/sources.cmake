target_sources(zentrel_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/filemask.h ${CMAKE_CURRENT_LIST_DIR}/filemask.cpp
  ${CMAKE_CURRENT_LIST_DIR}/filetypes.h ${CMAKE_CURRENT_LIST_DIR}/filetypes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fileentrytext.h ${CMAKE_CURRENT_LIST_DIR}/fileentrytext.cpp
  ${CMAKE_CURRENT_LIST_DIR}/folderwatcher.h ${CMAKE_CURRENT_LIST_DIR}/folderwatcher.cpp
  ${CMAKE_CURRENT_LIST_DIR}/filelistmodel.h ${CMAKE_CURRENT_LIST_DIR}/filelistmodel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/filelistproxy.h ${CMAKE_CURRENT_LIST_DIR}/filelistproxy.cpp
)
target_sources(zentrel_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/filemanager.h ${CMAKE_CURRENT_LIST_DIR}/filemanager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/filemanager_commands.cpp
)
