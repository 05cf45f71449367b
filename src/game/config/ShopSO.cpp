#include "game/config/ShopSO.h"

#include <algorithm>

const ShopData* ShopSO::FindTalent(std::string_view id) const {
    auto it = std::ranges::find(talentDatas, id, &ShopData::nama);
    return it == talentDatas.end() ? nullptr : &*it;
}

void from_json(const eng::Json& json, ShopSO& shop) {
    shop.talentDatas = json.value("talentDatas", shop.talentDatas);
}
