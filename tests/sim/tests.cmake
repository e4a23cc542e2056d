list(APPEND KORV_TEST_SOURCES
  sim/TestUtilsTest.cpp
)
