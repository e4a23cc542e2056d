list(APPEND KORV_TEST_SOURCES
  rules/DirectEventServiceTest.cpp
  rules/EncounterContentRunTest.cpp
  rules/EncounterServiceTest.cpp
  rules/GameManagerTest.cpp
  rules/ItemGeneratorServiceTest.cpp
  rules/PCManagerTest.cpp
  rules/ShopManagerTest.cpp
  rules/TradeServiceTest.cpp
)
