// Writes the components that layouts can name, with their fields, for the bake to check against.

#include <fstream>
#include <iostream>

#include "engine/scene/Fields.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: lumo-schema FILE\n";
        return 2;
    }
    std::ofstream file(argv[1]);
    file << lumo::ComponentTypes::schema() << std::endl;
    if (!file) std::cerr << "cannot write " << argv[1] << "\n";
    return file ? 0 : 1;
}
