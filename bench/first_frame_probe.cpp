// Preloaded into a program, this prints the steady clock once the first frame is shown and ends the program.

#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

extern "C" void SDL_RenderPresent(void* renderer) { // NOLINT(readability-identifier-naming)
    reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"))(renderer);
    const std::chrono::duration<double> now = std::chrono::steady_clock::now().time_since_epoch();
    dprintf(STDOUT_FILENO, "%f\n", now.count());
    _exit(0);
}
