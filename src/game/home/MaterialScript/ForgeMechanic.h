#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/WorldLabel.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/config/MaterialSO.h"
#include "game/config/PlayerSO.h"
#include "game/core/Storage.h"

// One forge queue: picks the raw material an open request still lacks, takes it and twice its
// wood from the base camp's stock, works for the product's time and drops the product nearby.
class ForgeMechanic : public eng::Component {
public:
    float additionalTimer = 0;  // seconds added to every job: the slot's position
    bool onWorking = false;     // holds a job, or finished one and has not failed a check since
    eng::Ref<eng::Slider> slider;
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::WorldLabel> statusText;
    Storage currentOlah;  // the raw material of the job and how much of it the job took
    bool onOlah = false;  // a job is running
    float timer = 0;      // seconds of the job so far
    std::shared_ptr<PlayerSO> playerData;
    eng::Ref<eng::ParticleSystem> asapParticle;
    eng::Ref<eng::GameObject> groupNeedWood;
    eng::Ref<eng::GameObject> groupCapacityHasilOlah;
    float timerCheckPengolahan = 0;

    static constexpr float kCheckInterval = 0.2f;
    static constexpr const char* kProcessing = "Processing...";
    static constexpr const char* kIdle = "Idle";

    void Start() override;
    void Update() override;

    // Starts a job when the stock allows it and the product capacity is not reached.
    bool CheckPengolahan();
    // Drops the finished job's product around the forge.
    void OlahMaterial();
    // Gives a running job's material and wood back to the stock, for a slot being removed.
    void CancelJob();
    // Seconds the running job takes.
    float JobDuration() const;

private:
    std::shared_ptr<MaterialSO> Product() const;
    void ShowSliderFull(bool full);
    void ShowNeedWood(bool needWood);
    void SetStatus(const char* status);
};
