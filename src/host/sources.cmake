target_sources(zentrel_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/prompts.h
  ${CMAKE_CURRENT_LIST_DIR}/qtprompts.h ${CMAKE_CURRENT_LIST_DIR}/qtprompts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/appservices.h ${CMAKE_CURRENT_LIST_DIR}/appservices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/editorops.h ${CMAKE_CURRENT_LIST_DIR}/editorops.cpp
  ${CMAKE_CURRENT_LIST_DIR}/host.h
)
