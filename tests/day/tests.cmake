list(APPEND KORV_TEST_SOURCES
  day/DayCycleTest.cpp
  day/EncounterCounterTest.cpp
  day/GameDocumentsTest.cpp
  day/LevelManagerTest.cpp
  day/NPCQueueTest.cpp
  day/TradeManagerTest.cpp
)
list(APPEND KORV_TEST_SOURCES
  day/SaveFolderNoticeTest.cpp
  day/StartDayManagerTest.cpp
  day/DayGameServicesTest.cpp
)
