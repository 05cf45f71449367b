#pragma once
#include <string>
#include <vector>

#include "engine/assets/Json.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"

// Where the home's areas stand and what each is ("World/Home"): its object's name, the word
// over it, the panel its zone opens, its place and its colour.
struct HomeLayout {
    struct Area {
        std::string name;
        std::string label;
        std::string panel;
        eng::Vector3 position{0};
        eng::Color color = eng::Color::White();
    };
    std::vector<Area> areas;
};

void from_json(const eng::Json& json, HomeLayout& layout);
