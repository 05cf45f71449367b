#include "game/scenes/AmbienceSetting.h"

#include <array>

namespace {

// Colours are written [r, g, b, a], points [x, y, z].
eng::Color ReadColor(const eng::Json& json, const char* key, eng::Color fallback) {
    const auto rgba = json.value(key, std::array<float, 4>{fallback.r, fallback.g, fallback.b, fallback.a});
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

eng::Vector3 ReadPoint(const eng::Json& json) {
    const auto xyz = json.get<std::array<float, 3>>();
    return {xyz[0], xyz[1], xyz[2]};
}

}  // namespace

#define READ(key) setting.key = json.value(#key, setting.key)
#define READ_COLOR(key) setting.key = ReadColor(json, #key, setting.key)

void from_json(const eng::Json& json, AmbienceSetting& setting) {
    READ(dayDuration);
    READ(nightDuration);
    READ(transitionDuration);
    READ(timeStep);
    READ_COLOR(dayLightColor);
    READ(dayLightIntensity);
    READ_COLOR(dayAmbientLight);
    READ_COLOR(daySkyColor);
    READ_COLOR(nightLightColor);
    READ(nightLightIntensity);
    READ_COLOR(nightAmbientLight);
    READ_COLOR(nightSkyColor);
    READ(maxCloud);
    READ(timeSpawn);
    READ(Xfinish);
    if (auto offset = json.find("startOffsetFromCam"); offset != json.end())
        setting.startOffsetFromCam = ReadPoint(*offset);
    READ(defaultY);
    READ(totalFireFlies);
    if (auto lamps = json.find("lamps"); lamps != json.end() && lamps->is_array())
        for (const eng::Json& lamp : *lamps) setting.lamps.push_back(ReadPoint(lamp));
}
