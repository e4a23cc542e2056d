list(APPEND KORV_TEST_SOURCES
  storage/SaveServiceFilesTest.cpp
)
list(APPEND KORV_TEST_SOURCES
  storage/OptionsServiceTest.cpp
)
