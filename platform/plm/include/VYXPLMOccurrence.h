#pragma once

#include <VYXIPLMComponent.h>
#include <VYXPathElement.h>

#include <memory>

VYX_DECLARE_INTERFACE(PLMIQemVirtualObjectDescriptor);

/// Describes what a path through a product leads to.
class PLMIQemVirtualObjectDescriptor : public VYXBaseUnknown {
  VYX_INTERFACE(PLMIQemVirtualObjectDescriptor)
 public:
  /// Whether the path leads nowhere.
  virtual bool IsBroken() const = 0;
  /// The object inside a representation that the path goes on to, if it does and the object answers the interface.
  virtual VYXBaseUnknown_var GetObject(const IID& iid) const = 0;
  /// The last component of the path.
  virtual VYXIPLMComponent_var GetPLMComponent() const = 0;
};

/// A root reference and instances, each aggregated by the reference that the one before it stands for.
class VYX_EXPORT VYXPLMOccurrence final : public PLMIQemVirtualObjectDescriptor {
  VYX_CLASS(VYXPLMOccurrence, PLMIQemVirtualObjectDescriptor)
 public:
  explicit VYXPLMOccurrence(VYXList<VYXIPLMComponent_var> path, VYXBaseUnknown_var object = nullptr)
      : path_(std::move(path)), object_(std::move(object)) {}

  const VYXList<VYXIPLMComponent_var>& GetPath() const { return path_; }

  bool IsBroken() const override;
  VYXBaseUnknown_var GetObject(const IID& iid) const override { return VYXAnswers(object_, iid) ? object_ : nullptr; }
  VYXIPLMComponent_var GetPLMComponent() const override { return path_.IsEmpty() ? nullptr : path_[path_.Size()]; }

 private:
  VYXList<VYXIPLMComponent_var> path_;
  VYXBaseUnknown_var object_;
};

/// Shows an occurrence to the visualisation.
class VYX_EXPORT VYXPLMOccurrenceWrapper {
 public:
  explicit VYXPLMOccurrenceWrapper(const VYXBaseUnknown_var& occurrence) : occurrence_(occurrence) {}

  bool IsValid() const { return occurrence_ && !occurrence_->IsBroken(); }
  /// Null unless it is valid.
  VYXHandle<VYXPathElement> BuildPathElement() const;

 private:
  VYXHandle<VYXPLMOccurrence> occurrence_;
};

VYX_DECLARE_INTERFACE(VYXIDftFavoriteContextAccess);

/// The document of a drawing answers it. Its favourite context is a path from a root product down to an instance of
/// the drawing's representation, kept in the representation's relation kRelation.
class VYXIDftFavoriteContextAccess : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftFavoriteContextAccess)
 public:
  static constexpr const char* kRelation = "DFT_FavoriteContext";

  /// What Check finds.
  static constexpr unsigned kValid = 0;
  static constexpr unsigned kNoContext = 1;
  static constexpr unsigned kBrokenPath = 2;

  /// S_OK when the drawing may be opened in its context, S_FALSE when not.
  virtual HRESULT CanOpenInContext() = 0;
  /// S_OK for a valid context, otherwise S_FALSE.
  virtual HRESULT Check(unsigned& code) = 0;
  /// Null when there is no context.
  virtual VYXBaseUnknown_var GetOccurrence() = 0;
};
