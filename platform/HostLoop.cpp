#include "platform/HostLoop.h"

#include <algorithm>
#include <utility>

#include "platform/Runtime.h"

namespace platform {

HostLoop::HostLoop(Runtime& runtime, AdsDisplay* ads, Seams seams)
    : runtime_(runtime), ads_(ads), seams_(std::move(seams)), last_(seams_.now()) {}

void HostLoop::frame() {
    double now = seams_.now();
    double dt = std::clamp(now - last_, 0.0, kLongestStep);
    last_ = now;
    runtime_.step(dt);
    runtime_.store().flushAfter(now, kFlushAfterSeconds);
}

void HostLoop::drawAds() const {
    if (ads_ == nullptr) {
        return;
    }
    for (const Panel& panel : adPlaceholders(*ads_, runtime_.screenSize())) {
        seams_.fill(panel);
    }
}

}  // namespace platform
