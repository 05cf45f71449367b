#pragma once

// The "Notice" prefab: the fading group with the message pop-up and the priced confirmation.
struct NoticePrefab {
    static void Register();
};
