#pragma once
#include <memory>
#include <string>
#include <vector>

namespace eng {

class GameObject;
class Transform;

// One loaded scene: the objects it owns. Objects under a parent live in the parent's scene.
class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }

    GameObject& Create(std::string name, Transform* parent = nullptr);
    std::vector<GameObject*> GetRootGameObjects() const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    void MarkForRemoval() { hasDead_ = true; }
    void RemoveDead();

private:
    friend class GameObject;
    void Adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Release(GameObject& object);

    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    bool hasDead_ = false;
};

}  // namespace eng
