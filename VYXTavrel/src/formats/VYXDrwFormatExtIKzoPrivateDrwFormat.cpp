#include <VYXDftStandardServices.h>
#include <VYXDftStandardToolbox.h>
#include <VYXIDftStandardManager.h>
#include <VYXIDrwStandard.h>
#include <VYXIHuxParm.h>
#include <VYXKeySetDraftCatalog.h>
#include <VYXRollbackScope.h>

#include "FormatConventions.h"

class VYXDrwFormatExtIKzoPrivateDrwFormat final : public VYXIKzoPrivateDrwFormat {
  VYX_CLASS(VYXDrwFormatExtIKzoPrivateDrwFormat, VYXIKzoPrivateDrwFormat)
  using Keys = VYXKeySetDraftCatalog;

 public:
  HRESULT GetFormatName(VYXUnicodeString& name) override { return Get(Keys::GetKeyDrwFormatFormatName(), name); }
  HRESULT SetFormatName(const VYXUnicodeString& name) override { return Set(Keys::GetKeyDrwFormatFormatName(), name); }
  HRESULT GetFormatWidth(double& width) override { return Get(Keys::GetKeyDrwFormatFormatWidth(), width); }
  HRESULT SetFormatWidth(double width) override { return Set(Keys::GetKeyDrwFormatFormatWidth(), width); }
  HRESULT GetFormatHeight(double& height) override { return Get(Keys::GetKeyDrwFormatFormatHeight(), height); }
  HRESULT SetFormatHeight(double height) override { return Set(Keys::GetKeyDrwFormatFormatHeight(), height); }
  HRESULT GetOrientationsType(int& type) override { return Get(Keys::GetKeyDrwFormatOrientationsType(), type); }
  HRESULT SetOrientationsType(int type) override { return Set(Keys::GetKeyDrwFormatOrientationsType(), type); }
  HRESULT GetRoll(int& roll) override { return Get(Keys::GetKeyDrwFormatRoll(), roll); }
  HRESULT SetRoll(int roll) override { return Set(Keys::GetKeyDrwFormatRoll(), roll); }
  HRESULT GetSameAsPrinter(int& same) override { return Get(Keys::GetKeyDrwFormatSameAsPrinter(), same); }
  HRESULT SetSameAsPrinter(int same) override { return Set(Keys::GetKeyDrwFormatSameAsPrinter(), same); }
  HRESULT GetFitToViews(int& fit) override { return Get(Keys::GetKeyDrwFormatFitToViews(), fit); }
  HRESULT SetFitToViews(int fit) override { return Set(Keys::GetKeyDrwFormatFitToViews(), fit); }
  HRESULT GetOrientation(int& orientation) override { return Get(Keys::GetKeyDrwFormatOrientation(), orientation); }
  HRESULT SetOrientation(int orientation) override { return Set(Keys::GetKeyDrwFormatOrientation(), orientation); }
  HRESULT GetShowFormat(int& show) override { return Get(Keys::GetKeyDrwFormatShowFormat(), show); }
  HRESULT SetShowFormat(int show) override { return Set(Keys::GetKeyDrwFormatShowFormat(), show); }
  HRESULT GetStandard(VYXUnicodeString& family) override { return Get(Keys::GetKeyDrwFormatStandard(), family); }
  HRESULT SetStandard(VYXUnicodeString family) override { return Set(Keys::GetKeyDrwFormatStandard(), family); }

  HRESULT ConvertToPostR14Convention() override;
  HRESULT ConvertToPreR14Convention() override;
  HRESULT CacheOriginStandardLevel(IUnknown* origin) override;
  HRESULT ConvertForTarget(IUnknown* target) override;

 private:
  struct Shape {
    double width = 0;
    double height = 0;
    int orientation = VYXSheetLandscape;
  };

  /// The feature, or null after a failed check when it lacks the attribute.
  VYXISpecObject_var Holding(VYXAttrKey key) const;
  HRESULT FindLength(VYXAttrKey key, VYXIHuxParm_var& length) const;
  HRESULT Get(VYXAttrKey key, VYXUnicodeString& value) const;
  HRESULT Set(VYXAttrKey key, const VYXUnicodeString& value);
  HRESULT Get(VYXAttrKey key, int& value) const;
  HRESULT Set(VYXAttrKey key, int value);
  HRESULT Get(VYXAttrKey key, double& value) const;
  HRESULT Set(VYXAttrKey key, double value);
  HRESULT ReadShape(Shape& shape);

  std::optional<int> originVersion_;  ///< Of a clipboard copy: the version of the standard that it was copied under.
};

VYX_DATA_EXTENSION(VYXDrwFormatExtIKzoPrivateDrwFormat, "DrwFormat");
VYX_BIND_BOA(VYXIKzoPrivateDrwFormat, VYXDrwFormatExtIKzoPrivateDrwFormat);

VYXISpecObject_var VYXDrwFormatExtIKzoPrivateDrwFormat::Holding(VYXAttrKey key) const {
  const VYXISpecObject_var feature(this);
  VYX_REQUIRE_THAT(feature->HasAttribute(key),
                   key->GetKind() == VYXAttrKind::String ? "This format doesnt have the requested attribute"
                                                         : "This feature doesnt have the requested attribute",
                   nullptr);
  return feature;
}

HRESULT VYXDrwFormatExtIKzoPrivateDrwFormat::Get(VYXAttrKey key, VYXUnicodeString& value) const {
  const VYXISpecObject_var feature = Holding(key);
  if (!feature) return E_FAIL;
  value = feature->GetString(key);
  return S_OK;
}

HRESULT VYXDrwFormatExtIKzoPrivateDrwFormat::Set(VYXAttrKey key, const VYXUnicodeString& value) {
  const VYXISpecObject_var feature = Holding(key);
  return feature ? feature->SetString(key, value) : E_FAIL;
}

HRESULT VYXDrwFormatExtIKzoPrivateDrwFormat::Get(VYXAttrKey key, int& value) const {
  const VYXISpecObject_var feature = Holding(key);
  if (!feature) return E_FAIL;
  value = feature->GetInteger(key);
  return S_OK;
}

HRESULT VYXDrwFormatExtIKzoPrivateDrwFormat::Set(VYXAttrKey key, int value) {
  const VYXISpecObject_var feature = Holding(key);
  return feature ? feature->SetInteger(key, value) : E_FAIL;
}

HRESULT VYXDrwFormatExtIKzoPrivateDrwFormat::FindLength(VYXAttrKey key, VYXIHuxParm_var& length) const {
  const VYXISpecObject_var feature = Holding(key);
  if (!feature) return E_FAIL;
  const VYXISpecObject_var held = feature->GetSpecObject(key);
  VYX_REQUIRE_POINTER(held);
  length = held;
  return length ? S_OK : E_FAIL;
}

HRESULT VYXDrwFormatExtIKzoPrivateDrwFormat::Get(VYXAttrKey key, double& value) const {
  VYXIHuxParm_var length;
  VYX_PROPAGATE(FindLength(key, length));
  const VYXIValue_var stored = length->Value();
  if (!stored) return E_FAIL;
  value = stored->AsReal();
  return S_OK;
}

HRESULT VYXDrwFormatExtIKzoPrivateDrwFormat::Set(VYXAttrKey key, double value) {
  VYXIHuxParm_var length;
  VYX_PROPAGATE(FindLength(key, length));
  return length->Valuate(value);
}

HRESULT VYXDrwFormatExtIKzoPrivateDrwFormat::ReadShape(Shape& shape) {
  HRESULT result = GetFormatWidth(shape.width);
  if (SUCCEEDED(result)) result = GetFormatHeight(shape.height);
  if (SUCCEEDED(result)) result = GetOrientation(shape.orientation);
  VYX_CHECK_MSG(SUCCEEDED(result), "Internal error");
  return result;
}

HRESULT VYXDrwFormatExtIKzoPrivateDrwFormat::ConvertToPostR14Convention() {
  Shape shape;
  VYX_PROPAGATE(ReadShape(shape));
  // Under the older convention the sizes, not the orientation, say how the paper lies.
  const bool upright = shape.width < shape.height;
  if (!upright && shape.orientation != VYXSheetPortrait) return S_FALSE;

  VYXRollbackScope rollback;
  if (upright) VYX_REQUIRE_OK(SwapFormatSizes(*this), E_FAIL);
  VYX_REQUIRE_OK(SetOrientation(upright ? VYXSheetPortrait : VYXSheetLandscape), E_FAIL);
  rollback.Commit();
  return S_OK;
}

HRESULT VYXDrwFormatExtIKzoPrivateDrwFormat::ConvertToPreR14Convention() {
  Shape shape;
  VYX_PROPAGATE(ReadShape(shape));
  if (shape.orientation != VYXSheetPortrait) return S_FALSE;
  VYX_REQUIRE_OK(SwapFormatSizes(*this), E_FAIL);
  return S_OK;
}

HRESULT VYXDrwFormatExtIKzoPrivateDrwFormat::CacheOriginStandardLevel(IUnknown* origin) {
  VYX_REQUIRE_POINTER(origin);
  VYX_REQUIRE(!originVersion_);
  const VYXIContainer_var here = VYXGetContainerOf(this);
  VYX_REQUIRE_HANDLE(here);
  VYX_REQUIRE(VYXSpecIsClipSource(here));
  const VYXISpecObject_var original(origin);
  VYX_REQUIRE_HANDLE(original);
  const VYXIContainer_var there = original->GetFeatContainer();
  VYX_REQUIRE_HANDLE(there);
  VYX_REQUIRE(!VYXSpecIsClipSource(there));

  const VYXIDftStandardManager_var manager(there);
  VYX_REQUIRE(manager);
  VYXIDftStandard_var found;
  VYX_CHECK_MSG(SUCCEEDED(manager->GetStandard(found.Out())), "Internal error");
  VYX_REQUIRE_POINTER(found);
  const VYXIDrwStandard_var standard(found);
  VYX_REQUIRE_HANDLE(standard);
  originVersion_ = standard->GetVersion();
  return S_OK;
}

HRESULT VYXDrwFormatExtIKzoPrivateDrwFormat::ConvertForTarget(IUnknown* target) {
  VYX_REQUIRE_POINTER(target);
  const VYXISpecObject_var pasted(target);
  VYX_REQUIRE_HANDLE(pasted);
  const VYXIContainer_var there = pasted->GetFeatContainer();
  VYX_REQUIRE_HANDLE(there);
  VYX_REQUIRE(!VYXSpecIsClipSource(there));
  const VYXIContainer_var here = VYXGetContainerOf(this);
  VYX_REQUIRE_HANDLE(here);

  unsigned char fromNewer = 0;
  if (VYXSpecIsClipSource(here)) {
    VYX_REQUIRE(originVersion_);
    fromNewer = *originVersion_ >= kVYXNewerStandardVersion;
  } else {
    VYX_REQUIRE_OK(VYXDftStandardToolbox::IsPostR14EmbededStandard(this, fromNewer));
  }
  unsigned char toNewer = 0;
  VYX_REQUIRE_OK(VYXDftStandardToolbox::IsPostR14EmbededStandard(target, toNewer));

  const VYXIKzoPrivateDrwFormat_var format(target);
  VYX_REQUIRE_HANDLE(format);
  if (fromNewer == toNewer) return S_OK;
  VYX_REQUIRE_OK(toNewer ? format->ConvertToPostR14Convention() : format->ConvertToPreR14Convention());
  return S_OK;
}
