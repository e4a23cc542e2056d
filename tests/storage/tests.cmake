list(APPEND KORV_TEST_SOURCES
  storage/CSVLoaderTest.cpp
  storage/CsvReaderTest.cpp
  storage/DataServiceQueryTest.cpp
  storage/DataServiceStartTest.cpp
  storage/GameJsonTest.cpp
  storage/SaveServiceFilesTest.cpp
  storage/SaveServiceGameTest.cpp
  storage/TableMappingTest.cpp
)
