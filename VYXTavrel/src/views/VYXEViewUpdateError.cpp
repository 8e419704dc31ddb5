/*
 * Takes the update errors and warnings of views and details and drops them, so that the queries
 * give the same answer whatever was reported before.
 */
#include <VYXIUpdateError.h>

/// A view is never shown as being in error, whatever its update reports.
class VYXEViewUpdateError final : public VYXIUpdateError {
  VYX_CLASS(VYXEViewUpdateError, VYXIUpdateError)
 public:
  // The error is neither stored nor released here.
  void KeepError(VYXError*) override {}
  void ForgetError() override {}
  bool HasError() const override { return false; }
  void KeepWarning(const VYXUnicodeString&) override {}
  void ForgetWarning() override {}
  bool HasWarning() const override { return false; }
  VYXUnicodeString GetWarning() const override { return {}; }
  bool IsBlocked() const override { return false; }
  // Has no effect, so IsBlocked is still false afterwards.
  void Block() override {}
  void Unblock() override {}
};

VYX_CODE_EXTENSION(VYXEViewUpdateError, "View", "DrwDetail");
VYX_BIND_BOA(VYXIUpdateError, VYXEViewUpdateError);
