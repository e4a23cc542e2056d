/*
 * Tests the way from art sources to a bundle the engine can open. SvgCheck accepts or refuses a
 * single picture, BundleBuilder::Read turns one source folder into a BundleSource, ReadAll does so
 * for the folders under an art root, and Write stores the result under a platform folder. The
 * tests write small sources into a temporary folder, so they need no real art. Bad sources must
 * end in an ArtError whose message tells the artist what is wrong, and the tests compare a piece
 * of that message.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "TempFolder.h"
#include "bundler/BundleBuilder.h"
#include "engine/DocumentLibrary.h"
#include "engine/Engine.h"

namespace korv::tools {
namespace {

namespace fs = std::filesystem;

// The body is pasted in unescaped, so a test can put any elements inside the picture. Tests also
// use the size as a mark to recognise a picture later.
std::string Svg(int width, int height, const std::string& body = "") {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
           std::to_string(height) + "\">" + body + "</svg>";
}

// An output stream does not create folders, so the parents are made first. The stream is a
// temporary that closes at the end of its statement, so the file is complete when the builder
// reads it.
void Put(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

TEST(SvgCheckTest, ThePictureGivesItsSizeAndOnlyWhatOurReaderDraws) {
    EXPECT_EQ(SvgCheck::Check(Svg(256, 128)).width, 256);
    // Puts things that could confuse a simple tag scanner into one valid picture: a tag name
    // inside a comment, a '>' inside CDATA and an attribute in single quotes. There is no width or
    // height here, so the height of 32 comes from the last number of the viewBox.
    EXPECT_EQ(SvgCheck::Check(R"(<?xml version="1.0"?><!-- <text> in a comment is fine -->
        <svg viewBox="0 0 64 32"><style><![CDATA[ .a > b {} ]]></style>
        <linearGradient x1="0%" y2='100%'/></svg>)")
                  .height,
              32);
    // Pairs a faulty picture with a piece of the message it must cause. For gradients, "0.5" fails
    // for lack of a percent sign, and "half%" fails although it has one, because no number stands
    // before it.
    const std::pair<std::string, const char*> faults[] = {
        {Svg(10, 10, "<text x=\"1\">Sale</text>"), "holds <text>, which is not drawn"},
        {Svg(10, 10, "<g><tspan/></g>"), "holds <tspan>"},
        {Svg(10, 10, "<radialGradient cx=\"0.5\"/>"), "gradient coordinate cx=\"0.5\" must be a percentage"},
        {Svg(10, 10, "<linearGradient x2=\"half%\"/>"), "x2=\"half%\" must be a percentage"},
        {Svg(10, 10, "<defs><path id=\"a\"/></defs><use href=\"#a\"/>"),
         "holds <use>, which our reader drops"},
        {Svg(10, 10, "<image href=\"lamp.png\"/>"), "holds <image>"},
        {Svg(10, 10, "<clipPath id=\"c\"><rect/></clipPath>"), "holds <clipPath>"},
        {Svg(10, 10, "<mask id=\"m\"/>"), "holds <mask>"},
        {Svg(10, 10, "<filter id=\"f\"/>"), "holds <filter>"},
        {"<svg width=\"50%\" height=\"10\"/>", "width \"50%\" is not a size in pixels"},
        {"<svg/>", "neither width and height nor a viewBox"},
        {"<html/>", "not an SVG picture"},
        {"<svg width=10 height=10/>", "is not quoted"},
        {"<svg width=\"10\" height=\"10\"><!-- open", "unfinished comment"},
    };
    for (const auto& [text, expected] : faults) {
        try {
            SvgCheck::Check(text);
            // Reached only if Check did not throw. ADD_FAILURE records the failure without leaving
            // the test, so the remaining pictures are still tried.
            ADD_FAILURE() << "accepted " << text;
        } catch (const ArtError& e) {
            EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
        }
    }
}

TEST(BundleBuilderTest, SourcesBecomeABundleTheEngineOpens) {
    korv::test::TempFolder folder;
    // The name of this last folder becomes the bundle's name, which is why the output is opened
    // below as "items".
    fs::path source = folder / "art" / "items";
    Put(source / "Lamp.svg", Svg(200, 100));
    // Eleven frames: the tenth comes after the ninth, not after the first.
    for (int i = 0; i <= 10; ++i)
        Put(source / "Lights" / (std::to_string(i) + (i == 3 ? "_lit.svg" : ".svg")), Svg(10 + i, 10));
    // The name inside a template must equal the file name without its extension, or Read refuses
    // it.
    Put(source / "Window.json",
        R"({"kind": "template", "name": "Window", "root": {"name": "Window", "components": [{"type": "Image"}]}})");
    BundleSource bundle = BundleBuilder::Read(source);
    EXPECT_EQ(bundle.inputs.size(), 15u) << "the folder, three entries and the sheet's eleven files";
    for (const char* platform : {"android", "windows"})
        BundleBuilder::Write(bundle, folder / "out" / platform);

    engine::Engine engine;
    auto opened = engine::AssetBundle::Open(folder / "out" / "windows" / "items", engine.Documents());
    // A fatal check, because the next line dereferences the sprite.
    ASSERT_NE(opened->FindSprite("Lamp"), nullptr);
    EXPECT_EQ(opened->FindSprite("Lamp")->size.x, 200);
    // Names are matched with their exact case.
    EXPECT_EQ(opened->FindSprite("lamp"), nullptr);
    auto sheet = opened->FindSheet("Lights");
    ASSERT_EQ(sheet.size(), 11u);
    // Frame i was drawn 10 + i wide, so the width proves its position. Sorted as text, 10.svg
    // would follow 1.svg and position 2 would be 20 wide instead of 12. Frame 3 also shows that a
    // suffix after the number is allowed.
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(sheet[i]->size.x, 10 + i) << "frame " << i;
    ASSERT_NE(opened->FindTemplate("Window"), nullptr);
    EXPECT_TRUE(fs::exists(folder / "out" / "android" / "items" / "manifest.json"));

    // A second run replaces the bundle, leaving nothing of the first behind.
    fs::remove_all(source / "Lights");
    BundleBuilder::Write(BundleBuilder::Read(source), folder / "out" / "windows");
    // Frames are stored flat, as sheet name, underscore and position, so Lights/0.svg had become
    // Lights_0.svg.
    EXPECT_FALSE(fs::exists(folder / "out" / "windows" / "items" / "Lights_0.svg"));
}

TEST(BundleBuilderTest, TheArtRootHoldsBundleFoldersAndNotesOnly) {
    korv::test::TempFolder folder;
    Put(folder / "items" / "Lamp.svg", Svg(4, 4));
    Put(folder / "README.md", "# Art");
    auto bundles = BundleBuilder::ReadAll(folder.Path());
    ASSERT_EQ(bundles.size(), 1u);
    EXPECT_EQ(bundles[0].name, "items");
    // A README beside the bundle folders was accepted above, but a picture there belongs to no
    // bundle and must stop the whole read.
    Put(folder / "Stray.svg", Svg(4, 4));
    EXPECT_THROW(BundleBuilder::ReadAll(folder.Path()), ArtError);
}

TEST(BundleBuilderTest, SourcesThatWouldMisleadTheGameFailWithTheFile) {
    // One list of files per case, matched by index with the expected messages below, so both
    // arrays must change together. In the first case a sheet has positions 0 and 2, which leaves a
    // gap at 1. In the seventh, a single picture named Sheet_0 collides with frame 0 of the sheet
    // named Sheet.
    const std::vector<std::pair<std::string, std::string>> cases[] = {
        {{"Sheet/0.svg", Svg(1, 1)}, {"Sheet/2.svg", Svg(1, 1)}},
        {{"Sheet/0.svg", Svg(1, 1)}, {"Sheet/0_again.svg", Svg(1, 1)}},
        {{"Sheet/first.svg", Svg(1, 1)}},
        {{"notes.txt", "x"}},
        {{"Old Lamp.svg", Svg(1, 1)}},
        {{"Window.json", R"({"kind": "template", "name": "Other", "root": {"name": "W"}})"}},
        {{"Sheet_0.svg", Svg(1, 1)}, {"Sheet/0.svg", Svg(1, 1)}},
        {{"manifest.json", R"({"kind": "template", "name": "manifest", "root": {"name": "W"}})"}},
        {{"Bad.svg", Svg(1, 1, "<text>Sale</text>")}},
        {{"Sheet/0.svg", Svg(1, 1, "<use href=\"#a\"/>")}},
    };
    const char* expected[] = {"no picture at position 1",
                              "a second picture at position 0",
                              "named by its position",
                              "a bundle holds SVG pictures",
                              "may hold only letters",
                              "expected a template document named Window",
                              "both be stored as Sheet_0.svg",
                              "both be stored as manifest.json",
                              "Bad.svg: the picture holds <text>",
                              "0.svg: the picture holds <use>"};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // A new folder per case keeps the files of one case out of the next.
        korv::test::TempFolder folder;
        for (const auto& [file, text] : cases[i])
            Put(folder / "items" / file, text);
        try {
            BundleBuilder::Read(folder / "items");
            ADD_FAILURE() << "accepted case " << i;
        } catch (const ArtError& e) {
            EXPECT_NE(std::string(e.what()).find(expected[i]), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace korv::tools
