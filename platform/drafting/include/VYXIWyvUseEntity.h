#pragma once

#include <VYXUnicodeString.h>

VYX_DECLARE_INTERFACE(VYXIWyvUseEntity);

/// What the generic editing commands ask of an object before they act on it.
class VYXIWyvUseEntity : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIWyvUseEntity)
 public:
  enum class Role { Source, Target };

  virtual bool IsUpToDate() const = 0;
  virtual HRESULT Update() = 0;
  virtual bool CanDelete() const = 0;
  /// E_FAIL when the object may not be deleted.
  virtual HRESULT Delete() = 0;
  /// As a source: whether this object, among the others, may not be copied to the partner. As a target: whether the
  /// objects, which come from the partner, may not be pasted into this one.
  virtual bool ForbidCCPServices(Role role, const VYXListValVYXBaseUnknown_var& objects,
                                 const VYXBaseUnknown* partner) const = 0;
};

/// Answers through hooks. A hook that fails counts as a refusal.
class VYX_EXPORT VYXWyvUseEntityAdapter : public VYXIWyvUseEntity {
 public:
  bool IsUpToDate() const override;
  HRESULT Update() override;
  bool CanDelete() const override;
  HRESULT Delete() override;
  bool ForbidCCPServices(Role role, const VYXListValVYXBaseUnknown_var& objects,
                         const VYXBaseUnknown* partner) const override;

 protected:
  virtual HRESULT CanDeleteWyvComponent(unsigned char& canDelete) const = 0;
  /// Deletes through VYXIWyvApplicativeDelete when the object answers it, otherwise through its father's rules.
  virtual HRESULT DeleteWyvComponent();
  /// These two ask the feature.
  virtual HRESULT IsWyvUpToDate(unsigned char& upToDate) const;
  virtual HRESULT UpdateWyvComponent();
  /// These two allow everything.
  virtual HRESULT AllowWyvCCPAsTarget(const VYXListValVYXBaseUnknown_var& objects, const VYXBaseUnknown* source,
                                      unsigned char& allowed) const;
  virtual HRESULT AllowWyvCCPAsSource(const VYXListValVYXBaseUnknown_var& objects, const VYXBaseUnknown* target,
                                      unsigned char& allowed) const;

  /// Appends each object to one of the two lists. E_INVALIDARG when one is null.
  static HRESULT FilterLateType(const VYXListValVYXBaseUnknown_var& objects, std::string_view lateType,
                                VYXListValVYXBaseUnknown_var& ofThatType, VYXListValVYXBaseUnknown_var& others);
};

VYX_DECLARE_INTERFACE(VYXIWyvApplicativeDelete);

/// An object that has its own way of being deleted.
class VYXIWyvApplicativeDelete : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIWyvApplicativeDelete)
 public:
  virtual HRESULT Delete() = 0;
};
