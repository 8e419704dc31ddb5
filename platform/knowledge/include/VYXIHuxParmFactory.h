#pragma once

#include <VYXIHuxParm.h>

VYX_DECLARE_INTERFACE(VYXIHuxParmFactory);

/// Creates parameters, as features of a late type derived from "Literal", without a father. Every container answers it.
class VYXIHuxParmFactory : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIHuxParmFactory)
 public:
  virtual VYXIHuxParm_var CreateReal(const VYXUnicodeString& name, double value) = 0;
  virtual VYXIHuxParm_var CreateLength(const VYXUnicodeString& name, double millimetres) = 0;
  virtual VYXIHuxParm_var CreateAngle(const VYXUnicodeString& name, double radians) = 0;
  virtual VYXIHuxParm_var CreateString(const VYXUnicodeString& name, const VYXUnicodeString& value) = 0;
  /// Makes the start-ups of the parameters ready, so that the first creation does not have to.
  virtual void PrepareStartUps() = 0;
};
