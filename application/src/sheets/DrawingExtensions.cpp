// The smaller interfaces of a drawing, and what dittos answer when it is upgraded.

#include <VYXDftModelToolbox.h>
#include <VYXDrwCoordConverter.h>
#include <VYXI2DDitto.h>
#include <VYXIDftDrawing.h>
#include <VYXIDftElementWithStandard.h>
#include <VYXIDrawing.h>
#include <VYXIDrawingServices.h>
#include <VYXIDrwAccessContainer.h>
#include <VYXIJovDittoVisuParamProvider.h>
#include <VYXIUpgrade.h>

namespace application {

class PublishedDrawing final : public VYXIDftDrawing {
  VYX_CLASS(PublishedDrawing, VYXIDftDrawing)
 public:
  HRESULT GetActiveSheet(VYXIDftSheet** sheet) override {
    return VYXQueryInto(VYXIDrawing_var(this)->GetCurrentSheet(), IID_VYXIDftSheet, sheet);
  }
};

VYX_CODE_EXTENSION(PublishedDrawing, "DrwDrawing", "Layout2DL");
VYX_BIND_BOA(VYXIDftDrawing, PublishedDrawing);

/// The services of a drafting container, which keeps them for its drawing.
class ContainerServices final : public VYXIDrawingServices {
  VYX_CLASS(ContainerServices, VYXIDrawingServices)
 public:
  // The name stays empty when the container does not answer for a standard or none can be had, so
  // callers get an empty string and no error.
  VYXUnicodeString GetStandardName() override {
    const VYXIDftElementWithStandard_var element(this);
    VYXIDftStandard_var standard;
    VYXWideText name;
    if (element && SUCCEEDED(element->GetElementStandard(standard.Out()))) standard->GetName(name.Out());
    return name.Text();
  }
  // Stores a copy, so the caller's converter need not outlive the call. A null pointer clears the
  // stored one.
  void SetActiveViewConverter(const VYXDrwCoordConverter* converter) override {
    converter_ = converter != nullptr ? std::optional(*converter) : std::nullopt;
  }
  // The pointer leads into the stored copy, not to a new object. It must not be kept: the next
  // SetActiveViewConverter changes what it points to, or ends its life when given null.
  VYXDrwCoordConverter* GetActiveViewConverter() override { return converter_ ? &*converter_ : nullptr; }

 private:
  std::optional<VYXDrwCoordConverter> converter_;
};

VYX_DATA_EXTENSION(ContainerServices, "VYXDrwCont", "VYX2DLCont");
VYX_BIND_BOA(VYXIDrawingServices, ContainerServices);

// Holds no state and passes each call on to the container. A converter set through the drawing is
// thus the one that the container returns, and the other way round.
class DrawingServices final : public VYXIDrawingServices {
  VYX_CLASS(DrawingServices, VYXIDrawingServices)
 public:
  VYXUnicodeString GetStandardName() override { return OfContainer()->GetStandardName(); }
  void SetActiveViewConverter(const VYXDrwCoordConverter* converter) override {
    OfContainer()->SetActiveViewConverter(converter);
  }
  VYXDrwCoordConverter* GetActiveViewConverter() override { return OfContainer()->GetActiveViewConverter(); }

 private:
  // The forwarding methods use this without a null test. They rely on HasServingContainer, the
  // condition under which the extension is bound.
  VYXIDrawingServices_var OfContainer() const { return VYXGetContainerOf(this); }
};

/// A drawing that was deleted, or lies in a container of another sort, has no services.
static int HasServingContainer(IUnknown* drawing) {
  // Asks the container for the interface instead of comparing type names, so a container qualifies
  // by offering the services.
  return VYXAnswers(VYXGetContainerOf(drawing), IID_VYXIDrawingServices);
}

VYX_CODE_EXTENSION(DrawingServices, "DrwDrawing", "Layout2DL");
VYX_BIND_BOA_IF(VYXIDrawingServices, DrawingServices, HasServingContainer);

class DittoPriority final : public VYXIJovDittoVisuParamProvider {
  VYX_CLASS(DittoPriority, VYXIJovDittoVisuParamProvider)
 public:
  // The attribute is not among those that the catalog declares for drawings, so EnsureAttribute is
  // called before the value is written. GetVisuPriority only looks the key up.
  HRESULT SetVisuPriority(int priority) override {
    const VYXISpecObject_var feature(this);
    return feature->SetInteger(feature->EnsureAttribute(kAttribute, VYXAttrKind::Integer), priority);
  }
  HRESULT GetVisuPriority(int& priority) override {
    const VYXISpecObject_var feature(this);
    priority = feature->GetInteger(feature->GetAttrKey(kAttribute));
    return S_OK;
  }

 private:
  static constexpr const char* kAttribute = "DittoVisuPriority";
};

// DrwDetail is the late type of details and of their dittos alike. This condition lets the dittos
// through and leaves the details themselves without a priority.
static int IsDrawingOrDitto(IUnknown* object) { return VYXAnswers(object, IID_VYXIDrawing) || VYXIsDitto(object); }

VYX_CODE_EXTENSION(DittoPriority, "DrwDrawing", "Layout2DL", "DrwDetail");
VYX_BIND_BOA_IF(VYXIJovDittoVisuParamProvider, DittoPriority, IsDrawingOrDitto);

/// A ditto has its detail's late type, but neither a sketch nor a view of its own to upgrade.
class DittoUpgrade final : public VYXIWyvUpgrade {
  VYX_CLASS(DittoUpgrade, VYXIWyvUpgrade)
 public:
  // Reports success without doing anything, whatever version is passed in, so a ditto does not
  // hold up the upgrade of its drawing.
  HRESULT Upgrade(int) override { return S_OK; }
};

VYX_CODE_EXTENSION(DittoUpgrade, "DrwDetail");
VYX_BIND_BOA_IF(VYXIWyvUpgrade, DittoUpgrade, VYXIsDitto);

}  // namespace application
