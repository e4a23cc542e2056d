// The game's entry point. Until the scenes exist it only reads its flags and says so.
#include <CLI/CLI.hpp>

#include "data/Log.h"
#include "data/Platform.h"

int main(int argc, char** argv) {
    using namespace korv::data;
    CLI::App app{"Korvastelle: a second-hand shop, one day after another."};
    std::string platform = std::string(PlatformProfile::Name(Platform::Desktop));
    bool development = false;
    app.add_option("--platform", platform, "android, iphone, desktop or other")
        ->check(CLI::IsMember({"android", "iphone", "desktop", "other"}));
    app.add_flag("--development", development, "Development options on");
    CLI11_PARSE(app, argc, argv);

    PlatformProfile::Set(*PlatformProfile::Parse(platform), development);
    Log::Info("Korvastelle starting on platform " + platform);
    return 0;
}
