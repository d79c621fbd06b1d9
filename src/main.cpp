/*
 * Parses the arguments after the program name and runs the program with them; a parse error exits
 * with 2, even if help was requested too, and help alone exits with 0.
 */
#include "app/CommandLine.h"
#include "app/Program.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    Quillet::App::CommandLine line = Quillet::App::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!line.error.empty()) {
        std::cerr << "quillet: " << line.error << "\n" << Quillet::App::Usage();
        return 2;
    }
    if (line.options.help) {
        std::cout << Quillet::App::Usage();
        return 0;
    }
    return Quillet::App::RunProgram(line.options);
}
