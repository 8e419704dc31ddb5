// What leads from the application's containers and documents to those related to them.

#include <VYXDocument.h>
#include <VYXIAnnotationStandard.h>
#include <VYXIDescendants.h>
#include <VYXIDftDrawingContainer.h>
#include <VYXIDrawing.h>
#include <VYXIDrwAccessContainer.h>
#include <VYXIHuxParm.h>
#include <VYXIProviders.h>
#include <VYXJovMirrorContToolbox.h>
#include <VYXKeySetDraftCatalog.h>
#include <VYXXebSUHandler.h>

namespace application {

// Starts from a drafting container and finds its sub-containers by type. Each getter hands what it
// found to VYXQueryInto, which asks for the interface that the caller wants.
class ContainerAccess final : public VYXIDrwAccessContainer {
  VYX_CLASS(ContainerAccess, VYXIDrwAccessContainer)
 public:
  // A mirror container answers with the drawing container it is associated with, while the other
  // containers answer with themselves. The getters below make no such distinction: they search the
  // members of the container they are called on.
  HRESULT GetInstanceContainer(const IID& iid, void** result) override {
    if (IsMirror()) return VYXJovMirrorContToolbox::GetAssociatedDrwCont(this, iid, result);
    return VYXQueryInto(this, iid, result);
  }
  HRESULT GetGeometryContainer(const IID& iid, void** result) override {
    return VYXQueryInto(Find("WTNGeom"), iid, result);
  }
  HRESULT GetAnnotationContainer(const IID& iid, void** result) override {
    return VYXQueryInto(Find("ZumlAnndCont"), iid, result);
  }
  HRESULT GetTemporaryContainer(const IID& iid, void** result) override {
    return VYXQueryInto(Find("VYXGEO3D"), iid, result);
  }
  HRESULT GetTopologyContainer(const IID& iid, void** result) override {
    return VYXQueryInto(Find("VYXMFBRP"), iid, result);
  }
  // The standard is made on demand. The first call on a container without one instantiates it
  // among the annotations, and later calls find that same feature, so this getter can change the
  // model.
  HRESULT GetStandard(const IID& iid, void** result) override {
    const VYXIContainer_var annotations = Find("ZumlAnndCont");
    VYXISpecObject_var standard = VYXSpecGetFirstObject(annotations, IID_VYXIAnnotationStandard);
    if (!standard) VYXXebSUHandler("AnnotationStandard", kVYXDraftCatalog).Instantiate(standard, annotations);
    return VYXQueryInto(standard, iid, result);
  }

 private:
  bool IsMirror() const { return VYXIsOfType(this, "VYXDrwMirrorCont"); }

  // Looks only at the direct members, not at containers nested deeper. IsAKindOf also accepts
  // derived types, so the first member that fits wins, and the result is null when there is none.
  VYXIContainer_var Find(std::string_view type) const {
    for (const VYXBaseUnknown_var& subContainer : VYXIContainer_var(this)->GetMembers(IID_VYXIContainer)) {
      if (subContainer->IsAKindOf(type)) return subContainer;
    }
    return nullptr;
  }
};

// Mirror containers share this extension with the real ones, which is why GetInstanceContainer has
// to ask IsMirror.
VYX_CODE_EXTENSION(ContainerAccess, "VYXDrwCont", "VYX2DLCont", "VYXDrwMirrorCont");
VYX_BIND_BOA(VYXIDrwAccessContainer, ContainerAccess);

/// What the temporary container holds lasts for one session: the library removes what an earlier release saved of it.
class TemporaryContent final : public VYXISessionContent {
  VYX_CLASS(TemporaryContent, VYXISessionContent)
};

VYX_CODE_EXTENSION(TemporaryContent, "VYXGEO3D");
VYX_BIND_BOA(VYXISessionContent, TemporaryContent);

/// The drawing container of a 3D document is in use once it holds a drawing.
class ContainerUse final : public VYXIDftHBQContainer {
  VYX_CLASS(ContainerUse, VYXIDftHBQContainer)
 public:
  // An unused container answers E_FAIL, not S_FALSE, so callers can test the result with
  // SUCCEEDED.
  HRESULT IsInUse() const override { return VYXSpecGetFirstObject(this, IID_VYXIDrawing) ? S_OK : E_FAIL; }
};

VYX_CODE_EXTENSION(ContainerUse, "VYXDrwCont");
VYX_BIND_BOA(VYXIDftHBQContainer, ContainerUse);

class DrawingDocumentServices final : public VYXIDftDocumentServices {
  VYX_CLASS(DrawingDocumentServices, VYXIDftDocumentServices)
 public:
  // Goes from the document to its VYXDrwCont container and from there to the first drawing in it.
  // A layout, which lives in a VYX2DLCont container, is not found this way;
  // VYXDraftingSession::GetDrawing searches all the containers of a document.
  HRESULT GetDrawing(const IID& iid, IUnknown** drawing) const override {
    VYXIContainer_var container;
    VYXGetApplicativeContainer(container.Out(), VYXDocument_var(this), IID_VYXIContainer, "VYXDrwCont");
    return VYXQueryInto(VYXSpecGetFirstObject(container, IID_VYXIDrawing), iid, drawing);
  }
};

VYX_CODE_EXTENSION(DrawingDocumentServices, "VYXDrawing");
VYX_BIND_BOA(VYXIDftDocumentServices, DrawingDocumentServices);

/// Shows the knowledge services the parameters below a feature of a drafting container.
class DrawingParameters final : public VYXIParmProvider {
  VYX_CLASS(DrawingParameters, VYXIParmProvider)
 public:
  // An object that is no feature, or whose container does not offer VYXIDrwAccessContainer, gives
  // an empty list and not an error.
  VYXListValVYXBaseUnknown_var ListParameters(IUnknown* object) const override {
    const VYXIDescendants_var feature(object);
    VYXListValVYXISpecObject_var parameters;
    // The container test keeps out features of other containers, whose parameters are not this
    // provider's to show.
    if (feature && VYXAnswers(VYXGetContainerOf(object), IID_VYXIDrwAccessContainer)) {
      feature->GetAllChildren(IID_VYXIHuxParm, parameters);
    }
    // The children are gathered as features, and the interface wants plain objects, hence the
    // conversion to the other list type.
    return VYXListValVYXBaseUnknown_var(parameters);
  }
};

VYX_CODE_EXTENSION(DrawingParameters, "VYXDrwParmProvider");
VYX_BIND_BOA(VYXIParmProvider, DrawingParameters);

}  // namespace application
