/*
 * Turns the command line into Pilot::Options and feeds a Pilot one line at a time from the script
 * or standard input. The first command that throws ends the run with its line number and exit code
 * 1. A run that gets to the end still fails if the pilot holds unexpected errors. Trouble outside
 * a command, such as an unreadable script or a throwing Pilot constructor, goes to standard error.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "pilot.h"

int main(int argc, char** argv) {
    CLI::App app("Plays Foilbound without a window, one command a line from SCRIPT or standard input.");
    Pilot::Options options;
    options.game.AddTo(app);
    std::string script;
    // Without allow_extra_args(false) a vector option would go on taking words, so "--debug A=1
    // run.txt" would swallow the script's name as a second switch.
    app.add_option("--debug", options.debugSwitches, "Sets a designer debug switch, SWITCH=VALUE; repeatable")
        ->allow_extra_args(false);
    app.add_option("--prepared-save", options.preparedSaves,
                   "Starts from a prepared save: FILE=JSON writes that JSON, encrypted, as the save file FILE; a "
                   "relative JSON path starts at the script's folder; repeatable")
        ->allow_extra_args(false);
    app.add_option("--kill-at-frame", options.killAtFrame, "Exits at once, mid-frame, at this frame");
    app.add_option("SCRIPT", script, "The commands; standard input when left out");
    CLI11_PARSE(app, argc, argv);
    options.game.ApplyDefaults(argv[0]);
    if (!script.empty()) options.scriptFolder = std::filesystem::path(script).parent_path();

    std::ifstream file;
    if (!script.empty()) {
        file.open(script);
        if (!file) {
            std::cerr << "pilot: can't read " << script << '\n';
            return 1;
        }
    }
    std::istream& in = script.empty() ? std::cin : file;
    try {
        // The pilot lives inside the try, so its destructor runs on these returns too.
        Pilot pilot(options, std::cout);
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            try {
                pilot.Run(line);
            } catch (const std::exception& failure) {
                std::cout << "line " << number << ": " << failure.what() << std::endl;
                return 1;
            }
            std::cout.flush();
        }
        if (!pilot.UnexpectedErrors().empty()) {
            std::cout << "errors were logged:\n";
            for (const std::string& error : pilot.UnexpectedErrors()) std::cout << "  " << error << '\n';
            return 1;
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "pilot: " << error.what() << '\n';
        return 1;
    }
}
