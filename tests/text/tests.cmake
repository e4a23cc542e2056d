list(APPEND KORV_TEST_SOURCES
  text/CSVReaderTest.cpp
  text/JournalTextsTest.cpp
  text/LocalizationServiceTest.cpp
  text/LocalizationTablesTest.cpp
  text/TextManagerTest.cpp
  text/WindowTextsTest.cpp
)
