/*
 * Turns SDL's null pointers and error codes into std::runtime_error, and ties its objects and
 * subsystems to C++ lifetimes.
 */
#pragma once

#include "engine/owned.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

// Owners for SDL's objects, and its errors as exceptions.

namespace varnox {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

// The action completes "cannot ...", so it is a bare phrase such as "open the font". Call this
// before another SDL call can replace the error text.
[[noreturn]] inline void ThrowSdlError(const std::string& action) {
    throw std::runtime_error("cannot " + action + ": " + SDL_GetError());
}

// Passes the pointer through, so that a creating call can be wrapped while handing its result to
// an owner.
template <class Object>
Object* Checked(Object* object, const char* action) {
    if (object == nullptr)
        ThrowSdlError(action);
    return object;
}

/// Keeps one of SDL's subsystems running.
class SdlSubsystem {
public:
    // If this throws, the destructor does not run, so a failed start is not matched by a quit.
    SdlSubsystem(Uint32 flags, const char* action) : flags(flags) {
        if (SDL_InitSubSystem(flags) != 0)
            ThrowSdlError(action);
    }
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem() { SDL_QuitSubSystem(flags); }

private:
    Uint32 flags;
};

} // namespace varnox
