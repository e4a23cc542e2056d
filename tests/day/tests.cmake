list(APPEND KORV_TEST_SOURCES
  day/DayCycleTest.cpp
  day/LevelManagerTest.cpp
  day/NPCQueueTest.cpp
)
list(APPEND KORV_TEST_SOURCES
  day/SaveFolderNoticeTest.cpp
)
