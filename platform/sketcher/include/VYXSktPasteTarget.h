#pragma once

#include <VYXICutAndPastable.h>

/// How a sketch takes what is pasted under it, unless its type binds a class derived from this one.
class VYX_EXPORT VYXSktPasteTarget : public VYXIPasteTarget {
  VYX_CLASS(VYXSktPasteTarget, VYXIPasteTarget)
 public:
  /// An OLE site stays one, and anything else becomes an element. A ditto takes nothing.
  HRESULT Receive(const VYXBaseUnknown_var& copy, std::string_view formerAttribute) override;
};
