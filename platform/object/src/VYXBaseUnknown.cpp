#include <VYXBaseUnknown_WR.h>
#include <VYXError.h>

namespace {

/// The count of an object that is being deleted: handles that its destructor makes cannot bring it back to zero.
constexpr unsigned kDying = 1U << 30;

}  // namespace

VYXBaseUnknown::~VYXBaseUnknown() {
  if (impl_ == this) DropExtensions();
  if (weakCell_ != nullptr) {
    weakCell_->target = nullptr;
    if (--weakCell_->holders == 0) delete weakCell_;
  }
}

const VYXMetaClass& VYXBaseUnknown::MetaObject() {
  static const VYXMetaClass& meta = VYXMetaClass::Intern(ClassName(), VYXClassKind::Implementation, nullptr);
  return meta;
}

const VYXMetaClass& VYXBaseUnknown::GetMetaObject() const { return MetaObject(); }

HRESULT VYXBaseUnknown::QueryInterface(const IID& iid, void** result) { return VYXQueryInto(this, iid, result); }

HRESULT VYXBaseUnknown::ChangeComponentState(ComponentState, ComponentState, const VYXSysChangeComponentStateContext*) {
  return S_OK;
}

unsigned VYXBaseUnknown::ReleaseLast() {
  VYXBaseUnknown* const impl = impl_;
  if (impl == this) {
    references_ = kDying;
    EnterComponentState(ComponentState::Destroyed);
    delete this;
    return 0;
  }
  if (keptAs_ == nullptr) {
    references_ = kDying;
    delete this;
  }
  impl->Release();
  return 0;
}

void VYXBaseUnknown::EnterComponentState(ComponentState state) {
  const ComponentState former = state_;
  if (former == state || former == ComponentState::Destroyed) return;

  // Extensions are told while the component is still, or again, alive.
  if (state == ComponentState::Alive) state_ = state;
  for (VYXBaseUnknown* extension = nextExtension_; extension != nullptr; extension = extension->nextExtension_) {
    extension->ChangeComponentState(former, state, nullptr);
  }
  state_ = state;
  if (state == ComponentState::Destroyed) DropExtensions();
}

void VYXBaseUnknown::DropExtensions() {
  while (VYXBaseUnknown* extension = nextExtension_) {
    nextExtension_ = std::exchange(extension->nextExtension_, nullptr);
    extension->keptAs_ = nullptr;  // One that is in use goes with its last reference.
    if (extension->references_ == 0) {
      extension->references_ = kDying;
      delete extension;
    }
  }
}

VYXBaseUnknown_WR::VYXBaseUnknown_WR(const IUnknown* object) {
  if (object == nullptr) return;
  VYXBaseUnknown* impl = static_cast<const VYXBaseUnknown*>(object)->GetImpl();
  if (impl->weakCell_ == nullptr) impl->weakCell_ = new VYXBaseUnknown::WeakCell{impl, 1};
  cell_ = impl->weakCell_;
  ++cell_->holders;
}

VYXBaseUnknown_WR::VYXBaseUnknown_WR(const VYXBaseUnknown_WR& other) : cell_(other.cell_) {
  if (cell_ != nullptr) ++cell_->holders;
}

VYXBaseUnknown_WR::~VYXBaseUnknown_WR() {
  if (cell_ != nullptr && --cell_->holders == 0) delete cell_;
}

void VYXThrowNullHandle() { VYXThrowInternalError("An empty handle was dereferenced."); }

void VYXThrowOutOfRange(int position, int size) {
  VYXThrowInternalError(VYXFormatText("Position %d is outside 1 to %d.", position, size));
}
