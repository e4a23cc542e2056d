list(APPEND KORV_TEST_SOURCES
  services/ConnectivityCheckerManagerTest.cpp
)
