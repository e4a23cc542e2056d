// Makes the asset bundles from the SVG sources: each folder of the art root becomes a bundle in
// every output folder (one per platform folder of the packaged data).
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "DepFile.h"
#include "bundler/BundleBuilder.h"

int main(int argc, char** argv) {
    using namespace korv::tools;
    CLI::App app{"Builds the asset bundles from content/art."};
    std::filesystem::path art, depfile, stamp;
    std::vector<std::filesystem::path> outputs;
    app.add_option("--art", art, "The art root: one folder per bundle")->required();
    app.add_option("--output", outputs, "A folder to write every bundle into (repeatable)")->required();
    app.add_option("--stamp", stamp, "A file touched when all bundles are written");
    app.add_option("--depfile", depfile, "A dependency file naming every source read (needs --stamp)");
    // On a bad option, and for --help, the macro returns from main with CLI11's exit code.
    CLI11_PARSE(app, argc, argv);
    try {
        // The art is read and checked in full before the first write, so a mistake in one bundle
        // leaves the output folders as they were.
        std::vector<BundleSource> bundles = BundleBuilder::ReadAll(art);
        // The root itself is an input, so adding or removing a bundle folder runs the tool again.
        std::vector<std::filesystem::path> inputs = {art};
        for (const BundleSource& bundle : bundles) {
            for (const auto& output : outputs)
                BundleBuilder::Write(bundle, output);
            inputs.insert(inputs.end(), bundle.inputs.begin(), bundle.inputs.end());
        }
        // The stamp comes after the last bundle is written; an exception before that leaves the
        // old stamp, so the build still sees the work as due. The dependency rule has the stamp as
        // its target.
        if (!stamp.empty()) {
            std::ofstream(stamp) << bundles.size() << " bundles\n";
            if (!depfile.empty())
                DepFile::Write(depfile, stamp, inputs);
        }
        std::cout << "Wrote " << bundles.size() << " asset bundles to " << outputs.size() << " folders\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "korvastelle-bundle: " << e.what() << '\n';
        return 1;
    }
}
