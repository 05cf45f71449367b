#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace TolvaneEngine {

// One line of a recipe monitor: the kind's picture and a count.
class ConditionMonitorEntity : public eng::Component {
public:
    eng::Ref<eng::Image> _image;
    eng::Ref<eng::Text> _text;

    void Initialize(const std::string& sprite, const std::string& startingValue) {
        if (_image) _image->sprite = sprite;
        SetText(startingValue);
    }
    void SetText(const std::string& text) {
        if (_text) _text->text = text;
    }
};

}  // namespace TolvaneEngine
