// Takes libFuzzer's place in the ordinary builds: runs the target once on each file that is named.

#include <fstream>
#include <iterator>
#include <span>
#include <vector>

#include <fmt/format.h>

#include "fuzz/fuzz.h"

int main(int argc, char** argv) {
    using quorvex::fuzz::Require;
    Require(argc > 1, "there is a file to replay");
    for (const char* name : std::span(argv + 1, argc - 1)) {
        fmt::print(stderr, "{}\n", name);
        std::ifstream file(name, std::ios::binary);
        Require(file.is_open(), "the file can be read");
        const std::vector<unsigned char> input(std::istreambuf_iterator<char>(file), {});
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
}
