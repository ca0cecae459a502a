# Logic every layer shares.
target_sources(zentrel_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/textpositions.h ${CMAKE_CURRENT_LIST_DIR}/textpositions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/documentfile.h ${CMAKE_CURRENT_LIST_DIR}/documentfile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/textpieces.h ${CMAKE_CURRENT_LIST_DIR}/textpieces.cpp
  ${CMAKE_CURRENT_LIST_DIR}/documentloader.h ${CMAKE_CURRENT_LIST_DIR}/documentloader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/documenttable.h ${CMAKE_CURRENT_LIST_DIR}/documenttable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/integertext.h ${CMAKE_CURRENT_LIST_DIR}/integertext.cpp
  ${CMAKE_CURRENT_LIST_DIR}/colortext.h ${CMAKE_CURRENT_LIST_DIR}/colortext.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tcolor.h ${CMAKE_CURRENT_LIST_DIR}/tcolor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lenientutf8.h ${CMAKE_CURRENT_LIST_DIR}/lenientutf8.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fileerrortext.h ${CMAKE_CURRENT_LIST_DIR}/fileerrortext.cpp
  ${CMAKE_CURRENT_LIST_DIR}/documentjournal.h ${CMAKE_CURRENT_LIST_DIR}/documentjournal.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pictureloader.h ${CMAKE_CURRENT_LIST_DIR}/pictureloader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/datetimetext.h ${CMAKE_CURRENT_LIST_DIR}/datetimetext.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dialogfilter.h ${CMAKE_CURRENT_LIST_DIR}/dialogfilter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/finnishqttexts.h ${CMAKE_CURRENT_LIST_DIR}/finnishqttexts.cpp
)
