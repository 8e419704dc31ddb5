#pragma once

#include <VYXHandle.h>

VYX_DECLARE_INTERFACE(VYXIDrwRelation);

/// Makes a view follow a reference view; it also answers VYXIHuxRelation, and drives only while it is active.
class VYXIDrwRelation : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDrwRelation)
 public:
  enum class Part { X, Y, Orientation };

  /// The make-up of the reference view; null, with S_OK, once it is gone.
  virtual HRESULT GetReferenceObject(VYXBaseUnknown_var& reference) const = 0;
  virtual int GetLinkType() const = 0;
  virtual void SetLinkType(int type) = 0;
  /// Switching a part moves nothing by itself.
  virtual bool IsPartOn(Part part) const = 0;
  virtual void SwitchPart(Part part, bool on) = 0;

  /// Ends the set-up of a new relation: with its orientation part on, it turns the view to its angle.
  virtual void Finish() = 0;
  /// Lets go of both views, which stay where they are. Called before the relation is removed.
  virtual void Disconnect() = 0;
};
