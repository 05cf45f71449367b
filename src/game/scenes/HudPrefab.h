#pragma once

// The counters on screen: "HUD" (the mining worlds' experience bar, coin and gem counters and
// base-camp material list, with the bursts that fly to them) and "CurrencyUI" (the dream HUD's
// four purses and badges), with the row, burst and marker templates they create from.
struct HudPrefab {
    static void Register();
};
