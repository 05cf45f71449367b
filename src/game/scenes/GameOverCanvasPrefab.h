#pragma once

// "CanvasGameOver": the hidden game-over screen with its "Button_Respawn".
struct GameOverCanvasPrefab {
    static void Register();
};
