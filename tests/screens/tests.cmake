list(APPEND KORV_TEST_SOURCES
  screens/DemoScreenTest.cpp
)
