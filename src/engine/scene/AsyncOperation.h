#pragma once
#include <string>

namespace eng {

// Progress of an asynchronous scene load. Loading reaches 0.9 on the frame after the request;
// the scene then activates at the end of the first frame on which activation is allowed.
class AsyncOperation {
public:
    float progress = 0;
    bool allowSceneActivation = true;
    bool isDone = false;

    std::string sceneName;
    int buildIndex = -1;
    bool async = true;
};

}  // namespace eng
