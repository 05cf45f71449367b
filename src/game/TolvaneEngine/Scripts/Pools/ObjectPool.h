#pragma once
#include <memory>
#include <string>

#include "engine/assets/Prefabs.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "game/TolvaneEngine/Scripts/Experimental/EditorOnlyDebugger.h"
#include "game/TolvaneEngine/Scripts/Pools/PoolInformer.h"

namespace TolvaneEngine {

// Objects of one template, taken oldest first and put back when their use ends; at most `MaxSize`
// wait idle, any more are destroyed. The objects live in the scene that was active when they
// were made: when it goes, the pool forgets them and makes new ones in the next scene.
template <class T>
class ObjectPool : public std::enable_shared_from_this<ObjectPool<T>> {
public:
    int MaxSize = 10;
    std::string Behaviour;  // the template: a registered prefab carrying a T
    std::string name;

    virtual ~ObjectPool() = default;

    // An active object; null, logged, when the template cannot be made.
    T* TakeFromPool() {
        if (!_poolInformer) WatchScene();
        return Queue().Get().get();  // the pool passes over queued objects destroyed meanwhile
    }

    // Unparents and deactivates the object and queues it once; a second put-back is refused.
    void PutBackToPool(T& t) {
        if (!t.gameObject().activeSelf() && !t.transform().parent()) {
            EditorOnlyDebugger::LogError(t.gameObject().name() + " is back in " + name + " already");
            return;
        }
        Queue().Release(eng::Ref<T>(t));
    }

    void PoolInformerOnDestroyed() {
        _poolInformer = nullptr;
        if (_pooledObjectQueue) _pooledObjectQueue->Clear();
    }

    int IdleCount() const { return _pooledObjectQueue ? _pooledObjectQueue->CountInactive() : 0; }

private:
    using Queued = eng::Ref<T>;

    void WatchScene() {
        auto& sentinel = eng::Application::Current().activeScene().Create("PoolInformer");
        auto& informer = sentinel.AddComponent<PoolInformer>();
        _poolInformer = informer;
        informer.Destroyed += [pool = this->weak_from_this()] {
            if (auto alive = pool.lock()) alive->PoolInformerOnDestroyed();
        };
    }

    eng::ObjectPool<Queued>& Queue() {
        if (!_pooledObjectQueue)
            _pooledObjectQueue =
                std::make_unique<eng::ObjectPool<Queued>>([this] { return Create(); },
                                                          [](Queued& t) {
                                                              if (t) t->gameObject().SetActive(true);
                                                          },
                                                          [](Queued& t) {
                                                              t->transform().SetParent(nullptr, true);
                                                              t->gameObject().SetActive(false);
                                                          },
                                                          [](Queued& t) {
                                                              if (t) eng::Object::Destroy(t->gameObject());
                                                          },
                                                          // PutBackToPool refuses a second put-back itself.
                                                          MaxSize, MaxSize, false);
        return *_pooledObjectQueue;
    }

    Queued Create() {
        eng::GameObject* object = eng::Instantiate(Behaviour);
        T* t = object ? object->GetComponent<T>() : nullptr;
        if (!t) {
            EditorOnlyDebugger::LogError(name + " cannot make its template '" + Behaviour + "'");
            if (object) eng::Object::Destroy(*object);
            return {};
        }
        return *t;
    }

    std::unique_ptr<eng::ObjectPool<Queued>> _pooledObjectQueue;
    eng::Ref<PoolInformer> _poolInformer;
};

}  // namespace TolvaneEngine
