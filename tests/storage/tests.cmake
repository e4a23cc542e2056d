list(APPEND KORV_TEST_SOURCES
  storage/GameJsonTest.cpp
  storage/SaveServiceFilesTest.cpp
  storage/SaveServiceGameTest.cpp
)
list(APPEND KORV_TEST_SOURCES
  storage/OptionsServiceTest.cpp
)
