list(APPEND KORV_TEST_SOURCES
  screens/shop/CharCustomizationCanvasTest.cpp
  screens/shop/NPCRendererTest.cpp
  screens/shop/TableWidgetsTest.cpp
)
