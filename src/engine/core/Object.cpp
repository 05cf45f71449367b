#include "engine/core/Object.h"

#include "engine/core/Application.h"

namespace eng {

namespace {
int nextInstanceId = 0;
}

Object::Object() : life_(std::make_shared<ObjectLife>()), instanceId_(++nextInstanceId) {}

Object::~Object() {
    life_->alive = false;
}

void Object::Destroy(Object* object, float delay) {
    if (!object || !object->IsAlive() || !Application::Exists()) return;
    Application::Current().registry().Destroy(*object, delay);
}

}  // namespace eng
