#pragma once

#include <VYXIDftGVSManager.h>

VYX_DECLARE_HANDLE(VYXIDftStdPropsManager);

/// Base of the view-style manager. The derived class extends an object of a drawing or part document.
class VYX_TAVREL_EXPORT VYXDftGVSManagerAdapter : public VYXIDftGVSManager {
  VYX_CLASS(VYXDftGVSManagerAdapter, VYXIDftGVSManager)
 public:
  /// The type of the standard properties that are view styles.
  static constexpr const char* kViewStyleType = "generativeparameters";

  VYXIDftGVSProperties_var AddViewStyleProperties(const VYXUnicodeString& name) override;
  HRESULT RemoveViewStyleProperties(VYXIDftGVSProperties* style) override;
  VYXListValVYXBaseUnknown_var ListEmbededViewStyles() override;
  VYXListValVYXUnicodeString ListExternalViewStyles() override;
  VYXListValVYXBaseUnknown_var ListUnusedViewStyles() override { return ComputeUnusedViewStyles(); }

 protected:
  VYXDftGVSManagerAdapter() = default;

  /// The derived class's own object for a style, which callers then get in place of the document's set; it answers
  /// VYXIDftGVSProperties. Null when the class has none.
  virtual VYXBaseUnknown_var GetViewStyle(const VYXUnicodeString& name) = 0;
  /// Told of such an object after its style was added or read again, and before its style is removed.
  virtual void ViewStyleAdded(VYXBaseUnknown* style) = 0;
  virtual void ViewStyleRemoved(VYXBaseUnknown* style) = 0;
  virtual VYXListValVYXBaseUnknown_var ComputeUnusedViewStyles() = 0;

 private:
  VYXIDftStdPropsManager_var GetStdPropsManager() const;
};
