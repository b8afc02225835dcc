// The scripts a world keeps one of at a time (its level controller, its sound library,
// its ad controller…), found by their type through the world that runs them. The
// registry belongs to the World, so two worlds never see each other's scripts and no
// entry outlives its World; the World forgets a script as it destroys it, so an entry
// never points at a script that is gone.
#pragma once

#include <typeindex>
#include <typeinfo>
#include <vector>

namespace engine {

class Behaviour;

class Instances {
public:
    // Who holds the place when a second script of the same type registers: the first
    // one (a script that survives scene loads), or the latest (a scene's own controller).
    enum class Keep { First, Latest };

    // Makes `script` the instance of T, unless Keep::First finds another one there.
    // Returns whether `script` is T's instance now.
    template <class T>
    bool add(T& script, Keep keep) {
        Entry* entry = find(typeid(T));
        if (entry && keep == Keep::First) return entry->typed == static_cast<void*>(&script);
        if (!entry) entry = &entries_.emplace_back(Entry{typeid(T), nullptr, nullptr});
        entry->owner = &script;
        entry->typed = static_cast<void*>(&script);
        return true;
    }

    // T's instance, or null when none is registered (or it was destroyed).
    template <class T>
    T* get() const {
        const Entry* entry = find(typeid(T));
        return entry ? static_cast<T*>(entry->typed) : nullptr;
    }

    // Called by the World as it destroys `script`: every place it holds is emptied.
    void forget(const Behaviour& script);

private:
    struct Entry {
        std::type_index type;
        const Behaviour* owner;  // the script, to forget it by
        void* typed;             // the same script as the T it was registered as
    };
    Entry* find(std::type_index type);
    const Entry* find(std::type_index type) const;

    std::vector<Entry> entries_;
};

}  // namespace engine
