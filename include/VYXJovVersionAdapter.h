#pragma once

#include <VYXIDftVersion.h>

/// Base of the extension that keeps a feature's version in an integer attribute, which the first write adds.
class VYX_TAVREL_EXPORT VYXJovVersionAdapter : public VYXIDftVersion {
 public:
  HRESULT GetVersion(int& version) override;
  HRESULT SetVersion(int version) override;
  /// The name of that attribute.
  virtual const char* GetVersionSpecAttr() { return "DftVersion"; }
};
