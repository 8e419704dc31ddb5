#pragma once

#include <VYXHandle.h>

VYX_DECLARE_INTERFACE(VYXIDrwResultFactory, "D2A56470-FF0C-42B7-8EEB-EA3FA7A411AE");

/// Marks a factory of drafting results. It is declared for other libraries; this one never asks.
class VYXIDrwResultFactory : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDrwResultFactory)
};
