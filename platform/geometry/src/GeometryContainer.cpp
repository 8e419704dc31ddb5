/*
 * Gives geometry containers their scale and tolerances, and translates between the knowledge
 * services' scale and the modeler's category. Both directions search one table, kScales, by
 * whichever column the caller has. The category itself is kept in a settings feature inside the
 * container, which exists only once a category other than the current one has been set. The
 * transactions and compatibility contexts at the end are independent of this and only keep
 * process-wide counts.
 */
#include <VYXIHuxScalesServices.h>
#include <VYXIPLMComponent.h>
#include <VYXLog.h>
#include <VYXSession.h>
#include <VYXWTNTransaction.h>
#include <VYXXebSUHandler.h>

namespace platform {

namespace {

// A container of another size than the normal one keeps its category in a feature.
constexpr const char* kCatalog = "Geometry.feat";
constexpr const char* kSettings = "GeometrySettings";
const VYXAttrKey kCategory = VYXISpecAttrKey::Intern("ScaleCategory", VYXAttrKind::Integer);
const VYXStartUpRegistration kSettingsStartUp({kCatalog, kSettings, nullptr, {{kCategory}}});

// The two enumerations number the same sizes differently, Large being 2 in one and 1 in the other,
// so convert through this table and never by a cast.
constexpr struct Scale {
  const char* name;
  VYXHuxScale scale;
  VYXWTNScaleCategory category;
  double factor;
} kScales[] = {
    {"Small", VYXHuxScale::Small, VYXWTNScaleCategory::Small, 0.01},
    {"Normal", VYXHuxScale::Normal, VYXWTNScaleCategory::Normal, 1.0},
    {"Large", VYXHuxScale::Large, VYXWTNScaleCategory::Large, 100.0},
};

int openTransactions = 0;
int compatibilityContexts = 0;

}  // namespace

class GeometryContainer final : public VYXGeoFactoryProtected {
  VYX_CLASS(GeometryContainer, VYXGeoFactoryProtected)
 public:
  VYXTolerance GetToleranceObject() const override {
    const Scale* found = std::ranges::find(kScales, GetScaleCategory(), &Scale::category);
    // A stored Large gives factor 100; a stored 5 matches no row and gives mark 1 with the factor
    // left at 1.0.
    return found != std::end(kScales) ? VYXTolerance{.factor = found->factor} : VYXTolerance{.errorMark = 1};
  }
  VYXWTNScaleCategory GetScaleCategory() const override {
    const VYXISpecObject_var settings = VYXSpecGetFirstObject(this, IID_VYXISpecObject);
    // The stored integer is cast unchecked, so the result may be no named category;
    // GetToleranceObject turns that into an error mark.
    return settings ? static_cast<VYXWTNScaleCategory>(settings->GetInteger(kCategory)) : VYXWTNScaleCategory::Normal;
  }
  void SetScaleCategory(VYXWTNScaleCategory category) override {
    // Setting Normal on a container without settings ends here, so no feature is created for the
    // default.
    if (category == GetScaleCategory()) return;
    VYXISpecObject_var settings = VYXSpecGetFirstObject(this, IID_VYXISpecObject);
    // An existing feature is reused, so the container does not gather several. When instantiation
    // fails, the category silently stays as it was.
    if (settings || SUCCEEDED(VYXXebSUHandler(kSettings, kCatalog).Instantiate(settings, this))) {
      settings->SetInteger(kCategory, static_cast<int>(category));
    }
  }
};

VYX_CODE_EXTENSION(GeometryContainer, "WTNGeom");
VYX_BIND_BOA(VYXIWTNContainer, GeometryContainer);
VYX_BIND_BOA(VYXGeoFactory, GeometryContainer);
VYX_BIND_BOA(VYXGeoFactoryProtected, GeometryContainer);

class ScalesServices final : public VYXIHuxScalesServices {
  VYX_CLASS(ScalesServices, VYXIHuxScalesServices)
 public:
  HRESULT GetScale(IUnknown* object, VYXHuxScale& scale) const override {
    VYXIPLMComponent_var component;
    VYXPLMComponentInterfacesServices::GetPLMComponentOf(object, component);
    if (!component) return E_FAIL;
    // A missing attribute counts as "Normal", while a present text that is not in the table fails
    // below and leaves `scale` untouched.
    const VYXUnicodeString name = component->GetAttribute("V_scale").value_or("Normal");
    const Scale* found = std::ranges::find_if(kScales, [&](const Scale& known) { return name == known.name; });
    if (found == std::end(kScales)) return E_FAIL;
    scale = found->scale;
    return S_OK;
  }
};

VYX_CODE_EXTENSION(ScalesServices, "VYXSession");
VYX_BIND_BOA(VYXIHuxScalesServices, ScalesServices);

}  // namespace platform

void VYXToleranceError(const VYXTolerance& tolerance) {
  VYXSysLogError(VYXFormatText("A geometry container has no valid scale (mark %d).\n", tolerance.errorMark));
}

VYXIHuxScalesServices_var VYXGlobalFunctions2::GetScalesServices() { return VYXSession::GetPtrSession(); }

HRESULT VYXWyvScaleServices::GetWTNScaleFromHUX(VYXHuxScale scale, VYXWTNScaleCategory& category) {
  const auto* found = std::ranges::find(platform::kScales, scale, &platform::Scale::scale);
  if (found == std::end(platform::kScales)) return E_INVALIDARG;
  category = found->category;
  return S_OK;
}

VYXWTNTransaction::VYXWTNTransaction() { ++platform::openTransactions; }
VYXWTNTransaction::~VYXWTNTransaction() { --platform::openTransactions; }
int VYXWTNTransaction::GetOpenCount() { return platform::openTransactions; }

std::unique_ptr<VYXWTNTransaction> VYXWTNTransaction::Create() {
  // std::make_unique cannot reach the private constructor, hence the plain new.
  return std::unique_ptr<VYXWTNTransaction>(new VYXWTNTransaction);
}

WTNTkCompatCtx::WTNTkCompatCtx() { ++platform::compatibilityContexts; }
WTNTkCompatCtx::~WTNTkCompatCtx() { --platform::compatibilityContexts; }
// A count lets contexts nest: the mode lasts until the last of them is destroyed.
bool WTNTkCompatCtx::IsActive() { return platform::compatibilityContexts > 0; }
