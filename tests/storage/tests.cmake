list(APPEND KORV_TEST_SOURCES
  storage/SaveServiceFilesTest.cpp
)
