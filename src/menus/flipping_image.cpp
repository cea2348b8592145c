/*
 * Cycles a sprite through a list of pictures, each routine showing one picture, waiting, and
 * launching the next.
 */
#include "menus/flipping_image.h"

#include "engine/log.h"
#include "engine/sprite.h"

namespace varnox {

void FlippingImage::StartFlipping() {
    CurrentIndex = 0;
    StartRoutine(ShowNextImage());
}

Routine FlippingImage::ShowNextImage() {
    const auto count = static_cast<int>(ImagesToFlip.size());
    // An empty list ends here as well, before the remainder below would divide by zero.
    if (CurrentIndex >= count || !imgContainer) {
        Log::Line("There is no picture to flip");
        co_return;
    }

    imgContainer->Picture = ImagesToFlip[CurrentIndex];
    CurrentIndex = (CurrentIndex + 1) % count;
    co_await Seconds(FlipSpeed);
    StartRoutine(ShowNextImage());
}

} // namespace varnox
