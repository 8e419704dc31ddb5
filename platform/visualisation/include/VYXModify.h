#pragma once

// What the model tells the visualisation. A notification usually lives on the stack, for one dispatch.

#include <VYXEvents.h>
#include <VYXIVisProperties.h>

class VYX_EXPORT VYXModelNotification : public VYXNotification {
  VYX_CLASS(VYXModelNotification, VYXNotification)
 public:
  /// What the notification is about.
  const VYXBaseUnknown_var& GetObject() const { return object_; }

 protected:
  explicit VYXModelNotification(IUnknown* object) : object_(object) {}

 private:
  VYXBaseUnknown_var object_;
};

/// The object has come to be shown under a father.
class VYX_EXPORT VYXCreate final : public VYXModelNotification {
  VYX_CLASS(VYXCreate, VYXModelNotification)
 public:
  VYXCreate(IUnknown* object, IUnknown* father) : VYXModelNotification(object), father_(father) {}

  const VYXBaseUnknown_var& GetFather() const { return father_; }

 private:
  VYXBaseUnknown_var father_;
};

/// The object is about to go.
class VYX_EXPORT VYXDelete final : public VYXModelNotification {
  VYX_CLASS(VYXDelete, VYXModelNotification)
 public:
  explicit VYXDelete(IUnknown* object) : VYXModelNotification(object) {}
};

/// The object must be shown anew.
class VYX_EXPORT VYXModify : public VYXModelNotification {
  VYX_CLASS(VYXModify, VYXModelNotification)
 public:
  /// `aspect` is the interface through which the change shows; the root class stands for all of them.
  explicit VYXModify(IUnknown* object, const IID& aspect = CLSID_VYXBaseUnknown, bool withChildren = true)
      : VYXModelNotification(object), aspect_(aspect), withChildren_(withChildren) {}

  const IID& GetAspect() const { return aspect_; }
  bool ConcernsChildren() const { return withChildren_; }
  /// A new notification of the same class and content, which the caller releases.
  virtual VYXModify* Clone() const { return new VYXModify(*this); }

 private:
  IID aspect_;
  bool withChildren_;
};

/// The paper format of a sheet changed.
class VYX_EXPORT VYXModifyFormat final : public VYXModify {
  VYX_CLASS(VYXModifyFormat, VYXModify)
 public:
  explicit VYXModifyFormat(IUnknown* object) : VYXModify(object) {}
  VYXModifyFormat* Clone() const override { return new VYXModifyFormat(*this); }
};

/// The frame of a view was shown or hidden.
class VYX_EXPORT VYXModifyViewFrameStatus final : public VYXModify {
  VYX_CLASS(VYXModifyViewFrameStatus, VYXModify)
 public:
  explicit VYXModifyViewFrameStatus(IUnknown* object) : VYXModify(object) {}
  VYXModifyViewFrameStatus* Clone() const override { return new VYXModifyViewFrameStatus(*this); }
};

/// The object is placed differently.
class VYX_EXPORT VYXModifyPositionMatrix final : public VYXModify {
  VYX_CLASS(VYXModifyPositionMatrix, VYXModify)
 public:
  enum class MPModificationKind { Origin = 0, Angle = 1, Scale = 2, Placement = 3 };

  VYXModifyPositionMatrix(IUnknown* object, MPModificationKind kind, IUnknown* makeUp = nullptr)
      : VYXModify(object), kind_(kind), makeUp_(makeUp) {}

  MPModificationKind GetKind() const { return kind_; }
  /// The make-up that places the object, when the sender named one.
  const VYXBaseUnknown_var& GetMakeUp() const { return makeUp_; }
  VYXModifyPositionMatrix* Clone() const override { return new VYXModifyPositionMatrix(*this); }

 private:
  MPModificationKind kind_;
  VYXBaseUnknown_var makeUp_;
};

/// The object is to be shown with these properties, whether or not it stores them.
class VYX_EXPORT VYXModifyVisProperties final : public VYXModify {
  VYX_CLASS(VYXModifyVisProperties, VYXModify)
 public:
  VYXModifyVisProperties(IUnknown* object, VYXVisGeomType geometry, VYXVisPropertyType type,
                         const VYXVisPropertiesValues& values)
      : VYXModify(object), geometry_(geometry), type_(type), values_(values) {}

  VYXVisGeomType GetGeometryType() const { return geometry_; }
  VYXVisPropertyType GetPropertyType() const { return type_; }
  const VYXVisPropertiesValues& GetValues() const { return values_; }
  VYXModifyVisProperties* Clone() const override { return new VYXModifyVisProperties(*this); }

 private:
  VYXVisGeomType geometry_;
  VYXVisPropertyType type_;
  VYXVisPropertiesValues values_;
};
