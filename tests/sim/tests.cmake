list(APPEND KORV_TEST_SOURCES
  sim/TestUtilsTest.cpp
  sim/SimulationReportTest.cpp
  sim/SimulationToolsTest.cpp
)
