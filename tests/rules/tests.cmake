list(APPEND KORV_TEST_SOURCES
  rules/PCManagerTest.cpp
  rules/TradeServiceTest.cpp
)
