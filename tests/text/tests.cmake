list(APPEND KORV_TEST_SOURCES
  text/CSVReaderTest.cpp
  text/LocalizationServiceTest.cpp
)
