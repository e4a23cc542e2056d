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
