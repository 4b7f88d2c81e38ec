#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "app/game.h"
#include "engine/data/resources.h"

// Every authored object lies below this folder of the assets.
constexpr const char* AuthoredRoot = "ScriptableData";

int main(int argc, char** argv) {
    CLI::App app(
        "Loads all of Foilbound's authored data and prints every fault with its file, field, the value "
        "found and what is allowed; exits 1 if there is one.");
    std::filesystem::path assets;
    app.add_option("--assets-dir", assets, "The baked assets folder (default: the build's)");
    CLI11_PARSE(app, argc, argv);
    if (assets.empty()) assets = std::filesystem::absolute(argv[0]).parent_path() / "assets";
    if (!std::filesystem::is_directory(assets)) {
        std::cerr << "check-content: no assets folder at " << assets.string() << '\n';
        return 1;
    }
    RegisterGameTypes();
    Resources::SetRoot(assets);

    int faults = 0, checked = 0;
    const std::filesystem::path root = assets / AuthoredRoot;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, error)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        const std::string path = std::filesystem::relative(entry.path(), assets).replace_extension().generic_string();
        ++checked;
        try {
            Resources::LoadAsset(path);
        } catch (const std::exception& fault) {
            std::cout << fault.what() << '\n';
            ++faults;
        }
    }
    std::cout << checked << " files checked, " << faults << (faults == 1 ? " fault" : " faults") << '\n';
    return faults ? 1 : 0;
}
