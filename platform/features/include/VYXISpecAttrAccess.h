#pragma once

#include <VYXISpecAttrKey.h>

VYX_DECLARE_HANDLE(VYXISpecObject);
using VYXListValVYXISpecObject_var = VYXList<VYXISpecObject_var>;

VYX_DECLARE_INTERFACE(VYXISpecAttrAccess);

/// Reads and writes the attributes of a feature.
///
/// A feature reads through to its reference, and in the end to its start-up, until it is written to. Reading with a
/// null key, or an attribute that is missing, unset or of another kind, gives zero or an empty value. Writing one that
/// is missing or of another kind, or on a deleted feature or a start-up, gives E_FAIL and changes nothing. Positions
/// in a list count from 1.
class VYXISpecAttrAccess : public VYXBaseUnknown {
  VYX_INTERFACE(VYXISpecAttrAccess)
 public:
  /// Null when the feature has no attribute of that name.
  virtual VYXAttrKey GetAttrKey(std::string_view name) const = 0;
  /// Those of the start-up in their order, then those added since.
  virtual VYXList<VYXAttrKey> ListAttrKeys() const = 0;
  virtual bool HasAttribute(VYXAttrKey key) const = 0;
  /// Whether reading gives a value: the feature's own, its reference's or its start-up's.
  virtual bool IsValuated(VYXAttrKey key) const = 0;
  /// Whether the value is the feature's own.
  virtual bool IsLocallyValuated(VYXAttrKey key) const = 0;
  /// Drops the feature's own value. Components that it held lose their father; they are not deleted.
  virtual HRESULT Unset(VYXAttrKey key) = 0;

  virtual bool GetBoolean(VYXAttrKey key) const = 0;
  virtual HRESULT SetBoolean(VYXAttrKey key, bool value) = 0;
  virtual int GetInteger(VYXAttrKey key) const = 0;
  virtual HRESULT SetInteger(VYXAttrKey key, int value) = 0;
  virtual VYXUnicodeString GetString(VYXAttrKey key) const = 0;
  virtual HRESULT SetString(VYXAttrKey key, const VYXUnicodeString& value) = 0;
  /// The position is 0 for a single value.
  virtual double GetDouble(VYXAttrKey key, int position = 0) const = 0;
  /// In a list, position 0 or one past the end appends.
  virtual HRESULT SetDouble(VYXAttrKey key, double value, int position = 0) = 0;

  virtual int GetListSize(VYXAttrKey key) const = 0;
  /// The position is 0 for a single feature.
  virtual VYXISpecObject_var GetSpecObject(VYXAttrKey key, int position = 0) const = 0;
  /// All the features that the attribute holds, single or listed.
  virtual VYXListValVYXISpecObject_var GetSpecObjects(VYXAttrKey key) const = 0;
  /// Sets a single feature (null empties the attribute), appends to a list (position 0) or replaces an entry.
  ///
  /// A component must lie in the same document and have no father, unless it is in this very list: then it trades
  /// places with the entry that it replaces. Any other replaced component loses its father; it is not deleted.
  virtual HRESULT SetSpecObject(VYXAttrKey key, const VYXISpecObject_var& feature, int position = 0) = 0;
  /// Inserts into a list so that the feature has that position; 0 appends.
  virtual HRESULT InsertSpecObject(VYXAttrKey key, const VYXISpecObject_var& feature, int position) = 0;
  /// Takes an entry out of a list of features, without deleting it.
  virtual HRESULT RemovePosition(VYXAttrKey key, int position) = 0;
  /// The position of a feature in a list, or 0.
  virtual int LocateSpecObject(VYXAttrKey key, const VYXISpecObject_var& feature) const = 0;

  /// The features that hold this one, as their component or by a link, and answer the interface: in any attribute, or
  /// only in those of one name.
  virtual VYXListValVYXISpecObject_var ListPointingObjects(const IID& iid, std::string_view attribute = {}) const = 0;
};
