list(APPEND KORV_TEST_SOURCES
  day/NPCQueueTest.cpp
)
