#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// Required content (a reference set in the scene, a named child) that is not there.
class MissingObjectError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A scene file that cannot be used: names the file, the object path and the field.
class SceneError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
