#pragma once

#include <string_view>

// WH_ASSERT(condition, message) checks for programmer misuse: a call that the
// code itself gets wrong (a handle made from another type's anchor, an object
// parented into another runtime), never bad content or input, which raise
// errors that the runtime logs and survives. Checks run in debug and sanitizer
// builds; a failed one prints the message, the condition and the place, then
// aborts. In other builds neither the condition nor the message is evaluated.
#if !defined(NDEBUG) || defined(WH_CHECKS) || defined(__SANITIZE_ADDRESS__) || \
    defined(__SANITIZE_THREAD__)
#define WH_ASSERTS_ENABLED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || \
    __has_feature(undefined_behavior_sanitizer)
#define WH_ASSERTS_ENABLED 1
#endif
#endif
#ifndef WH_ASSERTS_ENABLED
#define WH_ASSERTS_ENABLED 0
#endif

namespace platform::detail {

[[noreturn]] void assertFailed(const char* condition, std::string_view message, const char* file,
                               int line);

}  // namespace platform::detail

#if WH_ASSERTS_ENABLED
#define WH_ASSERT(condition, message)   \
    ((condition) ? static_cast<void>(0) \
                 : ::platform::detail::assertFailed(#condition, (message), __FILE__, __LINE__))
#else
#define WH_ASSERT(condition, message) static_cast<void>(sizeof(!(condition)))
#endif
