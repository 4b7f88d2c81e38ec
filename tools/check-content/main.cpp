/*
 * Settles on an assets folder, runs the content check over it and turns the resulting list into
 * printed lines and an exit status.
 */
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "app/content_check/content_check.h"
#include "app/game.h"

int main(int argc, char** argv) {
    CLI::App app(
        "Loads all of Foilbound's authored data and prints every fault with its file, field, the value "
        "found and what is allowed; exits 1 if there is one.");
    std::filesystem::path assets;
    app.add_option("--assets-dir", assets, "The baked assets folder (default: the build's)");
    // Returns from main itself on --help or a bad option, so nothing below runs then.
    CLI11_PARSE(app, argc, argv);
    if (assets.empty()) assets = DefaultAssetsDir(argv[0]);
    // A missing folder shares exit status 1 with found faults, but is reported on stderr and
    // without a count.
    if (!std::filesystem::is_directory(assets)) {
        std::cerr << "check-content: no assets folder at " << assets.string() << '\n';
        return 1;
    }
    RegisterGameTypes();
    const std::vector<ContentFault> faults = CheckContent(assets);
    for (const ContentFault& fault : faults) std::cout << fault.Describe() << '\n';
    std::cout << faults.size() << (faults.size() == 1 ? " fault" : " faults") << '\n';
    return faults.empty() ? 0 : 1;
}
