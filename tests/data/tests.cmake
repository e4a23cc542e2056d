list(APPEND KORV_TEST_SOURCES
  data/SeamsTest.cpp
)
list(APPEND KORV_TEST_SOURCES
  data/EnumTest.cpp
)
