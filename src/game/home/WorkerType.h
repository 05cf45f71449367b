#pragma once

namespace Nimbrel {

// The trade of a hut's worker; passed along when paying in.
enum class WorkerType {
    Woodcutter = 0,
    Miner = 1,
    Farmer = 2,
    Builder = 3,
};

}  // namespace Nimbrel
