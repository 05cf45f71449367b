#include "game/TolvaneEngine/Scripts/Interactables/GatheringToolSeller.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/TolvaneEngine/Scripts/Experimental/EditorOnlyDebugger.h"

namespace TolvaneEngine {

void GatheringToolSeller::Start() {
    if (_toolList && _gatheringToolDefinition &&
        _toolList->Contains(_gatheringToolDefinition->DatabaseIndex()))
        _buyCompleted.Invoke();
}

void GatheringToolSeller::Buy() {
    if (!_money || !_toolList || !_gatheringToolDefinition) return;
    const int index = _gatheringToolDefinition->DatabaseIndex();
    if (index < 0) {
        EditorOnlyDebugger::LogError(_gatheringToolDefinition->name + " is in no tool catalogue; not sold");
        return;
    }
    if (_toolList->Contains(index) || _money->RuntimeValue() < _price) return;
    if (_floatingTextResourceAnimator)
        if (eng::Camera* camera = eng::Camera::main())
            _floatingTextResourceAnimator->Play(transform(), camera->transform(), _price);
    _money->SetRuntimeValue(_money->RuntimeValue() - _price);
    _toolList->AddElement(index);
    EditorOnlyDebugger::Log(gameObject().name() + " sold " + _gatheringToolDefinition->name + " for " +
                            std::to_string(_price));
    _buyCompleted.Invoke();
}

}  // namespace TolvaneEngine
