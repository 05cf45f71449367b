#pragma once

// One forge queue ("Forge Slot"): its status, progress bar, product icon and "MAX" sign.
struct ForgeSlotPrefab {
    static void Register();
};
