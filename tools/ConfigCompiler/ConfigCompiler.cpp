// Compiles the readable source of a machine configuration file into the binary file the
// simulator reads: ConfigCompiler SOURCE.txt TARGET.cfg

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
    std::ifstream source(argv[1], std::ios::binary);
    if (!source) {
        std::cerr << argv[1] << ": cannot be opened\n";
        return 1;
    }
    std::ostringstream compiled;
    try {
        qv::CompileConfigSource(source, compiled);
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
