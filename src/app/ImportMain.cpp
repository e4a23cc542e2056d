// korvastelle-import: builds the content database from its CSV sources.
#include <CLI/CLI.hpp>

#include <iostream>

#include "storage/CSVLoader.h"

int main(int argc, char** argv) {
    CLI::App app{"Builds korvastelle.db from the eleven CSV sources of a folder."};
    std::string sources;
    std::string output;
    app.add_option("--sources", sources, "Folder holding BaseItem.csv ... DialogueChoice.csv")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("--output", output, "The database to write; replaced only when the import succeeds")
        ->required();
    // The macro returns from main on --help or a bad command line, so the import below runs only
    // with both options given and an existing sources folder.
    CLI11_PARSE(app, argc, argv);

    try {
        korv::storage::CSVLoader::ImportInto(sources, output);
    } catch (const std::exception& e) {
        // The reason goes to standard error and the exit status becomes 1.
        std::cerr << "korvastelle-import: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
