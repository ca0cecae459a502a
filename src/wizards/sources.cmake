target_sources(zentrel_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/tablegenerator.h ${CMAKE_CURRENT_LIST_DIR}/tablegenerator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/imagemaparea.h ${CMAKE_CURRENT_LIST_DIR}/imagemaparea.cpp
  ${CMAKE_CURRENT_LIST_DIR}/imagemapgeometry.h ${CMAKE_CURRENT_LIST_DIR}/imagemapgeometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/imagemap.h ${CMAKE_CURRENT_LIST_DIR}/imagemap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sitegenerator.h ${CMAKE_CURRENT_LIST_DIR}/sitegenerator.cpp
)
target_sources(zentrel_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/imagemaplayer.h ${CMAKE_CURRENT_LIST_DIR}/imagemaplayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tintkuva.h ${CMAKE_CURRENT_LIST_DIR}/tintkuva.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tpolku.h ${CMAKE_CURRENT_LIST_DIR}/tpolku.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tsivuvelho.h ${CMAKE_CURRENT_LIST_DIR}/tsivuvelho.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pagewizardwindow.h ${CMAKE_CURRENT_LIST_DIR}/pagewizardwindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tsivuvelho_sivu1.h ${CMAKE_CURRENT_LIST_DIR}/tsivuvelho_sivu1.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tsivuvelho_sivu2.h ${CMAKE_CURRENT_LIST_DIR}/tsivuvelho_sivu2.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tsivuvelho_sivu3.h ${CMAKE_CURRENT_LIST_DIR}/tsivuvelho_sivu3.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tsivuvelho_sivu4.h ${CMAKE_CURRENT_LIST_DIR}/tsivuvelho_sivu4.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tsivuvelho_sivu5.h ${CMAKE_CURRENT_LIST_DIR}/tsivuvelho_sivu5.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pagewizard.h ${CMAKE_CURRENT_LIST_DIR}/pagewizard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ttaulukkovelho.h ${CMAKE_CURRENT_LIST_DIR}/ttaulukkovelho.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pagewizardentry.h
)
