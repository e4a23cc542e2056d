list(APPEND KORV_TEST_SOURCES
  data/SeamsTest.cpp
)
