#include "game/scenes/FirstScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DATA.h"
#include "game/core/SFXManager.h"
#include "game/core/TriggerSample.h"
#include "game/core/VelloKits.h"

void FirstScene::Build(eng::Scene& scene) {
    scene.Create("DATA").AddComponent<DATA>();

    auto& kitObject = scene.Create("VelloKits");
    auto& kit = kitObject.AddComponent<VelloKits>();
    kit.waktuLoad = 2;

    auto& splash = scene.Create("Splash", &kitObject.transform());
    splash.AddComponent<eng::Canvas>();
    auto& background = scene.Create("Background", &splash.transform());
    background.AddComponent<eng::Image>().color = {0.09f, 0.08f, 0.1f, 1};
    auto& logo = scene.Create("Logo", &splash.transform());
    auto& logoImage = logo.AddComponent<eng::Image>();
    logoImage.sprite = "logo";
    logoImage.color = {0.95f, 0.6f, 0.2f, 1};
    logoImage.fillAmount = 0;
    auto& title = scene.Create("Text", &splash.transform());
    auto& titleText = title.AddComponent<eng::Text>();
    titleText.text = "Forgecamp";
    titleText.fontSize = 56;
    title.SetActive(false);
    auto& sound = scene.Create("Sound", &kitObject.transform());
    sound.AddComponent<eng::AudioSource>().clip = "SFX/Logo";
    kit.logo = logo;
    kit.text = title;
    kit.sound = sound;

    auto& loadingScreen = scene.Create("LoadingScreen");
    loadingScreen.AddComponent<eng::Canvas>().sortingOrder = 100;
    auto& fader = scene.Create("Fader", &loadingScreen.transform());
    auto& fade = fader.AddComponent<eng::CanvasGroup>();
    fade.alpha = 0;
    fade.blocksRaycasts = false;
    fader.AddComponent<eng::Image>().color = eng::Color::Black();
    scene.Create("EventSystem", &loadingScreen.transform()).AddComponent<eng::EventSystem>();
    kit.fader = fade;

    auto& soundObject = scene.Create("SFXManager");
    auto& sounds = soundObject.AddComponent<SFXManager>();
    auto& sfxPlayer = scene.Create("SFXPlayer", &soundObject.transform());
    for (int i = 0; i < 5; ++i) sfxPlayer.AddComponent<eng::AudioSource>();
    auto& musicPlayer = scene.Create("MusicPlayer", &soundObject.transform());
    musicPlayer.AddComponent<eng::AudioSource>().loop = true;
    sounds.sfxPlayer = sfxPlayer;
    sounds.musicPlayer = musicPlayer;

    scene.Create("TriggerSample").AddComponent<TriggerSample>();
}
