// Compiles the readable source of a machine configuration file, with the bases it names
// beside it, into the binary file the simulator reads: ConfigCompiler SOURCE.txt TARGET.cfg

#include "config/ConfigSource.h"

#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: ConfigCompiler SOURCE TARGET\n";
        return 2;
    }
    std::ostringstream compiled;
    try {
        qv::CompileConfigSourceFile(argv[1], compiled);
    } catch (const std::exception& e) {
        std::cerr << argv[1] << ": " << e.what() << "\n";
        return 1;
    }
    std::ofstream target(argv[2], std::ios::binary | std::ios::trunc);
    target << compiled.str();
    if (!target.flush()) {
        std::cerr << argv[2] << ": cannot be written\n";
        return 1;
    }
    return 0;
}
