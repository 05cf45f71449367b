#pragma once

namespace eng {
class GameObject;
}

// The meta-progression panels: in the mining worlds the talent shop (opened by the HUD's button) and the
// quest button; in the home the dream counters, the achievements panel, the trader, the talent
// shop and the relic panel, each opened by its home area, and the developer room's purse cheat.
struct MetaPanelsBuilder {
    static void PlaceMining(eng::GameObject& canvas, eng::GameObject& hud);
    static void PlaceHome(eng::GameObject& canvas);
};
