#pragma once

#include <VYXHandle.h>

VYX_DECLARE_INTERFACE(VYXIDrwResultVisu, "456EEA10-8274-4534-A3EB-7A394808718D");

/// Marks the visualisation of a drafting result. It is declared for other libraries; this one never asks.
class VYXIDrwResultVisu : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDrwResultVisu)
};
