target_sources(zentrel_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/tkeydescr.h
  ${CMAKE_CURRENT_LIST_DIR}/tkeydescrlist.h ${CMAKE_CURRENT_LIST_DIR}/tkeydescrlist.cpp
  ${CMAKE_CURRENT_LIST_DIR}/thotspot.h
  ${CMAKE_CURRENT_LIST_DIR}/tcolorrulesowner.h
  ${CMAKE_CURRENT_LIST_DIR}/parsecolor.h ${CMAKE_CURRENT_LIST_DIR}/parsecolor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scancheckpoints.h ${CMAKE_CURRENT_LIST_DIR}/scancheckpoints.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scanwindow.h ${CMAKE_CURRENT_LIST_DIR}/scanwindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/keywordmatcher.h ${CMAKE_CURRENT_LIST_DIR}/keywordmatcher.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tcolorrule.h ${CMAKE_CURRENT_LIST_DIR}/tcolorrule.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tdrawrules.h ${CMAKE_CURRENT_LIST_DIR}/tdrawrules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/htmlentities.h ${CMAKE_CURRENT_LIST_DIR}/htmlentities.cpp
  ${CMAKE_CURRENT_LIST_DIR}/htmlrules.h ${CMAKE_CURRENT_LIST_DIR}/htmlrules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/colorpass.h ${CMAKE_CURRENT_LIST_DIR}/colorpass.cpp
)
target_sources(zentrel_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/editorlinedata.h ${CMAKE_CURRENT_LIST_DIR}/editorlinedata.cpp
  ${CMAKE_CURRENT_LIST_DIR}/glyphkeepinglayout.h ${CMAKE_CURRENT_LIST_DIR}/glyphkeepinglayout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/colormemopainter.h ${CMAKE_CURRENT_LIST_DIR}/colormemopainter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tcolormemo.h ${CMAKE_CURRENT_LIST_DIR}/tcolormemo.cpp
)
