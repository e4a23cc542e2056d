list(APPEND KORV_TEST_SOURCES
  storage/AssetBundleManagerTest.cpp
  storage/CSVLoaderTest.cpp
  storage/CsvReaderTest.cpp
  storage/DataServiceQueryTest.cpp
  storage/DataServiceStartTest.cpp
  storage/GameJsonTest.cpp
  storage/SaveServiceFilesTest.cpp
  storage/SaveServiceGameTest.cpp
  storage/TableMappingTest.cpp
)
list(APPEND KORV_TEST_SOURCES
  storage/OptionsServiceTest.cpp
)
list(APPEND KORV_TEST_SOURCES
  storage/AtomicFileTest.cpp
)
list(APPEND KORV_TEST_SOURCES
  storage/SaveScrambleTest.cpp
  storage/SaveServiceKillTest.cpp
)
list(APPEND KORV_TEST_SOURCES
  storage/RecordReaderTest.cpp
)
