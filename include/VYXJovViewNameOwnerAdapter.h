#pragma once

#include <VYXDrwViewType.h>
#include <VYXIViewNameOwner.h>

/// Base of the extension that names a type of view.
///
/// A name has a prefix, an ident and a suffix, which a formula joins into the view's "Name" parameter. The prefix comes
/// from the drafting standard or a message catalog. Auxiliary, section, detail and axonometric views get an ident, and
/// a section shows it twice: "A-A". A failure takes nothing back.
class VYX_TAVREL_EXPORT VYXJovViewNameOwnerAdapter : public VYXWyvViewNameOwnerAdapter {
  VYX_CLASS(VYXJovViewNameOwnerAdapter, VYXWyvViewNameOwnerAdapter)
 public:
  HRESULT CreateViewName(VYXIViewName_var& name) override;
  /// Keeps what a user wrote around the prefix, and an ident that the view has.
  HRESULT UpdateViewName() override;
  VYXIHuxParm_var GetViewNameAsLiteral() override;
  HRESULT GetViewNameVersion(int& version) override;

 protected:
  /// The ident for a view that needs one: the first that is free in its drawing, and none while it is on no sheet.
  virtual HRESULT GetIdentAtUpdate(VYXUnicodeString& ident);
  /// The type whose prefix the view takes: its own.
  virtual HRESULT GetRequiredViewTypeForNLS(VYXDrwViewType& type);

 private:
  HRESULT l_CreateViewName(VYXIViewName_var& name);
  HRESULT l_UpdateViewName();
  HRESULT FindPrefix(VYXUnicodeString& prefix, unsigned char& translated);
};
