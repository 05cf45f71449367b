#include "engine/core/MoveLog.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Transform.h"

namespace eng {

void MoveLog::Watch(Transform& t) {
    assert((!t.moveLog_ || t.moveLog_ == this) && "a transform reports to one log");
    t.moveLog_ = this;
    ++t.moveWatches_;
    if (t.dirty_) Add(t);
}

void MoveLog::Unwatch(Transform& t) {
    if (t.moveLog_ != this || --t.moveWatches_ > 0) return;
    Remove(t);
    t.moveLog_ = nullptr;
}

void MoveLog::TakeInto(std::vector<Transform*>& moved) {
    moved.clear();
    moved.swap(moved_);
    for (Transform* t : moved) t->moveListed_ = false;
}

void MoveLog::Add(Transform& t) {
    if (t.moveListed_) return;
    t.moveListed_ = true;
    moved_.push_back(&t);
}

void MoveLog::Remove(Transform& t) {
    if (!t.moveListed_) return;
    t.moveListed_ = false;
    std::erase(moved_, &t);
}

}  // namespace eng
