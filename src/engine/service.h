#pragma once

#include <stdexcept>
#include <vector>

namespace varnox {

/// The base of an interface to the machine that game code reaches without holding a reference to it.
/// Whoever runs the game makes one implementation of each, real or fake; the youngest is the current one.
template <class Interface>
class Service {
public:
    static Interface& Current() {
        if (providers.empty())
            throw std::logic_error("a service is used that nothing provides");
        return static_cast<Interface&>(*providers.back());
    }

    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() { std::erase(providers, this); }

protected:
    Service() { providers.push_back(this); }

private:
    static inline std::vector<Service*> providers;
};

} // namespace varnox
