#pragma once

#include <functional>

namespace tavro {

/// The scheduler target of the toolkit's tasks that belong to no node: delayed calls, the platform side's answers and
/// volume fades.
class KSUtilsTimer final {
public:
    using Task = std::function<void(float)>;

    static KSUtilsTimer& instance();
    static void delayExecute(float delay, Task task) { instance().execute(delay, std::move(task)); }

    /// Runs the task once. Even without a delay, that is not before the scheduler's next pass.
    void execute(float delay, Task task);
    /// Hands the platform side's waiting answer to the stored callback on the next frame.
    void start();

private:
    void onTimer(float seconds);

    int m_taskCount = 0;
};

}  // namespace tavro
