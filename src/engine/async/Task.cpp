#include "engine/async/Task.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace eng {

void Task::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("task failed: ") + e.what());
    } catch (...) {
        Log::Error("task failed");
    }
}

}  // namespace eng
