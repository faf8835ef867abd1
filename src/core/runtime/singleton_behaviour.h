#pragma once

#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace quorvex::core {

struct SingletonOptions {
    /// Keeps the node across scene loads.
    bool dontDestroyOnLoad = false;
    /// A second copy takes its whole node with it, rather than only itself.
    bool duplicateDestroysNode = false;
};

/// For a manager that has a node to itself and lasts the whole run.
inline constexpr SingletonOptions kLongLivedManager{.dontDestroyOnLoad = true, .duplicateDestroysNode = true};

/// The base of a component that exists once: `class Foo : public SingletonBehaviour<Foo>`. The oldest copy is the
/// instance from its construction on, active or not, so it is found whatever the order of the creation hooks.
/// A later copy destroys itself when it is created, and gets no other hook than OnDestroy.
template <typename T>
class SingletonBehaviour : public Component {
public:
    /// Null, with an error in the log, when there is none.
    static Handle<T> Instance() {
        T* instance = Find();
        if (!instance) LogError("The singleton object could not found! : {}", TypeName());
        return instance;
    }

    /// For callers to whom a missing instance is no error.
    static T* Find() {
        for (const auto& copy : Slot<Copies>()) {
            if (copy) return static_cast<T*>(copy.Get());
        }
        return nullptr;
    }

    static bool IsInstanceAlive() { return Find() != nullptr; }

protected:
    explicit SingletonBehaviour(SingletonOptions singletonOptions = {}) : options(singletonOptions) {
        auto& copies = Slot<Copies>();
        std::erase_if(copies, [](const auto& copy) { return !copy || copy->IsDoomed(); });
        copies.emplace_back(this);
    }

    /// The creation hook of the copy that stays.
    virtual void OnInstanceCreate() {}
    bool IsInstance() const { return Find() == this; }

private:
    struct Copies : std::vector<Handle<SingletonBehaviour>> {};

    static std::string_view TypeName() {
        std::string_view name = __PRETTY_FUNCTION__;  // Ends in "[T = some::Name]".
        name.remove_suffix(1);
        return name.substr(name.find_last_of(": ") + 1);
    }

    void OnCreate() final {
        if (!IsInstance()) {
            LogWarning("There are more than one singleton object! : {}. Destroyed!", TypeName());
            options.duplicateDestroysNode ? GetNode().Destroy() : Destroy();
            return;
        }
        if (options.dontDestroyOnLoad) GetNode().KeepAcrossScenes();
        OnInstanceCreate();
    }

    SingletonOptions options;
};

}  // namespace quorvex::core
