#pragma once

#include <VYXDictionary.h>
#include <VYXFormat.h>
#include <VYXIContainer.h>

#include <unordered_map>

/// Pairs the originals of one copy or paste with what was made of them.
class VYX_EXPORT VYXBaseUnknown_Associations {
 public:
  /// Replaces an earlier association of the original. An empty copy says that it has none.
  void AddAssociation(const VYXBaseUnknown_var& original, const VYXBaseUnknown_var& copy);
  /// The copy of an original, or null.
  VYXBaseUnknown_var FindAssociation(const IUnknown* original) const;
  /// The original of a copy, or null.
  VYXBaseUnknown_var WasAssociatedTo(const VYXBaseUnknown_var& copy) const;

 private:
  /// Each map's values keep the other's keys alive.
  std::unordered_map<const VYXBaseUnknown*, VYXBaseUnknown_var> copies_;
  std::unordered_map<const VYXBaseUnknown*, VYXBaseUnknown_var> originals_;
};

VYX_DECLARE_INTERFACE(VYXICutAndPastable);

/// The cut, copy and paste protocol. Every container and every feature answers it: callers speak to a container, which
/// speaks to the features.
///
/// To copy, extract the boundary of a selection, and then either Extract it to the clipboard or Paste it directly.
/// To cut, Remove the boundary afterwards.
class VYXICutAndPastable : public VYXBaseUnknown {
  VYX_INTERFACE(VYXICutAndPastable)
 public:
  /// The native format of the container, if its type has one.
  virtual VYXList<const VYXFormat*> ListExtractFormats() = 0;
  /// Appends the features that travel when the objects do, and gives the size of the list. A container asks each of
  /// the objects; a feature appends itself and whatever must go with it though it is not its component.
  virtual int BoundaryExtract(VYXListValVYXBaseUnknown_var& boundary, const VYXListValVYXBaseUnknown_var* objects,
                              const VYXFormat* format) = 0;
  /// Replaces the content of the session's clipboard by copies of the features, and gives those copies.
  virtual VYXListValVYXBaseUnknown_var Extract(const VYXListValVYXBaseUnknown_var& boundary,
                                               const VYXFormat* format) = 0;
  /// Copies the features, with their components, into the container, under the first target: a feature, or a path
  /// that ends in one. Links among them lead to the copies; other links are kept within a document, and cut between
  /// documents. Gives the copies in order, deleted ones included; nothing when the target refuses one of them.
  virtual VYXListValVYXBaseUnknown_var Paste(const VYXListValVYXBaseUnknown_var& boundary,
                                             VYXListValVYXBaseUnknown_var* targets, const VYXFormat* format) = 0;
  /// Deletes the features together, as far as their fathers allow; gives the number of those that went.
  virtual int Remove(const VYXListValVYXBaseUnknown_var& boundary, const VYXFormat* format) = 0;

  // The two steps of a copy or paste that a feature takes itself.

  /// Makes and associates a copy of this feature and of its components, without their links; null when it cannot.
  virtual VYXBaseUnknown_var Create(VYXBaseUnknown_Associations& associations, const VYXIContainer_var& container,
                                    const VYXFormat* format) = 0;
  /// Completes a copy once all are made, linked and placed, fathers first. `targets` is null for a copy to the
  /// clipboard. Answers 1, or 0 for a failure.
  virtual int Update(VYXBaseUnknown_Associations& associations, const VYXFormat* format,
                     VYXListValVYXBaseUnknown_var* targets) = 0;
};

template <class C>
struct TIE_VYXICutAndPastable final : VYXTie<VYXICutAndPastable, C> {
  using List = VYXListValVYXBaseUnknown_var;

  VYXList<const VYXFormat*> ListExtractFormats() override { return this->Tied().ListExtractFormats(); }
  int BoundaryExtract(List& boundary, const List* objects, const VYXFormat* format) override {
    return this->Tied().BoundaryExtract(boundary, objects, format);
  }
  List Extract(const List& boundary, const VYXFormat* format) override {
    return this->Tied().Extract(boundary, format);
  }
  List Paste(const List& boundary, List* targets, const VYXFormat* format) override {
    return this->Tied().Paste(boundary, targets, format);
  }
  int Remove(const List& boundary, const VYXFormat* format) override { return this->Tied().Remove(boundary, format); }
  VYXBaseUnknown_var Create(VYXBaseUnknown_Associations& associations, const VYXIContainer_var& container,
                            const VYXFormat* format) override {
    return this->Tied().Create(associations, container, format);
  }
  int Update(VYXBaseUnknown_Associations& associations, const VYXFormat* format, List* targets) override {
    return this->Tied().Update(associations, format, targets);
  }
};

VYX_DECLARE_INTERFACE(VYXIPasteTarget);

/// Says where a feature keeps what is pasted under it. A target that does not answer it takes each copy in its list of
/// components that is named like the original's; without such a list the copy has no father.
class VYXIPasteTarget : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIPasteTarget)
 public:
  /// S_OK when it took the copy as a component, S_FALSE when the copy is to place itself; a failure refuses the paste.
  /// `formerAttribute` is the one in which the original's father holds it, if it has a father.
  virtual HRESULT Receive(const VYXBaseUnknown_var& copy, std::string_view formerAttribute) = 0;
};

/// What kind of cut, copy or paste is going on.
enum class VYXCCPType { None = 0, DirectPaste = 3 };

class VYX_EXPORT VYXCCP_global_services {
 public:
  static VYXCCPType GetCCPType();
  static void SetCCPType(VYXCCPType type);
};
