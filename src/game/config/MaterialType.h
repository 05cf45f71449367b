#pragma once

enum class MaterialType {
    Wood = 0,
    Stone = 1,
    Copper = 2,
    Iron = 3,
    Gold = 4,
    Titanium = 5,
    Diamond = 6,
    Coral = 7,
    Obsidian = 8,
    Meteorite = 9,
};
