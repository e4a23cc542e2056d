list(APPEND KORV_TEST_SOURCES
  rules/ArticleGeneratorServiceTest.cpp
  rules/AuctionPricingTest.cpp
  rules/AuctionSellResultServiceTest.cpp
  rules/ContentTest.cpp
  rules/DirectEventServiceTest.cpp
  rules/EncounterContentRunTest.cpp
  rules/EncounterServiceTest.cpp
  rules/GameManagerTest.cpp
  rules/ItemGeneratorServiceTest.cpp
  rules/NPCGeneratorServiceTest.cpp
  rules/PCManagerTest.cpp
  rules/ShopManagerTest.cpp
  rules/TradeServiceTest.cpp
)
