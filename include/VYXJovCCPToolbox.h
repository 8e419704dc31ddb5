#pragma once

#include <VYXFormat.h>
#include <VYXPathElement.h>

/// Services for cutting, copying and pasting drafting features.
class VYX_TAVREL_EXPORT VYXJovCCPToolbox {
 public:
  /// Copies features under the leaf of the path without going through the clipboard, by default in the native format
  /// of their container. `pasted`, if given, is replaced by the copies that stayed: none, still with S_OK, when the
  /// target refuses them. It leaves the session's kind of paste at VYXCCPType::DirectPaste.
  static HRESULT DirectPaste(VYXListValVYXBaseUnknown_var& objects, VYXPathElement& target,
                             VYXListValVYXBaseUnknown_var* pasted = nullptr, const VYXFormat* format = nullptr);

  /// Null when there is none. A mirror container has that of the drafting container that uses it.
  static const VYXFormat* GetContainerNativeFormat(VYXBaseUnknown* container);
  /// S_OK when the format has the name of the native format of the feature's container, S_FALSE otherwise.
  static HRESULT IsFormatNative(VYXBaseUnknown* object, const VYXFormat* format);

  /// A switch for the whole process, which starts off; the query answers S_OK or S_FALSE. Any value but 0 switches it
  /// on.
  static HRESULT IsTemplateCloningModeOn();
  static HRESULT SetTemplateCloningModeOnOff(unsigned char on);

 private:
  static HRESULT ExtractFeaturesFromPathElements(const VYXListValVYXBaseUnknown_var& entries,
                                                 VYXListValVYXBaseUnknown_var& features);
};
