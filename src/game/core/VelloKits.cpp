#include "game/core/VelloKits.h"

#include "engine/async/Awaiters.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/core/DATA.h"

void VelloKits::Awake() {
    eng::Log::enabled = false;
    if (k && k.get() != this) {
        eng::Object::Destroy(gameObject());
        return;
    }
    k = this;
    eng::DontDestroyOnLoad(gameObject());
    // The overlay lives on its own root canvas; it has to outlive the boot scene as well.
    if (fader) eng::DontDestroyOnLoad(fader->gameObject());
}

void VelloKits::Loading(std::function<void()> callback) {
    auto* image = logo ? logo->GetComponent<eng::Image>() : nullptr;
    if (!image) {
        eng::Log::Error("VelloKits has no logo image; skipping the logo sequence");
        callback();
        return;
    }
    const float w = waktuLoad;
    eng::Transform& logoTransform = logo->transform();
    auto sequence = eng::Sequence::Create();
    sequence.AppendInterval(0.1f);
    sequence.Append(eng::Tween::Fill(*image, 1, 0.75f * w)
                        .OnStart([self = eng::Ref<VelloKits>(this)] {
                            if (self && self->sound)
                                if (auto* source = self->sound->GetComponent<eng::AudioSource>())
                                    source->Play();
                        })
                        .OnComplete([self = eng::Ref<VelloKits>(this)] {
                            if (self && self->text) self->text->SetActive(true);
                        }));
    sequence.Append(eng::Tween::PunchScale(logoTransform, eng::Vector3(0.1f), 0.25f * w, 10, 1));
    sequence.Join(eng::Tween::LocalMoveY(logoTransform, 30, 0.15f));
    sequence.Append(eng::Tween::Scale(logoTransform, 0.8f, 0.25f));
    sequence.OnComplete([self = eng::Ref<VelloKits>(this), callback = std::move(callback)] {
        if (!self) return;
        if (self->logo)
            if (eng::Transform* splash = self->logo->transform().parent())
                eng::Object::Destroy(splash->gameObject());
        if (self->sound) eng::Object::Destroy(*self->sound);
        callback();
    });
}

void VelloKits::LoadWithLoadingScreen(std::string sceneName) {
    if (!fader) {
        StartTask(LoadAsyncScene(std::move(sceneName)));
        return;
    }
    fader->alpha = 0;
    eng::Tween::Fade(*fader, 1, 0.25f).OnComplete([self = eng::Ref<VelloKits>(this), sceneName] {
        if (self) self->StartTask(self->LoadAsyncScene(sceneName));
    });
}

eng::Task VelloKits::LoadAsyncScene(std::string sceneName) {
    auto operation = eng::SceneManager::LoadSceneAsync(sceneName);
    eng::Tweens::KillAll(false);
    while (!operation->isDone) co_await eng::NextFrame();
    auto dispatchers = eng::FindObjectsOfType<eng::EventSystem>();
    if (dispatchers.size() > 1) dispatchers.front()->gameObject().SetActive(false);
    // On real time: a panel that pauses the new scene at once must not keep it dark.
    if (fader) eng::Tween::Fade(*fader, 0, 0.5f).SetUpdate(true);
}

void VelloKits::RestartGame() {
    if (DATA::d) eng::Object::Destroy(DATA::d->gameObject());
    if (fader) eng::Object::Destroy(fader->transform().root().gameObject());
    eng::SceneManager::LoadScene("_First");
    eng::Object::Destroy(gameObject());
}
