#pragma once

// What the annotation libraries and the sibling drafting framework ask of a view.

#include <VYXList.h>

VYX_DECLARE_INTERFACE(VYXIAnnSet);

class VYXIAnnSet : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIAnnSet)
 public:
  virtual HRESULT AddAnnotation(IUnknown* annotation) = 0;
  /// Replaces the content of the list.
  virtual HRESULT ListAnnotations(VYXListValVYXBaseUnknown_var& annotations) = 0;
};

VYX_DECLARE_INTERFACE(VYXIWyvPictureSet);

class VYXIWyvPictureSet : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIWyvPictureSet)
 public:
  /// Appends to the list.
  virtual HRESULT ListPictures(VYXListValVYXBaseUnknown_var& pictures) = 0;
  virtual HRESULT AddPicture(const VYXBaseUnknown_var& picture) = 0;
};

VYX_DECLARE_INTERFACE(VYXIWyvViewTextAccess);

class VYXIWyvViewTextAccess : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIWyvViewTextAccess)
 public:
  virtual HRESULT SetText(const VYXBaseUnknown_var& text) = 0;
  /// The view's name text; S_FALSE, leaving `text` alone, when there is none.
  virtual HRESULT GetText(VYXBaseUnknown_var& text) = 0;
};
