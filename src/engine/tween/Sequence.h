#pragma once
#include <functional>

#include "engine/tween/Tween.h"

namespace eng {

// A timeline of tweens played as one: items one after another (Append), side by side (Join,
// Insert), with gaps and callbacks. Its items are driven by it, not on their own, and each takes
// its start values when its slot starts. A sequence lasts until the end of its last item; it has
// the options and controls of a tween, but no ease. Build it before its first update.
//
//   eng::Sequence::Create()
//       .Append(eng::Tween::Scale(t, 1.2f, 0.2f))
//       .Join(eng::Tween::Fade(group, 1, 0.2f))
//       .AppendInterval(0.5f)
//       .AppendCallback([this] { Close(); });
class Sequence : public TweenHandle<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(TweenId id) : TweenHandle(id) {}

    static Sequence Create();

    // After everything so far.
    template <class T>
    Sequence Append(const TweenHandle<T>& item) {
        return Add(item.id(), Place::End);
    }
    // Together with the last item appended or inserted, from its start.
    template <class T>
    Sequence Join(const TweenHandle<T>& item) {
        return Add(item.id(), Place::Joined);
    }
    // At `time` seconds from the start.
    template <class T>
    Sequence Insert(float time, const TweenHandle<T>& item) {
        return Add(item.id(), Place::At, time);
    }
    Sequence AppendInterval(float seconds);
    // Moves everything so far later by `seconds`.
    Sequence PrependInterval(float seconds);
    Sequence AppendCallback(std::function<void()> callback);
    Sequence InsertCallback(float time, std::function<void()> callback);

private:
    enum class Place { End, Joined, At };
    Sequence Add(TweenId item, Place place, float time = 0);
};

}  // namespace eng
