#pragma once

// "BaseCampPanel": the base camp's upgrade panel on the canvas (hidden until the camp opens it):
// the upgrade's icon, level, capacity and effect lines, the buy button with its price, the
// maximum-level badge and a close button.
struct BaseCampPanelPrefab {
    static void Register();
};
