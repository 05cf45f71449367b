#include "engine/tween/Sequence.h"

#include <algorithm>

namespace eng {

Sequence Sequence::Create() {
    TweenManager* manager = TweenManager::Current();
    if (!manager) return {};
    return Sequence(manager->Create(TweenKind::Sequence, nullptr, 0));
}

Sequence Sequence::Add(TweenId item, Place place, float time) {
    TweenSlot* s = Edit();
    if (!s || s->started) return *this;
    TweenManager& manager = *TweenManager::Current();
    const float start = place == Place::End      ? s->duration
                        : place == Place::Joined ? manager.EditableParameters(id())->joinTime
                                                 : std::max(0.0f, time);
    if (manager.Nest(id(), item, start) && place != Place::Joined)
        manager.EditableParameters(id())->joinTime = start;
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) {
    if (TweenSlot* s = Edit(); s && !s->started) s->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) {
    TweenSlot* s = Edit();
    if (!s || s->started || seconds <= 0) return *this;
    TweenParameters& p = *TweenManager::Current()->EditableParameters(id());
    for (SequenceItem& item : p.items) item.start += seconds;
    s->duration += seconds;
    p.joinTime += seconds;
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) {
    TweenSlot* s = Edit();
    if (!s || s->started) return *this;
    return InsertCallback(s->duration, std::move(callback));
}

Sequence Sequence::InsertCallback(float time, std::function<void()> callback) {
    TweenSlot* s = Edit();
    if (!s || s->started) return *this;
    TweenManager::Current()->Nest(id(), Tween::DelayedCall(0, std::move(callback)).id(),
                                  std::max(0.0f, time));
    return *this;
}

}  // namespace eng
