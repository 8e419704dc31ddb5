#pragma once

#include <VYXDictionary.h>
#include <VYXISpecObject.h>

VYX_DECLARE_INTERFACE(VYXIDftReorderableObject);

/// A sheet or a view, as the reordering commands of the specification tree see it.
class VYXIDftReorderableObject : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftReorderableObject)
 public:
  /// S_OK or S_FALSE.
  virtual HRESULT IsReorderable() = 0;
  /// Who reorders the object, and through which of the interfaces below.
  virtual HRESULT GetReorderOwner(VYXBaseUnknown_var& owner, IID& iid) = 0;
};

VYX_DECLARE_INTERFACE(VYXIDftReorder);

/// Moves children, in the order in which they are given, to just before or just after another one: `after` is non-zero
/// for after it, 0 for before it.
class VYXIDftReorder : public VYXBaseUnknown {
  VYX_INTERFACE(VYXIDftReorder)
 public:
  /// S_OK when the move is valid, S_FALSE when it is not.
  virtual HRESULT ValidateObjectsOrder(const VYXListValVYXISpecObject_var& moved, const VYXBaseUnknown_var& target,
                                       unsigned char after) = 0;
  /// E_FAIL when the move is not valid.
  virtual HRESULT ReorderObjects(const VYXListValVYXISpecObject_var& moved, const VYXBaseUnknown_var& target,
                                 unsigned char after) = 0;
  /// Appends the children that can be moved, as the tree shows them.
  virtual HRESULT GetSpecsTreeOrderedChildren(VYXListValVYXISpecObject_var& children) = 0;
};

/// The forwarder of each interface that derives from VYXIDftReorder.
template <class Interface, class C>
struct VYXDftReorderTie final : VYXTie<Interface, C> {
  HRESULT ValidateObjectsOrder(const VYXListValVYXISpecObject_var& moved, const VYXBaseUnknown_var& target,
                               unsigned char after) override {
    return this->Tied().ValidateObjectsOrder(moved, target, after);
  }
  HRESULT ReorderObjects(const VYXListValVYXISpecObject_var& moved, const VYXBaseUnknown_var& target,
                         unsigned char after) override {
    return this->Tied().ReorderObjects(moved, target, after);
  }
  HRESULT GetSpecsTreeOrderedChildren(VYXListValVYXISpecObject_var& children) override {
    return this->Tied().GetSpecsTreeOrderedChildren(children);
  }
};

VYX_DECLARE_INTERFACE(VYXIDftReorderDesignSheets);

class VYXIDftReorderDesignSheets : public VYXIDftReorder {
  VYX_DERIVED_INTERFACE(VYXIDftReorderDesignSheets, VYXIDftReorder)
};

template <class C>
using TIE_VYXIDftReorderDesignSheets = VYXDftReorderTie<VYXIDftReorderDesignSheets, C>;

VYX_DECLARE_INTERFACE(VYXIDftReorderDetailSheets);

class VYXIDftReorderDetailSheets : public VYXIDftReorder {
  VYX_DERIVED_INTERFACE(VYXIDftReorderDetailSheets, VYXIDftReorder)
};

template <class C>
using TIE_VYXIDftReorderDetailSheets = VYXDftReorderTie<VYXIDftReorderDetailSheets, C>;

VYX_DECLARE_INTERFACE(VYXIDftReorderViews);

class VYXIDftReorderViews : public VYXIDftReorder {
  VYX_DERIVED_INTERFACE(VYXIDftReorderViews, VYXIDftReorder)
};
