list(APPEND KORV_TEST_SOURCES
  storage/AssetBundleManagerTest.cpp
  storage/SaveServiceFilesTest.cpp
)
