list(APPEND KORV_TEST_SOURCES
  rules/ArticleGeneratorServiceTest.cpp
  rules/AuctionSellResultServiceTest.cpp
  rules/GameManagerTest.cpp
  rules/ContentTest.cpp
  rules/ItemGeneratorServiceTest.cpp
  rules/NPCGeneratorServiceTest.cpp
  rules/PCManagerTest.cpp
  rules/ShopManagerTest.cpp
  rules/TradeServiceTest.cpp
)
