list(APPEND KORV_TEST_SOURCES
  screens/shop/NPCRendererTest.cpp
)
