list(APPEND KORV_TEST_SOURCES
  services/AnalyticsTest.cpp
  services/ExceptionManagerTest.cpp
  services/RemoteConfigManagerTest.cpp
  services/RotatingLogFileTest.cpp
  services/AdsManagerTest.cpp
  services/ConnectivityCheckerManagerTest.cpp
  services/LocalGamesServiceTest.cpp
)
