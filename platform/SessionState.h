#pragma once

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace platform {

// State that lives for one run of the game, kept by the runtime for code above it whose types
// the runtime does not know. One value per type, default-constructed on its first get() and
// destroyed with the runtime (after the objects, so an onDestroy may still reach it), the
// last one made first. Two runtimes never share a value, which is what lets two worlds run
// side by side in one process. Main thread only, like everything it is reached from.
class SessionState {
  public:
    SessionState() = default;
    SessionState(const SessionState&) = delete;
    SessionState& operator=(const SessionState&) = delete;
    ~SessionState() { clear(); }

    // The run's T, made now when this is the first ask.
    template <class T>
    T& get();

    // The run's T, or null when nothing has asked for it yet.
    template <class T>
    [[nodiscard]] T* find() const;

    // Destroys every value, in the reverse order of their making.
    void clear() {
        while (!slots_.empty()) {
            // Taken out first, so that a destructor that looks for another value finds a
            // whole list.
            std::shared_ptr<void> last = std::move(slots_.back().value);
            slots_.pop_back();
        }
    }

  private:
    struct Slot {
        std::type_index type;
        std::shared_ptr<void> value;  // shared_ptr<void> remembers how to destroy a T
    };

    std::vector<Slot> slots_;
};

template <class T>
T* SessionState::find() const {
    for (const Slot& slot : slots_) {
        if (slot.type == std::type_index(typeid(T))) {
            return static_cast<T*>(slot.value.get());
        }
    }
    return nullptr;
}

template <class T>
T& SessionState::get() {
    if (T* existing = find<T>()) {
        return *existing;
    }
    auto value = std::make_shared<T>();
    T& ref = *value;
    slots_.push_back(Slot{std::type_index(typeid(T)), std::move(value)});
    return ref;
}

}  // namespace platform
