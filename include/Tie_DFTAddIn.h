#pragma once

#include <Tie_StackCtx.h>
#include <VYXTrace.h>

/// While the trace "KZOTIEADDIN" is active, indents what is traced during a call through a forwarder.
class VYX_TAVREL_EXPORT Tie_DFTAddIn : public Tie_StackCtx {
 public:
  Tie_DFTAddIn();

  VYXBaseUnknown* Run(VYXBaseUnknown* forwarder, VYXBaseUnknown* tied) override;

 private:
  VYXJovTraIndent indent_;
};

class VYXCommand;

/// Creates the command "VYXKzoActivateTIEAddIn", which reports that the add-in is inactive and then destroys itself.
VYX_TAVREL_EXPORT_BY_NAME VYXCommand* fctCreateVYXKzoActivateTIEAddIn(const VYXString* argument);
/// Does nothing, and answers 0.
VYX_TAVREL_EXPORT_BY_NAME int VYXKzoTIEAddInChangeMode();
/// 1 while the trace is active, otherwise 0.
VYX_TAVREL_EXPORT_BY_NAME int VYXKzoTIEAddInFlushSymb();
