#pragma once

#include <VYXIHuxParm.h>
#include <VYXIType.h>

/// The two booleans of the knowledge language.
struct VYXHux {
  enum Boolean { False = 0, True = 1 };
};

VYX_DECLARE_INTERFACE(VYXIList);

/// A parameter whose value is a list of parameters. As a number it gives their count.
class VYXIList : public VYXIHuxParm {
  VYX_DERIVED_INTERFACE(VYXIList, VYXIHuxParm)
 public:
  /// Inserts so that the item has that position, from 1; 0 appends. E_INVALIDARG for a null item or another position.
  virtual HRESULT AddItem(int position, const VYXIHuxParm_var& item) = 0;
  virtual const VYXList<VYXIHuxParm_var>& GetItems() const = 0;
};

VYX_DECLARE_INTERFACE(VYXIVolatileFactory);

/// Makes constant parameters that lie in no document, and live as long as they are held.
class VYXIVolatileFactory : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIVolatileFactory)
 public:
  virtual VYXIHuxParm_var CreateBoolean(const VYXUnicodeString& name, VYXHux::Boolean value) = 0;
  virtual VYXIHuxParm_var CreateInteger(const VYXUnicodeString& name, int value) = 0;
  virtual VYXIHuxParm_var CreateReal(const VYXUnicodeString& name, double value) = 0;
  virtual VYXIHuxParm_var CreateString(const VYXUnicodeString& name, const VYXUnicodeString& value) = 0;
  /// As a text it gives its label. Null without a type, or for a number that is no value of it.
  virtual VYXIHuxParm_var CreateEnumere(const VYXUnicodeString& name, const VYXIEnumere_var& type, int value) = 0;
  virtual VYXIList_var CreateList(const VYXUnicodeString& name) = 0;
};

class VYX_EXPORT VYXParmDictionary {
 public:
  static VYXIVolatileFactory_var GetVolatileFactory();
};
