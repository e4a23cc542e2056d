list(APPEND KORV_TEST_SOURCES
  services/AdsManagerTest.cpp
  services/ConnectivityCheckerManagerTest.cpp
)
