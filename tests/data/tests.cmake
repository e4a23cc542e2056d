list(APPEND KORV_TEST_SOURCES
  data/SeamsTest.cpp
)
list(APPEND KORV_TEST_SOURCES
  data/EnumTest.cpp
)
list(APPEND KORV_TEST_SOURCES
  data/UtilsTest.cpp
)
list(APPEND KORV_TEST_SOURCES
  data/ItemTest.cpp
  data/RarityMethodsTest.cpp
)
list(APPEND KORV_TEST_SOURCES
  data/EncounterOutcomeMethodsTest.cpp
  data/EncounterTest.cpp
  data/GameStatValuesTest.cpp
  data/ItemTest.cpp
  data/RarityMethodsTest.cpp
  data/StoryEnumerationMethodsTest.cpp
)
list(APPEND KORV_TEST_SOURCES
  data/GameStatsTest.cpp
  data/GlobalConstantsTest.cpp
)
list(APPEND KORV_TEST_SOURCES
  data/EmployeeTest.cpp
  data/EncounterNPCMethodsTest.cpp
  data/GameTest.cpp
  data/NPCAssetInfoTest.cpp
  data/NPCTest.cpp
  data/PCLevelMethodsTest.cpp
  data/PCReputationMethodsTest.cpp
  data/PCTest.cpp
  data/ShopTest.cpp
)
list(APPEND KORV_TEST_SOURCES
  data/ItemTest.cpp
  data/RarityMethodsTest.cpp
  data/UtilsTest.cpp
)
list(APPEND KORV_TEST_SOURCES
  data/RecordFieldsTest.cpp
)
