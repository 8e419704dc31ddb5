#pragma once

// The assertion convention. A failed check is logged with its kind, its message and its place; it never ends the
// process. VYX_CHECK... answers whether the check passed. VYX_REQUIRE... returns from the operation when it did not:
// with E_UNEXPECTED, or with the result given last (`{}` for an empty one, `void()` for none).
//
//   macro             logged kind               logged message
//   ..._HANDLE(h)     "ON POINTER "             "NULL handler"
//   ..._POINTER(p)    "ON POINTER "             none
//   ...(condition)    "BOOL IS FALSE"           none
//   ..._OK(result)    "BOOL IS FALSE"           none, for a negative result
//   ..._MSG(c, m)     "BOOL IS FALSE"           m
//   ..._THAT(c, m)    none                      m
//   ..._INT(n)        "ON INT VALUE (VAL=%d)"   "BAD Integer Value", for a number below 1

#include <VYXExport.h>
#include <VYXResult.h>

#include <concepts>

/// Logs a failed check and answers false. Null texts count as empty.
[[gnu::cold]] VYX_EXPORT bool VYXReportFailedCheck(const char* kind, const char* message, const char* file, int line);
VYX_EXPORT bool VYXCheckPositive(int value, const char* file, int line);

/// The object modeler's own assertion service, which logs only the place.
VYX_EXPORT void __OmyAssertionFailed(const char* file, int line);

/// Converts to E_UNEXPECTED and to nothing else, so that a boolean operation cannot return it as `true`.
struct VYXUnexpected {
  template <std::same_as<HRESULT> Result>
  constexpr operator Result() const {
    return E_UNEXPECTED;
  }
};

constexpr bool VYXPassed(bool passed) { return passed; }

#define VYX_CHECK_AS(condition, kind, message) \
  VYXPassed(static_cast<bool>(condition) || VYXReportFailedCheck(kind, message, __FILE__, __LINE__))

#define VYX_CHECK_HANDLE(handle) VYX_CHECK_AS(handle, "ON POINTER ", "NULL handler")
#define VYX_CHECK_POINTER(pointer) VYX_CHECK_AS(pointer, "ON POINTER ", "")
#define VYX_CHECK(condition) VYX_CHECK_AS(condition, "BOOL IS FALSE", "")
#define VYX_CHECK_OK(result) VYX_CHECK(SUCCEEDED(result))
#define VYX_CHECK_MSG(condition, message) VYX_CHECK_AS(condition, "BOOL IS FALSE", message)
#define VYX_CHECK_THAT(condition, message) VYX_CHECK_AS(condition, "", message)
#define VYX_CHECK_INT(value) VYXCheckPositive(value, __FILE__, __LINE__)
/// A check, without kind, that fails by being reached.
#define VYX_FAIL(message) VYXReportFailedCheck("", message, __FILE__, __LINE__)

#define VYX_FIRST_ARGUMENT(first, ...) first
#define VYX_RETURN_UNLESS(passed, ...)                                                     \
  do {                                                                                     \
    if (!(passed)) return VYX_FIRST_ARGUMENT(__VA_OPT__(__VA_ARGS__, ) VYXUnexpected(), ); \
  } while (false)

#define VYX_REQUIRE_HANDLE(handle, ...) VYX_RETURN_UNLESS(VYX_CHECK_HANDLE(handle), __VA_ARGS__)
#define VYX_REQUIRE_POINTER(pointer, ...) VYX_RETURN_UNLESS(VYX_CHECK_POINTER(pointer), __VA_ARGS__)
#define VYX_REQUIRE(condition, ...) VYX_RETURN_UNLESS(VYX_CHECK(condition), __VA_ARGS__)
#define VYX_REQUIRE_OK(result, ...) VYX_RETURN_UNLESS(VYX_CHECK_OK(result), __VA_ARGS__)
#define VYX_REQUIRE_MSG(condition, message, ...) VYX_RETURN_UNLESS(VYX_CHECK_MSG(condition, message), __VA_ARGS__)
#define VYX_REQUIRE_THAT(condition, message, ...) VYX_RETURN_UNLESS(VYX_CHECK_THAT(condition, message), __VA_ARGS__)
#define VYX_REQUIRE_INT(value, ...) VYX_RETURN_UNLESS(VYX_CHECK_INT(value), __VA_ARGS__)

/// Passes a failure on to the caller as it is, without logging.
#define VYX_PROPAGATE(call)                                              \
  do {                                                                   \
    if (const HRESULT failure = (call); FAILED(failure)) return failure; \
  } while (false)
