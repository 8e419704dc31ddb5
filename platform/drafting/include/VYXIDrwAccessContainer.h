#pragma once

#include <VYXHandle.h>

VYX_DECLARE_INTERFACE(VYXIDrwAccessContainer);

/// Leads from a drafting container to those related to it. Each operation hands out the named interface with a
/// reference for the caller, or null with a failure.
class VYXIDrwAccessContainer : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDrwAccessContainer)
 public:
  /// The drafting container in which the features of this one are used: itself, unless it is a mirror container.
  virtual HRESULT GetInstanceContainer(const IID& iid, void** result) = 0;
  /// The sub-container "WTNGeom".
  virtual HRESULT GetGeometryContainer(const IID& iid, void** result) = 0;
  /// The sub-container "ZumlAnndCont", of the older generation of annotations.
  virtual HRESULT GetAnnotationContainer(const IID& iid, void** result) = 0;
  /// The sub-container "VYXGEO3D", whose content lasts for one session.
  virtual HRESULT GetTemporaryContainer(const IID& iid, void** result) = 0;
  /// The sub-container "VYXMFBRP".
  virtual HRESULT GetTopologyContainer(const IID& iid, void** result) = 0;
  /// The standard of the older generation of annotations, which answers VYXIAnnotationStandard.
  virtual HRESULT GetStandard(const IID& iid, void** result) = 0;
};
