/*
 * Registers a command that prints one fixed line when activated and then asks for its own
 * destruction, and hands the add-in's Run on to Tie_StackCtx. The trace declared here decides the
 * indent flag of each new add-in and is what the flush query reports.
 */
#include <Tie_DFTAddIn.h>
#include <VYXCommand.h>

#include <cstdio>

namespace {

VYXTrace trace("KZOTIEADDIN", "Drafting Infra TIE AddIn traces");

class VYXKzoActivateTIEAddIn final : public VYXCommand {
 public:
  VYXKzoActivateTIEAddIn() : VYXCommand("KzoTIEAddInActivate", VYXCommandMode::Shared) {}

  VYXStatusChangeRC Activate(VYXCommand*, VYXNotification*) override {
    std::printf("\n>> KZO TIE ADDIN was %s\n", "INACTIVE");
    // Delayed, because the command is still inside its own Activate here.
    RequestDelayedDestruction();
    return VYXStatusChangeRC::Completed;
  }
};

}  // namespace

Tie_DFTAddIn::Tie_DFTAddIn() : indent_(!trace.IsActive()) {}

VYXBaseUnknown* Tie_DFTAddIn::Run(VYXBaseUnknown* forwarder, VYXBaseUnknown* tied) {
  return Tie_StackCtx::Run(forwarder, tied);
}

VYXCommand* fctCreateVYXKzoActivateTIEAddIn(const VYXString*) { return new VYXKzoActivateTIEAddIn; }

VYX_REGISTER_FACTORY(VYXKzoActivateTIEAddIn);

int VYXKzoTIEAddInChangeMode() { return 0; }

int VYXKzoTIEAddInFlushSymb() { return trace.IsActive(); }
