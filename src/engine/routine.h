#pragma once

#include <coroutine>
#include <utility>

namespace varnox {

/// `co_await Seconds(t)` resumes a routine in the first later frame by which t seconds have passed.
struct Seconds {
    explicit constexpr Seconds(float count) : Count(count) {}
    float Count;
};

constexpr Seconds NextFrame() {
    return Seconds(0);
}

/// A timed routine: a coroutine that does nothing until it is started on a scene object.
class [[nodiscard]] Routine {
public:
    // NOLINTBEGIN(readability-identifier-naming)
    struct promise_type {
        float Wait = 0;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Seconds wait) {
            Wait = wait.Count;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    // NOLINTEND(readability-identifier-naming)

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() { Unwind(); }

    bool IsOver() const { return !frame || frame.done(); }

    /// Runs up to the next wait and gives that wait's seconds.
    float Step() {
        frame.resume();
        return frame.promise().Wait;
    }

    /// Ends the routine where it waits, destroying its locals.
    void Unwind() {
        if (frame)
            std::exchange(frame, {}).destroy();
    }

private:
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

} // namespace varnox
