/*
 * Keeps the session's incidents as a growing list of cloned errors, so the caller stays free to
 * change or drop the error it passed in.
 */
#include <VYXIReporter.h>

namespace platform {

class SessionReporter final : public VYXIReporter {
  VYX_CLASS(SessionReporter, VYXIReporter)
 public:
  VYXHandle<VYXError> Report(const VYXError* error) override {
    if (error == nullptr) return nullptr;
    reports_.Append(VYXHandle<VYXError>::Adopt(error->CloneSelf()));
    // Lists count from 1, so this is the copy just appended.
    return reports_[reports_.Size()];
  }
  VYXList<VYXHandle<VYXError>> GetReports() const override { return reports_; }

 private:
  VYXList<VYXHandle<VYXError>> reports_;
};

VYX_DATA_EXTENSION(SessionReporter, "VYXSession");
VYX_BIND_BOA(VYXIReporter, SessionReporter);

}  // namespace platform
