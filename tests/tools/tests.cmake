list(APPEND KORV_TEST_SOURCES
  tools/BundleBuilderTest.cpp
  tools/SynthesizerTest.cpp
  tools/PackagedBundlesTest.cpp
  tools/PeopleBundlesTest.cpp
  tools/PictureNamesTest.cpp
  tools/SoundBundleTest.cpp
)
