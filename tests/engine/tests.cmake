list(APPEND KORV_TEST_SOURCES
  engine/SceneGraphTest.cpp
  engine/ComponentTest.cpp
  engine/RoutineTest.cpp
  engine/DocumentTest.cpp
  engine/AnimatorTest.cpp
  engine/UiTest.cpp
  engine/SdlBackendTest.cpp
  engine/WindowTest.cpp
  engine/AssetBundleTest.cpp
  engine/PictureLoaderTest.cpp
)
