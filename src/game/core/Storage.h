#pragma once
#include <memory>
#include <string>

#include "game/core/RecordMembers.h"

struct MaterialSO;

// One stored, carried or requested entry: a material or forged product by name, and how many.
struct Storage {
    std::string materialSO;  // name of the material or product definition
    int amount = 0;
    bool isHasilOlah = false;  // the name is a forged product

    // The definition under "HasilOlah/" or "Material/", or null when there is none of that name.
    std::shared_ptr<MaterialSO> GetMaterial() const;

    bool operator==(const Storage&) const = default;
};

template <class Io, Is<Storage> Self>
void Members(Io& io, Self& storage) {
    io("materialSO", storage.materialSO);
    io("amount", storage.amount);
    io("isHasilOlah", storage.isHasilOlah);
}
