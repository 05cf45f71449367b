#include <gtest/gtest.h>

#include "engine/async/Awaiters.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/testing/Driver.h"

using eng::testing::Driver;

namespace {

class Stepper : public eng::Component {
public:
    int steps = 0;
    eng::Task Run(int delayMs) {
        while (true) {
            co_await eng::Delay(delayMs);
            ++steps;
        }
    }
};

eng::Task Child(int& log) {
    co_await eng::NextFrame();
    log += 10;
}

eng::Task Parent(int& log) {
    log += 1;
    co_await Child(log);
    log += 100;
}

}  // namespace

TEST(Tasks, EndWithTheirOwner) {
    Driver driver;
    auto& stepper = driver.Spawn<Stepper>("S");
    stepper.StartTask(stepper.Run(100));
    driver.Advance(0.55f);
    EXPECT_EQ(stepper.steps, 5);
    eng::Object::Destroy(stepper.gameObject());
    driver.Step(60);
    EXPECT_EQ(driver.app().scheduler().RunningCount(), 0u);
}

TEST(Tasks, RealTimeDelaysIgnoreTheTimeScaleButScaledWaitsStop) {
    Driver driver;
    bool delayed = false, scaled = false, realtime = false;
    eng::Tasks::Run([](bool& flag) -> eng::Task {
        co_await eng::Delay(500);
        flag = true;
    }(delayed));
    eng::Tasks::Run([](bool& flag) -> eng::Task {
        co_await eng::WaitForSeconds(0.5f);
        flag = true;
    }(scaled));
    eng::Tasks::Run([](bool& flag) -> eng::Task {
        co_await eng::WaitForSecondsRealtime(0.5f);
        flag = true;
    }(realtime));
    eng::Time::timeScale = 0;
    driver.Advance(0.6f);
    EXPECT_TRUE(delayed);
    EXPECT_TRUE(realtime);
    EXPECT_FALSE(scaled);
    eng::Time::timeScale = 1;
    driver.Advance(0.6f);
    EXPECT_TRUE(scaled);
}

TEST(Tasks, AwaitingATaskResumesWhenItFinishes) {
    Driver driver;
    int log = 0;
    eng::Tasks::Run(Parent(log));
    EXPECT_EQ(log, 1) << "a started task runs to its first wait at once";
    driver.Step();
    EXPECT_EQ(log, 111);
}

TEST(Tasks, WaitsResumeOnLaterFramesOnly) {
    Driver driver;
    int frames = 0;
    eng::Tasks::Run([](int& count) -> eng::Task {
        for (int i = 0; i < 3; ++i) {
            co_await eng::Delay(0);
            ++count;
        }
    }(frames));
    driver.Step();
    EXPECT_EQ(frames, 1) << "a zero delay still waits for the next frame";
    bool ready = false, passed = false;
    eng::Tasks::Run([](bool& flag, bool& done) -> eng::Task {
        co_await eng::WaitUntil([&flag] { return flag; });
        done = true;
    }(ready, passed));
    driver.Step(3);
    EXPECT_FALSE(passed);
    ready = true;
    driver.Step();
    EXPECT_TRUE(passed);
}

TEST(Tasks, EndOfFrameRunsAfterLateUpdate) {
    struct Late : eng::Component {
        std::vector<std::string>* order = nullptr;
        void LateUpdate() override { order->push_back("late"); }
    };
    Driver driver;
    std::vector<std::string> order;
    driver.Spawn<Late>("L").order = &order;
    driver.Step();
    eng::Tasks::Run([](std::vector<std::string>& o) -> eng::Task {
        co_await eng::EndOfFrame();
        o.push_back("end");
    }(order));
    order.clear();
    driver.Step();
    EXPECT_EQ(order, (std::vector<std::string>{"late", "end"}));
}
