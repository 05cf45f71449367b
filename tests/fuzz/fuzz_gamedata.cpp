#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzEntry.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SetUpLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::Check(fuzz::LoadGameData(fuzz::AsText({data, size})));
}
