#include "game/home/WorkerManager.h"

#include <algorithm>

void WorkerManager::Remove(const eng::GameObject& product) {
    std::erase_if(hasilObj,
                  [&](const eng::Ref<eng::GameObject>& entry) { return !entry || entry == &product; });
}
