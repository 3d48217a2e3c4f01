#pragma once

namespace platform {

class Runtime;

// The advertising SDK as a backend provides it. Its callbacks may arrive on
// any thread.
class AdsSdk {
  public:
    virtual ~AdsSdk() = default;
};

// What game code uses: the SDK's operations, with every callback handed to
// the main thread before game code sees it.
class Ads {
  public:
    Ads(Runtime& runtime, AdsSdk* sdk) : runtime_(&runtime), sdk_(sdk) {}

  private:
    [[maybe_unused]] Runtime* runtime_;
    [[maybe_unused]] AdsSdk* sdk_;
};

}  // namespace platform
