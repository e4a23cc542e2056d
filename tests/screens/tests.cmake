list(APPEND KORV_TEST_SOURCES
  screens/FrontEndTest.cpp
  screens/LabelFitTest.cpp
  screens/SceneTextsTest.cpp
  screens/journal/JournalTest.cpp
  screens/journal/FreeGiftTest.cpp
  screens/journal/AuctionMonitorTest.cpp
  screens/journal/NotebookTest.cpp
  screens/journal/AuctionPageTest.cpp
  screens/menus/ConnectionProblemWindowCanvasTest.cpp
  screens/menus/GPGWindowCanvasTest.cpp
  screens/shop/CharCustomizationCanvasTest.cpp
  screens/shop/CounterTest.cpp
  screens/shop/NPCAssetTest.cpp
  screens/shop/NPCRendererTest.cpp
  screens/shop/TableWidgetsTest.cpp
  screens/ServicesWindowsTest.cpp
)
