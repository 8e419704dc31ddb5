#pragma once

#include <VYXStandardData.h>

VYX_DECLARE_INTERFACE(VYXIStandardManager);

/// The standards and property sets that a document embeds, in its container "VYXStdCont". Every document answers it.
/// An operation that fails changes nothing.
class VYXIStandardManager : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIStandardManager)
 public:
  /// The key of an entry.
  static VYXUnicodeString MakeKey(const VYXUnicodeString& type, const VYXUnicodeString& name) {
    return type + ":" + name;
  }

  /// Embeds one of the listed files of a type, in place of any entry of its key. A file that is not listed, cannot be
  /// read or is malformed gives E_FAIL and one line in the error log.
  virtual HRESULT ImportFile(const VYXString& fileName, const VYXString& type) = 0;
  /// Replaces the list by the keys of the entries, oldest first.
  virtual HRESULT ListEntries(VYXListValVYXUnicodeString& keys) const = 0;
  /// E_FAIL when there is no such entry.
  virtual HRESULT RemoveEntry(const VYXString& key) = 0;
  /// Embeds an entry of another document, in place of any of that key.
  virtual HRESULT CopyEntry(const VYXString& key, const VYXIStandardManager* source) = 0;
  /// Null when there is no such entry, or it is damaged.
  virtual std::shared_ptr<const VYXStandardData> GetEntry(const VYXString& key) const = 0;
};
