list(APPEND KORV_TEST_SOURCES
  screens/shop/NPCRendererTest.cpp
  screens/FrontEndTest.cpp
  screens/LabelFitTest.cpp
  screens/SceneTextsTest.cpp
  screens/ServicesWindowsTest.cpp
)
